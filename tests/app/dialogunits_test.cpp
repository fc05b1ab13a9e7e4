#include "app/dialogunits.h"

#include <gtest/gtest.h>

namespace kr3950 {
namespace {

// Edges convert on their own, halves round up: a control's pixel width depends on where it starts.
TEST(DialogUnitsTest, EdgesRoundHalfUpOnTheirOwn) {
    struct Case {
        int x, y, width, height;
        QRect expected;
    };
    const Case cases[] = {
        {0, 0, 0, 0, QRect(0, 0, 0, 0)},
        {1, 1, 1, 1, QRect(2, 2, 1, 1)},          // 1.5 → 2, 1.625 → 2; 3, 3.25 → 3
        {7, 14, 100, 10, QRect(11, 23, 150, 16)}, // 10.5 → 11, 22.75 → 23; 160.5 → 161, 39 → 39
        {240, 192, 0, 0, QRect(360, 312, 0, 0)},
        {-2, -2, 2, 2, QRect(-3, -3, 3, 3)}, // -3, -3.25 → -3
    };
    for (const Case &c : cases)
        EXPECT_EQ(DialogUnitsToPixels(c.x, c.y, c.width, c.height), c.expected)
            << c.x << "," << c.y << " " << c.width << "x" << c.height;
    EXPECT_EQ(DialogUnitsToPixels(QSize(457, 253)), QSize(686, 411)); // 685.5, 411.125
}

} // namespace
} // namespace kr3950
