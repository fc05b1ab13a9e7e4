#pragma once

#include <vector>

namespace kr3950 {

// The rolling samples of one trend chart, oldest first. The chart shows one sample per pixel of
// its client width less a 2-pixel margin on each side, so that many samples are kept.
class TrendBuffer {
public:
    TrendBuffer() = default;
    // Capacity and height from the chart's client size; a size below the margins holds nothing.
    TrendBuffer(int clientWidth, int clientHeight);

    // Adds the newest sample; when full, the oldest is dropped first. A buffer of capacity 0 stays
    // empty.
    void Append(float sample);

    const std::vector<float> &samples() const { return samples_; }
    unsigned count() const { return static_cast<unsigned>(samples_.size()); }
    unsigned capacity() const { return capacity_; }
    unsigned height() const { return height_; }

private:
    std::vector<float> samples_;
    unsigned capacity_ = 0;
    unsigned height_ = 0;
};

} // namespace kr3950
