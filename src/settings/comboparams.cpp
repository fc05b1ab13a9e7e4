/*
 * Binds a QComboBox to a ComboParamModel. The model's callback rebuilds and reselects the box, and
 * a choice the user activates goes to the model's Select.
 */
#include "settings/comboparams.h"

#include "settings/comboparammodel.h"
#include "settings/paramkeys.h"

#include <QSignalBlocker>

namespace kr3950 {

CComboParams::CComboParams(ComboParamModel &model, QWidget *parent) : QComboBox(parent), model_(model) {
    setObjectName(QStringLiteral("combo%1").arg(model.id()));
    model_.viewChanged = [this] { Refresh(); };
    // activated fires only for user choices, not for setCurrentIndex, so Refresh never selects in
    // the model.
    connect(this, &QComboBox::activated, this, [this](int index) { model_.Select(index); });
    Refresh();
}

CComboParams::~CComboParams() {
    model_.viewChanged = nullptr;
}

bool CComboParams::event(QEvent *event) {
    return HandleParamControlKey(this, event) || QComboBox::event(event);
}

void CComboParams::Refresh() {
    // Blocking signals keeps clear, addItems and setCurrentIndex from emitting while the box is
    // brought in line with the model.
    const QSignalBlocker blocker(this);
    QStringList shown;
    for (int i = 0; i < count(); ++i)
        shown << itemText(i);
    // The box is rebuilt only when the entries differ, so a change of index alone keeps the
    // existing items.
    if (shown != model_.entries()) {
        clear();
        addItems(model_.entries());
    }
    // A model index of -1 leaves no entry shown.
    setCurrentIndex(model_.current());
    setVisible(model_.visible());
    setEnabled(model_.enabled());
}

} // namespace kr3950
