#pragma once

#include <QWidget>

#include <map>
#include <span>

namespace kr3950 {

class ParamControlModel;
class SettingsPageModel;

// Where a control of a page sits: its label (a check box's own text), the spin (or another
// control) beside it and the group box around it. Rows are listed in the page's tab order;
// consecutive rows of one group share its box. Texts are translation sources in the page class's
// context. A label that the page changes is a static text control of the model, named by labelId.
struct PageRow {
    int controlId;
    int spinId;        // 0: none
    const char *label; // nullptr: none
    const char *group; // nullptr: on the page itself
    int labelId = 0;   // 0: the fixed label, if any
};

// A settings page's widgets over its model: one widget per control of the model, labels and
// groups as its rows say. The page is named page<dialog>, its controls edit<id>, spin<id>,
// combo<id>, check<id>, text<id> and progress<id>. The model's focus control gets the focus when the page is
// first shown.
class CSettingsPage : public QWidget {
    Q_OBJECT
public:
    CSettingsPage(SettingsPageModel &model, int dialogId, const char *context, std::span<const PageRow> rows,
                  QWidget *parent = nullptr);

    SettingsPageModel &model() const { return model_; }
    // The widget of a control, or nullptr.
    QWidget *controlWidget(int id) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *CreateControl(ParamControlModel &control, const QString &label, QWidget *parent);

    SettingsPageModel &model_;
    std::map<int, QWidget *> widgets_;
    bool shownOnce_ = false;
};

} // namespace kr3950
