#include "online/trendchartgeometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using kr3950::ComputeTrendChartScale;
using kr3950::TrendBuffer;
using kr3950::TrendChartPoints;

namespace {

// A sample value, or an overload.
using Sample = std::optional<float>;
constexpr Sample kOL = std::nullopt;

TrendBuffer filled(int width, int height, const std::vector<Sample> &samples) {
    TrendBuffer buffer(width, height);
    for (const Sample &sample : samples) {
        if (sample)
            buffer.Append(*sample);
        else
            buffer.AppendOverload();
    }
    return buffer;
}

} // namespace

TEST(TrendChartGeometryTest, PlacesTheNewestSampleRightAndScalesBetweenTheExtremes) {
    struct Case {
        const char *name;
        QRect area;
        std::vector<Sample> samples;
        std::vector<QPoint> points;
    };
    const Case cases[] = {
        {"empty", QRect(0, 0, 308, 59), {}, {}},
        // height 55: one sample or equal samples lie 2 px above the bottom edge.
        {"one sample", QRect(0, 0, 308, 59), {5.0F}, {{305, 57}}},
        {"all equal", QRect(0, 0, 308, 59), {7.0F, 7.0F, 7.0F}, {{303, 57}, {304, 57}, {305, 57}}},
        // height 36, scale 3.6: the largest 2 px below the top.
        {"spread", QRect(0, 0, 20, 40), {0.0F, 10.0F, 5.0F}, {{15, 38}, {16, 2}, {17, 20}}},
        // scale 36 / 7 = 5.142857: 3 → 15.43 → 15, cut toward zero.
        {"truncated", QRect(0, 0, 20, 40), {0.0F, 3.0F, 7.0F}, {{15, 38}, {16, 23}, {17, 2}}},
        // The overload is neither minimum nor maximum: 1 stays at the bottom, 5 at the top.
        {"overload", QRect(0, 0, 20, 40), {1.0F, kOL, 2.0F, 5.0F}, {{14, 38}, {15, 2}, {16, 29}, {17, 2}}},
        {"only overloads", QRect(0, 0, 20, 40), {kOL, kOL}, {{16, 2}, {17, 2}}},
        // The maximum starts from 0, so negative samples spread up to 0, not to their largest.
        {"negative", QRect(0, 0, 20, 40), {-4.0F, -2.0F}, {{16, 38}, {17, 20}}},
        // The rectangle's origin moves every point.
        {"offset area", QRect(10, 20, 30, 40), {0.0F, 1.0F, kOL}, {{35, 58}, {36, 22}, {37, 22}}},
    };
    for (const Case &c : cases) {
        const TrendBuffer buffer = filled(c.area.width(), c.area.height(), c.samples);
        EXPECT_EQ(TrendChartPoints(buffer, c.area), c.points) << c.name;
    }
}

TEST(TrendChartGeometryTest, AFullChartShowsTheNewestSamplesAcrossItsWidth) {
    // 204 px across: 200 samples, 100 seconds of readings; the 201st drops the oldest.
    TrendBuffer buffer(204, 36);
    for (int i = 0; i <= 200; ++i)
        buffer.Append(static_cast<float>(i));
    const std::vector<QPoint> points = TrendChartPoints(buffer, QRect(0, 0, 204, 36));
    ASSERT_EQ(points.size(), 200U);
    EXPECT_EQ(points.front(), QPoint(2, 34)) << "the oldest kept sample, 1, is the minimum";
    EXPECT_EQ(points.back(), QPoint(201, 2));
    const kr3950::TrendChartScale scale = ComputeTrendChartScale(buffer);
    EXPECT_EQ(scale.minimum, 1.0F);
    EXPECT_EQ(scale.maximum, 200.0F);
}

TEST(TrendChartGeometryTest, AChartWithoutRoomDrawsNothingAndAFlatOneALine) {
    for (const QSize size : {QSize(4, 59), QSize(0, 0), QSize(-3, 20)}) {
        const TrendBuffer buffer = filled(size.width(), size.height(), {1.0F, 2.0F});
        EXPECT_TRUE(TrendChartPoints(buffer, QRect(QPoint(0, 0), size)).empty()) << size.width();
    }
    // No height inside the margins: every sample on the line 2 px below the top.
    const TrendBuffer flat = filled(308, 4, {1.0F, 9.0F});
    EXPECT_EQ(TrendChartPoints(flat, QRect(0, 0, 308, 4)), (std::vector<QPoint>{{304, 2}, {305, 2}}));
}
