#pragma once

#include "settings/paramcontrolmodel.h"

namespace kr3950 {

class FieldParamModel;

// An up-down control bound to a field: its range and position. A click steps the field (the
// field decides how); the field keeps the position in step with its text.
class SpinParamModel : public ParamControlModel {
public:
    explicit SpinParamModel(int id) : ParamControlModel(id, Kind::Spin) {}

    // Binds the spin to `buddy` with the range lower ... upper (either order).
    void Attach(FieldParamModel *buddy, int lower, int upper);

    FieldParamModel *buddy() const { return buddy_; }
    int lower() const { return lower_; }
    int upper() const { return upper_; }
    int position() const { return position_; }
    // Clamped to the range, so that a typed number far outside it never wraps.
    void SetPosition(long long position);
    int Clamped(long long position) const;

    // A click: +1 up, -1 down.
    void Step(int delta);

    QString StateText() const override { return QString::number(position_); }

private:
    FieldParamModel *buddy_ = nullptr;
    int lower_ = 0;
    int upper_ = 0;
    int position_ = 0;
};

} // namespace kr3950
