#pragma once

#include <QRect>
#include <QSize>

namespace kr3950 {

// Window templates are laid out in dialog units of the program's dialog font: one unit is 1.5 px
// across and 1.625 px down. Each edge is converted on its own and rounded half up, so adjacent
// controls stay adjacent after the conversion.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
// x, y, width, height in units to a pixel rectangle whose edges are the converted unit edges.
QRect DialogUnitsToPixels(int x, int y, int width, int height);
QSize DialogUnitsToPixels(QSize units);

} // namespace kr3950
