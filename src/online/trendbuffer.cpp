/*
 * Keeps a sliding window of at most capacity_ samples, oldest first. Capacity and height come from
 * the chart's client size less the margins.
 */
#include "online/trendbuffer.h"

namespace kr3950 {

namespace {

// Two pixels of margin on either side of the chart's client area.
constexpr int kChartMargins = 4;

unsigned insideMargins(int clientSize) {
    // A client width of 100 gives 96 samples; a width of 4 or less gives 0.
    return clientSize > kChartMargins ? static_cast<unsigned>(clientSize - kChartMargins) : 0U;
}

} // namespace

TrendBuffer::TrendBuffer(int clientWidth, int clientHeight)
    : capacity_(insideMargins(clientWidth)), height_(insideMargins(clientHeight)) {
    samples_.reserve(capacity_);
}

void TrendBuffer::Append(float value) {
    append(TrendSample{value, false});
}

void TrendBuffer::AppendOverload() {
    append(TrendSample{0.0F, true});
}

void TrendBuffer::append(const TrendSample &sample) {
    if (capacity_ == 0)
        return;
    // The front erase shifts every later sample down by one, so the oldest leaves and the order is
    // kept.
    if (samples_.size() >= capacity_)
        samples_.erase(samples_.begin());
    samples_.push_back(sample);
}

} // namespace kr3950
