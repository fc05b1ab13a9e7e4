#pragma once

#include <QDialog>

#include <functional>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTreeWidget;

namespace kr3950 {

// A property sheet with tree navigation: the page captions in a tree 100 pixels wide, the active
// page beside it, OK, Cancel and Apply below. A page is created when it is first shown. OK and
// Apply ask the sheet to store its pages; OK closes the sheet only when that succeeded.
class PropertySheet : public QDialog {
    Q_OBJECT
public:
    using PageFactory = std::function<QWidget *()>;

    explicit PropertySheet(QWidget *parent = nullptr);

    // Adds a page at the end of the tree; answers its index.
    int AddPage(const QString &caption, PageFactory create);
    int pageCount() const { return int(pages_.size()); }
    // Shows the page, creating it on its first showing.
    void SetActivePage(int index);
    int activePage() const { return active_; }
    // The page's widget, or nullptr when it was never shown.
    QWidget *pageWidget(int index) const { return pages_.at(std::size_t(index)).widget; }

    void SetApplyEnabled(bool enabled);

protected:
    // OK and Apply: store the pages; false keeps the sheet open.
    virtual bool ApplyPages() = 0;
    // Deletes the pages' widgets (a sheet whose pages show models it owns calls it first thing in
    // its destructor).
    void DeletePageWidgets();

private:
    struct Page {
        PageFactory create;
        QWidget *widget = nullptr;
    };

    void Ok();
    void Apply();

    QTreeWidget *tree_;
    QStackedWidget *stack_;
    QPushButton *applyButton_;
    std::vector<Page> pages_;
    int active_ = -1;
};

} // namespace kr3950
