#pragma once

#include "spectrum/spectrumplot.h"

#include <QString>

namespace kr3950 {

// Steps a script applies to a plot, comma-separated, in order:
//   in, out, reset, left, right   Zoom In, Zoom Out, Reset, Scroll Left, Scroll Right
//   axis, scale, nuclides         flip channel/energy, linear/logarithmic, the nuclide lines
//   marker:CH                     put the marker on channel CH
//   press:X:Y, move:X:Y, release  left button down, pointer moved, button up
//   dbl:X:Y                       left double click
//   wheel:X:N                     N wheel notches over column X (positive: zoom in)
// Answers false with `error` naming the first step it does not understand; steps before it stay
// applied.
bool ApplyPlotSteps(SpectrumPlot &plot, const QString &steps, QString &error);

// A measure for drawings made without a font: every character 7 pixels wide, lines 13 high,
// about the size of the program's dialog font.
TextSize FixedTextMeasure(const QString &text);

// The state of a plot after a drawing as "name<TAB>value" lines (LF ends): plotRect, window,
// xScale, yScale ("%.17g"), minimum, maximum, markerChannel, markerX, the six labels (text, x, y),
// xTicks and yTicks ("value:pixel" pairs), then "points<TAB>N" and N lines "x<TAB>y<TAB>value".
QString DescribePlot(const SpectrumPlot &plot, const PlotPicture &picture);

} // namespace kr3950
