/*
 * A check box model that holds its state and maps it to and from the Enable and Disable words. It
 * redraws the view on every change but tells the page only on a user click.
 */
#include "settings/checkparammodel.h"

#include "settings/valuewords.h"

namespace kr3950 {

CheckParamModel::CheckParamModel(int id)
    : ParamControlModel(id, Kind::CheckBox), checkedWord_(ValueWord(kWordEnable)),
      uncheckedWord_(ValueWord(kWordDisable)) {}

void CheckParamModel::SetChecked(bool checked) {
    checked_ = checked;
    NotifyView();
}

void CheckParamModel::Click() {
    SetChecked(!checked_);
    NotifyParamChanged(this);
}

// The comparison ignores letter case, so "enable" checks the box; any other text, empty included,
// unchecks it.
void CheckParamModel::SetValue(const QString &text) {
    SetChecked(text.toLower() == checkedWord_.toLower());
}

} // namespace kr3950
