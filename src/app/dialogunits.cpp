/*
 * Converts positions and sizes given in dialog units to pixels with a fixed scale per axis,
 * rounding half up. The rectangle form converts each edge rather than each size, so one
 * rectangle's pixel size follows from where its edges land.
 */
#include "app/dialogunits.h"

#include <cmath>

namespace kr3950 {

namespace {
// One dialog unit in pixels, as quarters and eighths of the dialog font's average character.
constexpr double kPixelsPerUnitX = 1.5;
constexpr double kPixelsPerUnitY = 1.625;

int RoundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}
} // namespace

int DialogUnitsToPixelsX(int units) {
    return RoundHalfUp(units * kPixelsPerUnitX);
}

int DialogUnitsToPixelsY(int units) {
    return RoundHalfUp(units * kPixelsPerUnitY);
}

// Example: x 1, width 3 gives left round(1.5)=2 and right round(6)=6, so 4 px wide; a neighbour at
// x 4 also starts at 6.
QRect DialogUnitsToPixels(int x, int y, int width, int height) {
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    const int right = DialogUnitsToPixelsX(x + width);
    const int bottom = DialogUnitsToPixelsY(y + height);
    return QRect(left, top, right - left, bottom - top);
}

QSize DialogUnitsToPixels(QSize units) {
    return QSize(DialogUnitsToPixelsX(units.width()), DialogUnitsToPixelsY(units.height()));
}

} // namespace kr3950
