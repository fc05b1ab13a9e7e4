/*
 * Paints a SpectrumPlot's picture and passes left-button and wheel input on to the plot. Paint
 * asks the plot for a PlotPicture, giving it a text-measuring callback built from the widget font.
 * It then draws the background, frame, ticks, nuclide lines, trace, labels and marker in that
 * order, all inside one save/restore pair. Each mouse handler passes pixel coordinates to the plot
 * and hands the returned MouseResult to Apply, which sets the cursor and schedules a repaint only
 * when the plot asks for one. Apart from the plot reference, the only state kept here is the wheel
 * remainder carried between wheel events.
 */
#include "spectrum/spectrumplotwidget.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kr3950 {

namespace {

constexpr int kMarkerPenWidth = 2;
constexpr int kTickLength = 4;
// One notch of a mouse wheel, in the eighths of a degree Qt reports.
constexpr int kWheelNotch = 120;

// A label carries its box as x, y, width and height, so the rectangle is built directly from those
// four values.
QRect LabelRect(const PlotLabel &label) {
    return {label.x, label.y, label.width, label.height};
}

void DrawLabel(QPainter &painter, const PlotLabel &label, const QColor &colour) {
    // An empty label draws nothing, not even its background box.
    if (label.empty())
        return;
    // The box is filled before the text so the label stays readable over the grid, nuclide lines
    // and trace drawn earlier.
    painter.fillRect(LabelRect(label), QColor::fromRgb(SpectrumPlotWidget::kBackgroundColour));
    painter.setPen(colour);
    painter.drawText(LabelRect(label), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, label.text);
}

} // namespace

SpectrumPlotWidget::SpectrumPlotWidget(SpectrumPlot &plot, QWidget *parent) : QWidget(parent), plot_(plot) {
    setObjectName(QStringLiteral("plot1021"));
    // Tells Qt the widget paints its whole area, so no background erase happens before paintEvent;
    // Paint fills its control rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpectrumPlotWidget::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The drawing lives in Paint so the same code can also draw onto an image or an SVG generator.
    Paint(painter);
}

