#include "online/trendchartgeometry.h"

#include <cmath>

namespace kr3950 {

namespace {

// The extremes start beyond any reading, so that the first sample sets the minimum; the maximum
// starts from 0, so negative samples all share the top of the scale.
constexpr float kMinimumStart = 1e10F;
constexpr float kMaximumStart = 0.0F;
// The trace keeps 2 pixels off the top and bottom edges.
constexpr int kTraceMargin = 2;

// trunc(scale * (value - minimum)), computed as height * (value - minimum) / (maximum - minimum) so
// that the largest sample reaches the full height exactly rather than a rounding error below it.
int riseOf(float value, const TrendChartScale &scale, unsigned height) {
    const double offset = static_cast<double>(value) - scale.minimum;
    if (scale.maximum <= scale.minimum)
        return static_cast<int>(std::trunc(offset));
    return static_cast<int>(
        std::trunc(height * offset / (static_cast<double>(scale.maximum) - scale.minimum)));
}

} // namespace

TrendChartScale ComputeTrendChartScale(const TrendBuffer &buffer) {
    TrendChartScale result{kMinimumStart, kMaximumStart, 1.0F};
    for (const TrendSample &sample : buffer.samples()) {
        if (sample.overload)
            continue;
        result.minimum = std::min(result.minimum, sample.value);
        result.maximum = std::max(result.maximum, sample.value);
    }
    if (result.maximum > result.minimum)
        result.scale = static_cast<float>(buffer.height()) / (result.maximum - result.minimum);
    return result;
}

std::vector<QPoint> TrendChartPoints(const TrendBuffer &buffer, const QRect &area) {
    std::vector<QPoint> points;
    const int count = static_cast<int>(buffer.count());
    if (count == 0)
        return points;
    const TrendChartScale scale = ComputeTrendChartScale(buffer);
    const int right = area.x() + area.width();
    const int bottomLine = area.y() + static_cast<int>(buffer.height()) + kTraceMargin;
    const int topLine = area.y() + kTraceMargin;
    points.reserve(buffer.count());
    for (int g = 0; g < count; ++g) {
        const TrendSample &sample = buffer.samples()[static_cast<std::size_t>(g)];
        const int x = right - count - kTraceMargin + g;
        const int rise = sample.overload ? 0 : riseOf(sample.value, scale, buffer.height());
        points.emplace_back(x, sample.overload ? topLine : bottomLine - rise);
    }
    return points;
}

} // namespace kr3950
