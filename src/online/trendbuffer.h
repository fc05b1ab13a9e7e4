#pragma once

#include <vector>

namespace kr3950 {

// One sample of a trend chart. An overload has no value: it is drawn on the chart's top line and
// takes no part in the chart's scale.
struct TrendSample {
    float value = 0.0F;
    bool overload = false;

    bool operator==(const TrendSample &) const = default;
};

// The rolling samples of one trend chart, oldest first. The chart shows one sample per pixel of
// its client width less a 2-pixel margin on each side, so that many samples are kept.
class TrendBuffer {
public:
    TrendBuffer() = default;
    // Capacity and height from the chart's client size; a size below the margins holds nothing.
    TrendBuffer(int clientWidth, int clientHeight);

    // Adds the newest sample; when full, the oldest is dropped first. A buffer of capacity 0 stays
    // empty.
    void Append(float value);
    // Adds an overload reading the same way.
    void AppendOverload();

    const std::vector<TrendSample> &samples() const { return samples_; }
    unsigned count() const { return static_cast<unsigned>(samples_.size()); }
    unsigned capacity() const { return capacity_; }
    unsigned height() const { return height_; }

private:
    void append(const TrendSample &sample);

    std::vector<TrendSample> samples_;
    unsigned capacity_ = 0;
    unsigned height_ = 0;
};

} // namespace kr3950