void SpectrumPlotWidget::Paint(QPainter &painter) {
    const QFontMetrics metrics(font());
    // The plot lays out ticks and labels with sizes measured by this callback, so their positions
    // match the font that is actually drawn with.
    const PlotPicture picture = plot_.Draw([&metrics](const QString &text) {
        return TextSize{metrics.horizontalAdvance(text), metrics.height()};
    });
    const PixelRect &c = picture.controlRect;
    const PixelRect &r = picture.plotRect;
    // save and restore leave the caller's painter state as it was, which matters when Paint draws
    // on a painter owned by the caller.
    painter.save();
    painter.setFont(font());
    painter.fillRect(QRect(c.left, c.top, c.width(), c.height()), QColor::fromRgb(kBackgroundColour));
    const QColor text = palette().color(QPalette::WindowText);
    // A one-pixel pen draws on the last column and row, so the minus one keeps the frame inside
    // the plot rectangle; the size check avoids a negative rectangle.
    if (r.width() >= 1 && r.height() >= 1) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawRect(QRect(r.left, r.top, r.width() - 1, r.height() - 1));
    }
    // With no trace, only the background and frame are drawn; the painter is restored before the
    // early return so save and restore stay paired.
    if (picture.trace.empty()) {
        painter.restore();
        return;
    }
    // Ticks and nuclide lines first, so the trace and the marker stay on top of them.
    painter.setPen(QPen(text, 1));
    for (const PlotTick &tick : picture.xTicks) {
        painter.drawLine(tick.pixel, r.bottom, tick.pixel, r.bottom + kTickLength);
        // Each X label is centred under its tick: with a text width of 30 and a tick at pixel 100,
        // the box spans 85 to 115, starting at the plot bottom.
        const int width = painter.fontMetrics().horizontalAdvance(tick.text);
        painter.drawText(QRect(tick.pixel - width / 2, r.bottom, width, painter.fontMetrics().height()),
                         Qt::AlignCenter | Qt::TextDontClip, tick.text);
    }
    for (const PlotTick &tick : picture.yTicks) {
        painter.drawLine(r.left - kTickLength, tick.pixel, r.left, tick.pixel);
        const int width = painter.fontMetrics().horizontalAdvance(tick.text);
        const int height = painter.fontMetrics().height();
        // Y labels are right-aligned one pixel left of the tick's outer end and centred vertically
        // on the tick.
        painter.drawText(QRect(r.left - kTickLength - 1 - width, tick.pixel - height / 2, width, height),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, tick.text);
    }
    painter.setPen(QPen(QColor(Qt::darkBlue), 1, Qt::DashLine));
    for (const PlotNuclideLine &line : picture.nuclideLines) {
        painter.drawLine(line.x, r.top, line.x, r.bottom);
        // drawText with a point places the baseline there, so adding the ascent puts the top of
        // the text at labelY.
        painter.drawText(line.labelX, line.labelY + painter.fontMetrics().ascent(), line.name);
    }

    // The trace points are copied into a QPolygon sized up front and drawn as one polyline.
    QPolygon trace(static_cast<int>(picture.trace.size()));
    for (std::size_t i = 0; i < picture.trace.size(); ++i)
        trace.setPoint(static_cast<int>(i), picture.trace[i].x, picture.trace[i].y);
    painter.setPen(QPen(QColor::fromRgb(kTraceColour), 1));
    painter.drawPolyline(trace);

    // The four value labels use the window text colour; the marker and count labels come after the
    // marker line, in the marker colour, so they sit on top of it.
    for (const PlotLabel *label :
         {&picture.firstLabel, &picture.lastLabel, &picture.maxLabel, &picture.minLabel})
        DrawLabel(painter, *label, text);
    painter.setPen(QPen(QColor::fromRgb(kMarkerColour), kMarkerPenWidth));
    painter.drawLine(picture.markerX, r.bottom, picture.markerX, r.top);
    DrawLabel(painter, picture.markerLabel, QColor::fromRgb(kMarkerColour));
    DrawLabel(painter, picture.countLabel, QColor::fromRgb(kMarkerColour));
    painter.restore();
}

void SpectrumPlotWidget::Apply(const MouseResult &result) {
    // Each PlotCursor value maps to a Qt cursor; Normal uses unsetCursor, so the widget falls back
    // to its parent's cursor.
    switch (result.cursor) {
    case PlotCursor::ResizeHorizontal:
        setCursor(Qt::SizeHorCursor);
        break;
    case PlotCursor::Hand:
        setCursor(Qt::PointingHandCursor);
        break;
    case PlotCursor::Normal:
        unsetCursor();
        break;
    }
    // A repaint is scheduled only when the result asks for one, and update merges repeated
    // requests into one paint.
    if (result.redraw)
        update();
}

void SpectrumPlotWidget::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Apply(plot_.MousePress(event->position().toPoint().x(), event->position().toPoint().y()));
}

void SpectrumPlotWidget::mouseMoveEvent(QMouseEvent *event) {
    // Moves are passed to the plot only while it reports a drag or a pan in progress.
    if (plot_.dragging() || plot_.panning())
        Apply(plot_.MouseMove(event->position().toPoint().x(), event->position().toPoint().y()));
}

void SpectrumPlotWidget::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Apply(plot_.MouseRelease());
}

void SpectrumPlotWidget::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Apply(plot_.DoubleClick(event->position().toPoint().x(), event->position().toPoint().y()));
}

// Fine-grained wheels report parts of a notch; they add up to whole notches.
void SpectrumPlotWidget::wheelEvent(QWheelEvent *event) {
    // Example: three 40-unit steps give 0, 0 and then 1 notch with a remainder of 0; steps of -50
    // and -70 give 0 and then -1, because integer division truncates toward zero and the remainder
    // keeps its sign.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / kWheelNotch;
    wheelRemainder_ -= notches * kWheelNotch;
    if (notches != 0)
        Apply(plot_.Wheel(event->position().toPoint().x(), notches));
    // The event is accepted even when no whole notch has built up yet, so partial scrolls do not
    // go on to the parent widget.
    event->accept();
}

} // namespace kr3950
