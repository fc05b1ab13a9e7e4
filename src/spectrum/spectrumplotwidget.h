#pragma once

#include "spectrum/spectrumplot.h"

#include <QWidget>

class QPaintDevice;
class QPainter;

namespace kr3950 {

// The plot control (1021) of the spectrum window: paints what the SpectrumPlot's drawing holds
// and hands the mouse to it. It keeps no state of the plot itself.
class SpectrumPlotWidget : public QWidget {
    Q_OBJECT
public:
    // Label background and trace colours of the plot.
    static constexpr QRgb kBackgroundColour = 0xFFFFFFFF;
    static constexpr QRgb kTraceColour = 0xFF008000;
    static constexpr QRgb kMarkerColour = 0xFFFF0000;

    explicit SpectrumPlotWidget(SpectrumPlot &plot, QWidget *parent = nullptr);

    // Draws the plot with the widget's font and text colour onto any paint device of the
    // control's size (the widget itself, an image, an SVG file).
    void Paint(QPainter &painter);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void Apply(const MouseResult &result);

    SpectrumPlot &plot_;
    int wheelRemainder_ = 0;
};

} // namespace kr3950
