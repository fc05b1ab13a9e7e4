/*
 * Builds a settings page's widgets from its rows and model. The constructor walks the rows and
 * creates each control's widget through CreateControl, which records it in widgets_ by control id.
 * It lays the rows out in three-column grids, one per run of rows with the same group, then chains
 * the tab order in the model's control order using controlWidget. showEvent focuses the model's
 * focus control the first time the page is shown.
 */
#include "settings/settingspage.h"

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/comboparams.h"
#include "settings/doubleparammodel.h"
#include "settings/editdoubleparams.h"
#include "settings/editintparams.h"
#include "settings/editparams.h"
#include "settings/intparammodel.h"
#include "settings/paramcheckbox.h"
#include "settings/paramkeys.h"
#include "settings/paramprogress.h"
#include "settings/paramspin.h"
#include "settings/paramstatictext.h"
#include "settings/progressparammodel.h"
#include "settings/settingspagemodel.h"
#include "settings/spinparammodel.h"
#include "settings/statictextmodel.h"
#include "settings/textparammodel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

// A check box spans all three columns; other rows put a label, the control and an optional spin
// side by side.
enum Column { kLabelColumn, kControlColumn, kSpinColumn };

} // namespace

CSettingsPage::CSettingsPage(SettingsPageModel &model, int dialogId, const char *context,
                             std::span<const PageRow> rows, QWidget *parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("page%1").arg(dialogId));
    MarkParamPage(this);
    auto *pageLayout = new QVBoxLayout(this);
    QGridLayout *grid = nullptr;
    const char *currentGroup = "";
    QWidget *gridParent = this;
    for (const PageRow &row : rows) {
        // A new grid starts for the first row, when the row switches between grouped and
        // ungrouped, or when the group text differs. qstrcmp compares contents, so equal texts
        // behind different pointers share a box, while a group that returns after another gets a
        // second box.
        if (grid == nullptr || (row.group == nullptr) != (currentGroup == nullptr) ||
            (row.group != nullptr && qstrcmp(row.group, currentGroup) != 0)) {
            currentGroup = row.group;
            if (row.group != nullptr) {
                auto *box = new QGroupBox(QCoreApplication::translate(context, row.group), this);
                pageLayout->addWidget(box);
                grid = new QGridLayout(box);
                gridParent = box;
            } else {
                // Ungrouped rows get a grid directly in the page's layout, with their widgets
                // parented to the page.
                grid = new QGridLayout;
                pageLayout->addLayout(grid);
                gridParent = this;
            }
        }
        const int line = grid->rowCount();
        const QString label =
            row.label != nullptr ? QCoreApplication::translate(context, row.label) : QString();
        ParamControlModel *control = model_.control(row.controlId);
        // A row whose control the model lacks is dropped whole, along with its label and spin.
        if (control == nullptr)
            continue;
        QWidget *widget = CreateControl(*control, label, gridParent);
        if (control->kind() == ParamControlModel::Kind::CheckBox) {
            grid->addWidget(widget, line, kLabelColumn, 1, 3);
        } else {
            // A label control named by labelId takes the place of the fixed label text.
            if (ParamControlModel *labelControl = model_.control(row.labelId)) {
                grid->addWidget(CreateControl(*labelControl, QString(), gridParent), line, kLabelColumn);
            } else if (row.label != nullptr) {
                auto *text = new QLabel(label, gridParent);
                // The fixed label copies the control's visibility once, here.
                text->setVisible(control->visible());
                grid->addWidget(text, line, kLabelColumn);
            }
            grid->addWidget(widget, line, kControlColumn);
        }
        if (ParamControlModel *spin = model_.control(row.spinId))
            grid->addWidget(CreateControl(*spin, QString(), gridParent), line, kSpinColumn);
    }
    pageLayout->addStretch();
    // Tab order is the model's order, whatever the groups.
    QWidget *previous = nullptr;
    // Controls without a widget on this page, or whose widget has NoFocus, are skipped, so the
    // chain links only focusable widgets in model order.
    for (const ParamControlModel *control : model_.controls()) {
        QWidget *widget = controlWidget(control->id());
        if (widget == nullptr || widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous != nullptr)
            setTabOrder(previous, widget);
        previous = widget;
    }
}

QWidget *CSettingsPage::controlWidget(int id) const {
    const auto found = widgets_.find(id);
    return found == widgets_.end() ? nullptr : found->second;
}

// Each kind is cast to its model class, so a control's kind must match its real type. The widget
// is stored under the control's id, replacing any earlier widget with that id.
QWidget *CSettingsPage::CreateControl(ParamControlModel &control, const QString &label, QWidget *parent) {
    QWidget *widget = nullptr;
    switch (control.kind()) {
    case ParamControlModel::Kind::IntField:
        widget = new CEditIntParams(static_cast<IntParamModel &>(control), parent);
        break;
    case ParamControlModel::Kind::DoubleField:
        widget = new CEditDoubleParams(static_cast<DoubleParamModel &>(control), parent);
        break;
    case ParamControlModel::Kind::TextField:
        widget = new CEditParams(static_cast<TextParamModel &>(control), parent);
        break;
    case ParamControlModel::Kind::List:
        widget = new CComboParams(static_cast<ComboParamModel &>(control), parent);
        break;
    case ParamControlModel::Kind::CheckBox:
        widget = new CCheckBox(static_cast<CheckParamModel &>(control), label, parent);
        break;
    case ParamControlModel::Kind::Spin:
        widget = new CParamSpin(static_cast<SpinParamModel &>(control), parent);
        break;
    case ParamControlModel::Kind::StaticText:
        widget = new CParamStaticText(static_cast<StaticTextModel &>(control), parent);
        break;
    case ParamControlModel::Kind::Progress:
        widget = new CParamProgress(static_cast<ProgressParamModel &>(control), parent);
        break;
    }
    widgets_[control.id()] = widget;
    return widget;
}

void CSettingsPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only the first show sets focus, so focus the user moved elsewhere survives hiding and
    // showing the page again.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    if (QWidget *focus = controlWidget(model_.focusId()))
        focus->setFocus(Qt::OtherFocusReason);
}

} // namespace kr3950
