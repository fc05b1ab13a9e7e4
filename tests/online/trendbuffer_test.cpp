/*
 * Checks TrendBuffer's sizing from a chart rectangle and its drop-oldest behaviour, using only the
 * constructor, Append, count, capacity, height and samples.
 */
#include "online/onlinerecord.h"
#include "online/trendbuffer.h"

#include <gtest/gtest.h>

using kr3950::TrendBuffer;

// Capacity and height are the sizes less 4, never below 0: 204 → 200, 5 → 1, 4 → 0, and negative
// sizes give 0.
TEST(TrendBufferTest, CapacityAndHeightLeaveTwoPixelsOnEachSide) {
    struct Case {
        int width;
        int height;
        unsigned capacity;
        unsigned bufferHeight;
    };
    const Case cases[] = {
        {204, 36, 200, 32}, {5, 5, 1, 1}, {4, 4, 0, 0}, {3, 2, 0, 0}, {0, 0, 0, 0}, {-10, -1, 0, 0},
    };
    for (const Case &c : cases) {
        const TrendBuffer buffer(c.width, c.height);
        EXPECT_EQ(buffer.capacity(), c.capacity) << "width " << c.width;
        EXPECT_EQ(buffer.height(), c.bufferHeight) << "height " << c.height;
        EXPECT_EQ(buffer.count(), 0U);
    }
}

// The 201st append into a 200-sample buffer drops the first value, 0, so 1 becomes the oldest.
TEST(TrendBufferTest, AFullBufferDropsTheOldestSample) {
    TrendBuffer buffer(204, 36);
    for (int i = 0; i < 201; ++i)
        buffer.Append(static_cast<float>(i));
    ASSERT_EQ(buffer.count(), 200U);
    EXPECT_EQ(buffer.samples().front().value, 1.0F);
    EXPECT_EQ(buffer.samples().back().value, 200.0F);
}

// Width 3 gives capacity 0, so Append has nowhere to store the value and the buffer stays empty.
TEST(TrendBufferTest, ABufferWithoutRoomStaysEmpty) {
    TrendBuffer buffer(3, 36);
    buffer.Append(5.0F);
    EXPECT_EQ(buffer.count(), 0U);
    EXPECT_TRUE(buffer.samples().empty());
}
