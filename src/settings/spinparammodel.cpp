/*
 * Keeps an up-down control's range and position, and passes its clicks to the field it is bound
 * to.
 */
#include "settings/spinparammodel.h"

#include "settings/fieldparammodel.h"

#include <algorithm>

namespace kr3950 {

void SpinParamModel::Attach(FieldParamModel *buddy, int lower, int upper) {
    buddy_ = buddy;
    lower_ = std::min(lower, upper);
    upper_ = std::max(lower, upper);
    // Re-clamps the current position to the new range: position 50 with lower 10 and upper 0 gives
    // the range 0...10 and the position 10.
    SetPosition(position_);
}

int SpinParamModel::Clamped(long long position) const {
    // Clamping in long long before narrowing to int keeps a huge typed number from wrapping.
    return int(std::clamp<long long>(position, lower_, upper_));
}

void SpinParamModel::SetPosition(long long position) {
    position_ = Clamped(position);
    NotifyView();
}

void SpinParamModel::Step(int delta) {
    // Without a buddy, or while disabled, a click does nothing.
    if (buddy_ != nullptr && enabled())
        buddy_->SpinStep(delta);
}

} // namespace kr3950
