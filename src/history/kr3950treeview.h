#pragma once

#include <QDate>
#include <QTreeWidget>

#include <optional>

namespace kr3950 {

class CKR3950Doc;

// The date tree: the instrument's day files by year and month. Rebuilt on hint 0 with the newest
// day selected; selecting a day loads it into the document.
class CKR3950TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit CKR3950TreeView(CKR3950Doc &document, QWidget *parent = nullptr);

    // Hint 0 rescans the day files and rebuilds the tree; other hints leave it alone.
    void OnUpdate(int hint);
    // The date of the current day item, the one whose day was loaded; none when the current item
    // is missing or the root, a year or a month.
    std::optional<QDate> SelectedDayDate() const;

    // Item data of the root, year and month nodes; day nodes hold their day list index.
    static constexpr qlonglong kNoDay = -1;

private:
    void BuildTree();
    void OnDaySelected(QTreeWidgetItem *item);

    CKR3950Doc &document_;
};

} // namespace kr3950
