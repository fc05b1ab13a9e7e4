/*
 * Binds a QCheckBox to a CheckParamModel. The model's viewChanged redraws the box from checked,
 * visible and enabled, and a user click goes to the model's Click only when the clicked state
 * differs from the model's.
 */
#include "settings/paramcheckbox.h"

#include "settings/checkparammodel.h"
#include "settings/paramkeys.h"

namespace kr3950 {

CCheckBox::CCheckBox(CheckParamModel &model, const QString &text, QWidget *parent)
    : QCheckBox(text, parent), model_(model) {
    setObjectName(QStringLiteral("check%1").arg(model.id()));
    model_.viewChanged = [this] { Refresh(); };
    connect(this, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked != model_.checked())
            model_.Click();
    });
    Refresh();
}

CCheckBox::~CCheckBox() {
    // Unhooks the model so that it no longer calls into a destroyed box.
    model_.viewChanged = nullptr;
}

bool CCheckBox::event(QEvent *event) {
    return HandleParamControlKey(this, event) || QCheckBox::event(event);
}

void CCheckBox::Refresh() {
    setChecked(model_.checked());
    setVisible(model_.visible());
    setEnabled(model_.enabled());
}

} // namespace kr3950
