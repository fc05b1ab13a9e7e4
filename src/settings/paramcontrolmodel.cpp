/*
 * Each setter stores the visible or enabled state and tells the attached view. Each notifier does
 * nothing while its callback is unset.
 */
#include "settings/paramcontrolmodel.h"

namespace kr3950 {

void ParamControlModel::SetVisible(bool visible) {
    visible_ = visible;
    NotifyView();
}

void ParamControlModel::SetEnabled(bool enabled) {
    enabled_ = enabled;
    NotifyView();
}

void ParamControlModel::NotifyView() const {
    if (viewChanged)
        viewChanged();
}

void ParamControlModel::NotifyParamChanged(ParamControlModel *sender) const {
    if (paramChanged)
        paramChanged(sender);
}

} // namespace kr3950
