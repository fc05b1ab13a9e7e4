#pragma once

#include "online/trendbuffer.h"

#include <QPoint>
#include <QRect>

#include <vector>

namespace kr3950 {

// The scale of a trend chart: the smallest and largest sample that is not an overload (starting
// from 1e10 and 0) and the pixels per unit, height / (maximum - minimum), or 1 when the samples do
// not spread.
struct TrendChartScale {
    float minimum = 0.0F;
    float maximum = 0.0F;
    float scale = 1.0F;
};

TrendChartScale ComputeTrendChartScale(const TrendBuffer &buffer);

// The trace of a trend chart drawn in the rectangle `area` (the chart's client area), oldest
// sample first. With count samples, sample g stands at x = right - count - 2 + g, where right is
// one past the last pixel, so the newest is 3 pixels left of the right edge; its y is
// top + height + 2 - trunc(scale * (sample - minimum)): the smallest sample 2 pixels above the
// bottom edge, the largest 2 pixels below the top. An overload stands on the top line, top + 2.
std::vector<QPoint> TrendChartPoints(const TrendBuffer &buffer, const QRect &area);

} // namespace kr3950
