#pragma once

#include "online/trendbuffer.h"

#include <QPoint>
#include <QWidget>

#include <vector>

namespace kr3950 {

// An owner-drawn trend chart: light grey, a dotted frame along its client area and the samples of
// its buffer as one green line, placed by the chart geometry of the core.
class CTrendChart : public QWidget {
    Q_OBJECT
public:
    // The buffer belongs to the window's poll and outlives the chart.
    CTrendChart(const TrendBuffer &buffer, QWidget *parent);

    // The trace as drawn now, in the chart's own coordinates.
    std::vector<QPoint> TracePoints() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const TrendBuffer &buffer_;
};

} // namespace kr3950
