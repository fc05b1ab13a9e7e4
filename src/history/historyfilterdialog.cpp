/*
 * Builds the History Filter dialog: a group of four check boxes, one per CHistoryFilterRules box,
 * plus OK and Cancel. Each click passes the box's new state to the rules object, then resets every
 * box from checked(), so a click the rules refuse is undone on screen. boxes_ is indexed by the
 * Box enum value, and the constructor fills it before the first ShowCheckStates call.
 */
#include "history/historyfilterdialog.h"

#include "app/stringtable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

constexpr int kCaption = 319;

// Ties a rules box to its check box's object name and untranslated label; the table's order is the
// order of the boxes in the group.
struct BoxControl {
    CHistoryFilterRules::Box box;
    const char *objectName;
    const char *text;
};
constexpr BoxControl kBoxControls[] = {
    {CHistoryFilterRules::Box::Alarm, "check1004", QT_TRANSLATE_NOOP("kr3950::CHistoryFilter", "Alarm")},
    {CHistoryFilterRules::Box::Background, "check1005",
     QT_TRANSLATE_NOOP("kr3950::CHistoryFilter", "Background")},
    {CHistoryFilterRules::Box::System, "check1006", QT_TRANSLATE_NOOP("kr3950::CHistoryFilter", "System")},
    {CHistoryFilterRules::Box::CpsValues, "check1007",
     QT_TRANSLATE_NOOP("kr3950::CHistoryFilter", "CPS values")},
};

} // namespace

CHistoryFilter::CHistoryFilter(int flags, QWidget *parent) : QDialog(parent), rules_(flags) {
    setObjectName(QStringLiteral("dialog319"));
    setWindowTitle(Text(kCaption));
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(tr("Show Events:"), this);
    auto *groupLayout = new QVBoxLayout(group);
    for (const BoxControl &control : kBoxControls) {
        auto *box = new QCheckBox(tr(control.text), group);
        box->setObjectName(QLatin1String(control.objectName));
        const CHistoryFilterRules::Box which = control.box;
        // The lambda captures the copied enum value, so each connection reports its own box.
        connect(box, &QCheckBox::clicked, this, [this, which] { OnClicked(which); });
        groupLayout->addWidget(box);
        // Stored by enum value so that OnClicked and ShowCheckStates can reach a check box from
        // its Box.
        boxes_[static_cast<int>(which)] = box;
    }
    layout->addWidget(group);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CHistoryFilter::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CHistoryFilter::reject);
    layout->addWidget(buttons);
    // Shows the check states the rules derived from the starting flags.
    ShowCheckStates();
}

void CHistoryFilter::OnClicked(CHistoryFilterRules::Box box) {
    // Qt has already toggled a checkable box when clicked is emitted, so isChecked() is the state
    // the user asked for; the rules may still refuse it.
    rules_.Click(box, boxes_[static_cast<int>(box)]->isChecked());
    ShowCheckStates();
}

void CHistoryFilter::ShowCheckStates() {
    for (const BoxControl &control : kBoxControls)
        boxes_[static_cast<int>(control.box)]->setChecked(rules_.checked(control.box));
}

} // namespace kr3950
