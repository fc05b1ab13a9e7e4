#pragma once

#include "settings/paramcontrolmodel.h"

#include <algorithm>

namespace kr3950 {

// A progress bar of a page: a range and a position inside it, set by the page only.
class ProgressParamModel : public ParamControlModel {
public:
    explicit ProgressParamModel(int id) : ParamControlModel(id, Kind::Progress) {}

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    // Either order; the position is kept inside the range.
    void SetRange(int a, int b) {
        minimum_ = std::min(a, b);
        maximum_ = std::max(a, b);
        SetPosition(position_);
    }
    void SetPosition(int position) {
        position_ = std::clamp(position, minimum_, maximum_);
        NotifyView();
    }

    QString StateText() const override { return QString::number(position_); }

private:
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
};

} // namespace kr3950
