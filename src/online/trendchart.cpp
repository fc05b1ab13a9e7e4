/*
 * Paints a chart widget from a TrendBuffer that it refers to but does not own. It fills the
 * widget, draws a dotted frame, then draws the trace that TrendChartPoints computes over the
 * widget's rectangle.
 */
#include "online/trendchart.h"

#include "online/trendchartgeometry.h"

#include <QPainter>
#include <QPen>

namespace kr3950 {

namespace {

const QColor kChartBrush(240, 240, 240);
const QColor kTracePen(0, 155, 0);

} // namespace

CTrendChart::CTrendChart(const TrendBuffer &buffer, QWidget *parent) : QWidget(parent), buffer_(buffer) {
    // Qt does not clear the background first, which is why paintEvent fills the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<QPoint> CTrendChart::TracePoints() const {
    return TrendChartPoints(buffer_, rect());
}

void CTrendChart::paintEvent(QPaintEvent *event) {
    (void)event;
    QPainter painter(this);
    painter.fillRect(rect(), kChartBrush);
    // A focus-style frame: every other pixel along the edge of the client area.
    QPen frame(palette().color(QPalette::WindowText), 0);
    frame.setDashPattern({1.0, 1.0});
    painter.setPen(frame);
    // Shrinking by one pixel keeps the outline's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const std::vector<QPoint> points = TracePoints();
    // An empty buffer or a single sample draws no trace, only the background and frame.
    if (points.size() < 2)
        return;
    painter.setPen(QPen(kTracePen, 1));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

} // namespace kr3950
