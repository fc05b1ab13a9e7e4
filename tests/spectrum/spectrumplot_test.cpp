#include "spectrum/spectrumplot.h"

#include "spectrum/spectrumplotscript.h"
#include "spectrum/spectrumrecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

using namespace kr3950;

namespace {

// Every character 10 pixels wide, lines 12 high: label positions become easy to reckon.
TextSize FakeMeasure(const QString &text) {
    return {static_cast<int>(text.size()) * 10, 12};
}

std::vector<int32_t> Counts(int count, int32_t (*value)(int)) {
    std::vector<int32_t> counts(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        counts[static_cast<std::size_t>(i)] = value(i);
    return counts;
}

int32_t Bumpy(int i) {
    return (i * 37) % 101 + (i / 100);
}

class SpectrumPlotTest : public testing::Test {
protected:
    void Bind(std::vector<int32_t> counts, int width = 500, int height = 300) {
        record.channels = std::move(counts);
        plot = SpectrumPlot();
        plot.BindSpectrum(record);
        plot.SetPlotRect({0, 0, width, height});
    }
    void Steps(const QString &steps) {
        QString error;
        ASSERT_TRUE(ApplyPlotSteps(plot, steps, error)) << error.toStdString();
    }
    std::pair<int, int> Window() const { return {plot.firstChannel(), plot.lastChannel()}; }
    // The window is ordered and inside the spectrum, and so is the marker.
    void ExpectConsistent(const std::string &after) const {
        SCOPED_TRACE(after);
        EXPECT_LE(plot.lowestChannel(), plot.firstChannel());
        EXPECT_LT(plot.firstChannel(), plot.lastChannel());
        EXPECT_LE(plot.lastChannel(), plot.highestChannel());
        EXPECT_GE(plot.markerChannel(), plot.lowestChannel());
        EXPECT_LE(plot.markerChannel(), plot.highestChannel());
        EXPECT_TRUE(std::isfinite(plot.xScale()));
        EXPECT_TRUE(std::isfinite(plot.yScale()));
    }

    SpectrumRecord record;
    SpectrumPlot plot;
};

TEST_F(SpectrumPlotTest, PlotRectLeavesLabelStripsLeftAndBelow) {
    Bind(Counts(1024, Bumpy), 500, 300);
    EXPECT_EQ(plot.plotRect(), (PixelRect{55, 5, 495, 265}));
    plot.SetPlotRect({10, 29, 519, 200}); // width 509, height 171
    EXPECT_EQ(plot.plotRect(), (PixelRect{65, 34, 514, 178}));
    EXPECT_EQ(Window(), std::make_pair(0, 1023));
    EXPECT_EQ(plot.markerChannel(), 0);
    EXPECT_EQ(plot.markerX(), 65);
    EXPECT_DOUBLE_EQ(plot.xScale(), 449.0 / 1023.0);
}

TEST_F(SpectrumPlotTest, ZoomAndScrollMoveTheWindowAroundTheMarker) {
    struct Case {
        const char *steps;
        int first;
        int last;
    };
    const Case cases[] = {
        {"marker:500,in", 250, 762},
        {"marker:500,in,in,in,in,in,in", 490, 510},
        {"marker:500,in,in,in,in,in,in,in,in", 490, 510},
        {"marker:500,in,in,in,in,in,in,out", 470, 530},
        {"marker:500,in,out", 0, 1023},
        // Near the ends of the spectrum the window is cut off.
        {"marker:3,in,in,in,in,in,in,in,in,in,in,in", 0, 13},
        {"marker:1020,in,in,in,in,in,in,in,in,in,in,in", 1010, 1023},
        // Scroll Left stops at the last channel; a window already there stays.
        {"marker:1015,in,in,in,in,in,in,in,in,in,in", 1005, 1023},
        {"marker:1015,in,in,in,in,in,in,in,in,in,in,left", 1005, 1023},
        {"marker:1010,in,in,in,in,in,in,in,in,in,in", 1000, 1020},
        {"marker:1010,in,in,in,in,in,in,in,in,in,in,left", 1000, 1023},
        {"marker:500,in,in,in,in,in,in,left,left", 510, 530},
        {"marker:500,in,in,in,in,in,in,right", 480, 500},
        {"marker:5,in,in,in,in,in,in,in,in,in,in,in,right", 0, 15},
        {"marker:500,in,in,reset", 0, 1023},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.steps);
        Bind(Counts(1024, Bumpy));
        Steps(c.steps);
        EXPECT_EQ(Window(), std::make_pair(c.first, c.last));
        ExpectConsistent(c.steps);
    }
}

TEST_F(SpectrumPlotTest, ScrollingKeepsTheMarkersChannelAndZoomInBringsItBackFirst) {
    Bind(Counts(1024, Bumpy));
    Steps("marker:500,in,in,in,in,in,in,left,left,left,left");
    EXPECT_EQ(Window(), std::make_pair(530, 550));
    EXPECT_EQ(plot.markerChannel(), 500);
    EXPECT_EQ(plot.markerX(), plot.plotRect().left); // drawn at the nearer edge
    // Zoom In moves the marker to the window's nearer end and zooms around it.
    Steps("in");
    EXPECT_EQ(plot.markerChannel(), 530);
    EXPECT_EQ(Window(), std::make_pair(520, 540));
    Steps("right,right,right,right,right,right,in");
    EXPECT_EQ(Window(), std::make_pair(470, 490));
    EXPECT_EQ(plot.markerChannel(), 480);
    ExpectConsistent("after scrolling back");
}

// Random sequences of every operation, on spectra of 2, 3, 21 and 1,024 channels: the window stays
// ordered and in range and every trace point stays inside plotRect.
TEST_F(SpectrumPlotTest, EveryOperationKeepsTheWindowOrderedAndInRange) {
    const char *operations[] = {"in",        "out",        "left",         "right",       "reset",
                                "axis",      "scale",      "marker:0",     "marker:9999", "marker:-5",
                                "dbl:60:50", "dbl:494:9",  "press:300:50", "move:100:50", "move:480:60",
                                "release",   "wheel:70:3", "wheel:400:-2", "wheel:494:9"};
    unsigned seed = 7;
    for (int channels : {2, 3, 21, 1024}) {
        Bind(Counts(channels, Bumpy));
        for (int step = 0; step < 400; ++step) {
            seed = seed * 1103515245u + 12345u;
            const char *operation = operations[(seed >> 16) % std::size(operations)];
            Steps(QString::fromLatin1(operation));
            const std::string trace =
                std::to_string(channels) + " channels, step " + std::to_string(step) + " " + operation;
            ExpectConsistent(trace);
            const PlotPicture picture = plot.Draw(FakeMeasure);
            ASSERT_FALSE(picture.trace.empty()) << trace;
            for (const TracePoint &point : picture.trace) {
                ASSERT_TRUE(plot.plotRect().contains(point.x, point.y)) << trace;
            }
            ASSERT_GE(plot.markerX(), plot.plotRect().left) << trace;
            ASSERT_LE(plot.markerX(), plot.plotRect().right) << trace;
        }
    }
}

// Each column's point is the integer mean of exactly the channels whose ⌊i·W/span⌋ is that
// column, checked against a straightforward reckoning per channel.
TEST_F(SpectrumPlotTest, TraceTakesTheMeanOfEachColumnsRun) {
    struct Case {
        int channels;
        int width;
        const char *steps;
    };
    const Case cases[] = {
        {1024, 500, ""},  // two or three channels per column
        {1024, 2000, ""}, // channels wider than a pixel: one point per channel
        {16384, 640, ""}, // many channels per column
        {1024, 500, "marker:500,in,in"},
        {100000, 333, "marker:77777,in,left,left"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.channels) + " in " + std::to_string(c.width) + " " + c.steps);
        Bind(Counts(c.channels, Bumpy), c.width, 300);
        Steps(c.steps);
        const PlotPicture picture = plot.Draw(FakeMeasure);
        const int64_t span = plot.lastChannel() - plot.firstChannel();
        const int64_t width = plot.plotRect().width();
        std::vector<TracePoint> expected;
        int64_t sum = 0, runLength = 0, column = -1;
        const auto flush = [&] {
            if (runLength > 0)
                expected.push_back({static_cast<int>(plot.plotRect().left + column), 0,
                                    static_cast<int32_t>(sum / runLength)});
        };
        for (int64_t i = 0; i <= span; ++i) {
            const int64_t columnOfChannel = i * width / span;
            if (columnOfChannel != column) {
                flush();
                column = columnOfChannel;
                sum = runLength = 0;
            }
            sum += record.channels[static_cast<std::size_t>(plot.firstChannel() + i)];
            ++runLength;
        }
        flush();
        ASSERT_EQ(picture.trace.size(), expected.size());
        EXPECT_LE(picture.trace.size(), static_cast<std::size_t>(width + 1));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(picture.trace[i].x, expected[i].x) << i;
            ASSERT_EQ(picture.trace[i].value, expected[i].value) << i;
        }
        EXPECT_EQ(picture.trace.front().x, plot.plotRect().left);
        EXPECT_EQ(picture.trace.back().x, plot.plotRect().right);
    }
}

TEST_F(SpectrumPlotTest, CountScaleSpansMinimumToMaximumOnBothAxes) {
    // Counts 10 … 110: linear rows follow the count, the logarithmic axis puts one count above the
    // minimum on the bottom line and the maximum on the top line.
    Bind(Counts(101, [](int i) { return 10 + i; }), 122, 300); // plot width exactly 100
    ASSERT_EQ(plot.plotRect().width(), 100);
    PlotPicture picture = plot.Draw(FakeMeasure);
    EXPECT_EQ(plot.minimum(), 10);
    EXPECT_EQ(plot.maximum(), 110);
    EXPECT_DOUBLE_EQ(plot.yScale(), 260.0 / 100.0);
    EXPECT_EQ(picture.trace[0].y, 265);
    EXPECT_EQ(picture.trace[50].y, 265 - 130);
    EXPECT_EQ(picture.trace[100].y, 5);

    Steps("scale");
    picture = plot.Draw(FakeMeasure);
    EXPECT_DOUBLE_EQ(plot.yScale(), 260.0 / std::log(100.0));
    EXPECT_EQ(picture.trace[0].y, 265);
    EXPECT_EQ(picture.trace[1].y, 265) << "one count above the minimum lies on the bottom line";
    EXPECT_EQ(picture.trace[10].y, 265 - static_cast<int>(std::log(10.0) * plot.yScale()));
    EXPECT_EQ(picture.trace[100].y, 5);
}

TEST_F(SpectrumPlotTest, DegenerateCountRangesGiveAFiniteScale) {
    struct Case {
        const char *name;
        std::vector<int32_t> counts;
        bool log;
        double yScale;
    };
    const Case cases[] = {
        {"flat", {7, 7, 7, 7}, false, 0.0},
        {"flat log", {7, 7, 7, 7}, true, 0.0},
        {"range of one on the log axis", {4, 5, 4, 5}, true, 0.0},
        {"range of one linear", {4, 5, 4, 5}, false, 260.0},
        // Differences beyond 32 bits: the range is taken in 64 bits.
        {"extreme counts",
         {INT32_MIN + 1, INT32_MAX, INT32_MAX, INT32_MIN + 1},
         false,
         260.0 / (2.0 * INT32_MAX)},
        {"extreme counts log", {INT32_MIN + 1, INT32_MAX}, true, 260.0 / std::log(2.0 * INT32_MAX)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Bind(c.counts);
        if (c.log)
            Steps("scale");
        const PlotPicture picture = plot.Draw(FakeMeasure);
        EXPECT_DOUBLE_EQ(plot.yScale(), c.yScale);
        for (const TracePoint &point : picture.trace)
            EXPECT_TRUE(plot.plotRect().contains(point.x, point.y));
        EXPECT_FALSE(picture.countLabel.empty());
    }
}

TEST_F(SpectrumPlotTest, RunMeansOfLargeCountsDoNotOverflow) {
    Bind(std::vector<int32_t>(4096, INT32_MAX), 100, 100);
    const PlotPicture picture = plot.Draw(FakeMeasure);
    for (const TracePoint &point : picture.trace)
        ASSERT_EQ(point.value, INT32_MAX);
}

TEST_F(SpectrumPlotTest, EmptySpectrumDrawsAndDoesNothing) {
    Bind({});
    const PlotPicture picture = plot.Draw(FakeMeasure);
    EXPECT_TRUE(picture.trace.empty());
    EXPECT_FALSE(picture.hasMarker);
    EXPECT_TRUE(picture.firstLabel.empty());
    EXPECT_TRUE(picture.countLabel.empty());
    Steps("in,out,left,right,axis,scale,marker:5,press:100:100,move:200:100,dbl:100:100,wheel:100:1,release");
    EXPECT_FALSE(plot.MousePress(300, 100).redraw);
    EXPECT_FALSE(plot.DoubleClick(300, 100).redraw);
    EXPECT_TRUE(plot.channelAxis());
    EXPECT_FALSE(plot.logScale());
    EXPECT_TRUE(plot.Draw(FakeMeasure).trace.empty());
}

TEST_F(SpectrumPlotTest, OneChannelIsAFlatLineAcrossThePlot) {
    Bind({42});
    const PlotPicture picture = plot.Draw(FakeMeasure);
    EXPECT_DOUBLE_EQ(plot.xScale(), 440.0);
    ASSERT_EQ(picture.trace.size(), 2u);
    EXPECT_EQ(picture.trace[0].x, plot.plotRect().left);
    EXPECT_EQ(picture.trace[1].x, plot.plotRect().right);
    EXPECT_EQ(picture.trace[0].y, picture.trace[1].y);
    EXPECT_EQ(picture.trace[0].value, 42);
    EXPECT_EQ(picture.firstLabel.text, "0");
    EXPECT_EQ(picture.lastLabel.text, "0");
    Steps("in,out,left,right,wheel:300:2,dbl:400:100,press:100:100,move:400:100,release");
    EXPECT_EQ(Window(), std::make_pair(0, 0));
    EXPECT_EQ(plot.markerChannel(), 0);
    EXPECT_EQ(plot.Draw(FakeMeasure).trace.size(), 2u);
}

TEST_F(SpectrumPlotTest, PlotAreaUnderOnePixelDrawsTheBackgroundOnly) {
    for (const PixelRect control :
         {PixelRect{0, 0, 10, 300}, PixelRect{0, 0, 500, 11}, PixelRect{0, 0, 0, 0}}) {
        Bind(Counts(1024, Bumpy));
        plot.SetPlotRect(control);
        EXPECT_FALSE(plot.interactive());
        const PlotPicture picture = plot.Draw(FakeMeasure);
        EXPECT_TRUE(picture.trace.empty());
        EXPECT_FALSE(picture.hasMarker);
        EXPECT_FALSE(plot.MousePress(5, 5).redraw);
        EXPECT_FALSE(plot.MouseMove(6, 5).redraw);
        EXPECT_FALSE(plot.DoubleClick(5, 5).redraw);
        EXPECT_FALSE(plot.Wheel(5, 1).redraw);
    }
}

TEST_F(SpectrumPlotTest, LabelsStandAtTheCornersAndBesideTheMarker) {
    Bind(Counts(1024, [](int i) { return i < 512 ? 5 : 105; }));
    Steps("marker:700");
    const PlotPicture picture = plot.Draw(FakeMeasure);
    // plotRect 55, 5, 495, 265; minimum 5, maximum 105, yScale 2.6.
    struct Case {
        const char *name;
        const PlotLabel &label;
        QString text;
        int x;
        int y;
    };
    const int markerX = 55 + 700 * 440 / 1023;
    ASSERT_EQ(plot.markerX(), markerX);
    const Case cases[] = {
        {"first", picture.firstLabel, "0", 55, 265},
        {"last", picture.lastLabel, "1023", 495 - 40, 265},
        {"maximum", picture.maxLabel, "105", 55 - 30 - 5, 5},
        {"minimum", picture.minLabel, "5", 55 - 10 - 5, 265 - 12},
        // Room left of the line: the value stands left of it, one text line below the channel labels.
        {"marker value", picture.markerLabel, "700", markerX - 30, 265 + 12},
        // f = 100 * 2.6 = 260 > 24, but not below bottom - 1.1 * 12: further left.
        {"marker count", picture.countLabel, "105", 55 - 60 - 10, 265 - 260},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.label.text, c.text);
        EXPECT_EQ(c.label.x, c.x);
        EXPECT_EQ(c.label.y, c.y);
        EXPECT_EQ(c.label.width, 10 * c.text.size());
    }

    // A marker at the left edge: no room for the value left of the line; a count at the minimum
    // stands one line up and further left, clear of the minimum label.
    Steps("marker:0");
    const PlotPicture left = plot.Draw(FakeMeasure);
    EXPECT_EQ(left.markerLabel.x, 55);
    EXPECT_EQ(left.countLabel.text, "5");
    EXPECT_EQ(left.countLabel.y, 265 - 12);
    EXPECT_EQ(left.countLabel.x, 55 - 20 - 10);
    // Half way up the count stands beside the axis at its own height.
    Bind(Counts(1024, [](int i) { return i; }));
    Steps("marker:500");
    const PlotPicture middle = plot.Draw(FakeMeasure);
    const int f = static_cast<int>((500 - plot.minimum()) * plot.yScale());
    EXPECT_EQ(middle.countLabel.y, 265 - f);
    EXPECT_EQ(middle.countLabel.x, 55 - 30 - 5);
}

TEST_F(SpectrumPlotTest, EnergyAxisLabelsWithTheCalibration) {
    record.energyCoefficients = {0.0, 0.5, 0.0};
    Bind(Counts(1024, Bumpy));
    Steps("axis,marker:301");
    const PlotPicture picture = plot.Draw(FakeMeasure);
    EXPECT_EQ(picture.firstLabel.text, "0.00");
    EXPECT_EQ(picture.lastLabel.text, "511.50");
    EXPECT_EQ(picture.markerLabel.text, "150.50");
    EXPECT_DOUBLE_EQ(plot.markerValue(), 150.5);
    EXPECT_EQ(plot.markerCount(), Bumpy(301));
}

TEST_F(SpectrumPlotTest, TicksFallOnOneTwoFiveStepsClearOfTheCornerLabels) {
    record.energyCoefficients = {0.0, 0.5, 0.0};
    Bind(Counts(1024, [](int i) { return i * 3; }));
    struct Case {
        const char *steps;
        std::vector<double> xValues;
        std::vector<double> yValues;
    };
    // Channels 0 … 1023 over 440 px: steps of 200; counts 0 … 3069 over 260 px: steps of 500; keV
    // 0 … 511.5: steps of 100; on the log axis the minimum (3, the mean of the first column's
    // channels) plus 10, 100, 1000 (the +1 tick would touch the minimum label).
    const Case cases[] = {
        {"", {200, 400, 600, 800}, {500, 1000, 1500, 2000, 2500}},
        {"axis", {100, 200, 300, 400}, {500, 1000, 1500, 2000, 2500}},
        {"scale", {200, 400, 600, 800}, {13, 103, 1003}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.steps);
        Bind(record.channels);
        Steps(c.steps);
        const PlotPicture picture = plot.Draw(FakeMeasure);
        std::vector<double> xValues, yValues;
        for (const PlotTick &tick : picture.xTicks) {
            xValues.push_back(tick.value);
            const double channel = c.steps == std::string("axis") ? tick.value / 0.5 : tick.value;
            EXPECT_EQ(tick.pixel, 55 + static_cast<int>(channel * 440 / 1023));
        }
        for (const PlotTick &tick : picture.yTicks) {
            yValues.push_back(tick.value);
            EXPECT_GT(tick.pixel, picture.maxLabel.y + picture.maxLabel.height);
            EXPECT_LT(tick.pixel, picture.minLabel.y);
        }
        EXPECT_EQ(xValues, c.xValues);
        EXPECT_EQ(yValues, c.yValues);
    }
    // The last label "1023" ends at 495; the 1000 tick (pixel 485) would overlap it and is left out.
}

TEST_F(SpectrumPlotTest, NuclideLinesStandWhereTheCalibrationPutsThem) {
    record.energyCoefficients = {0.0, 0.75, 0.0};
    Bind(Counts(4096, Bumpy));
    EXPECT_TRUE(plot.Draw(FakeMeasure).nuclideLines.empty()) << "off at start";
    Steps("nuclides");
    PlotPicture picture = plot.Draw(FakeMeasure);
    ASSERT_EQ(picture.nuclideLines.size(), 7u);
    EXPECT_EQ(picture.nuclideLines[2].name, "Cs-137");
    EXPECT_EQ(picture.nuclideLines[2].x, 55 + static_cast<int>(661.66 / 0.75 * 440 / 4095));
    // Names stand at the top, one line lower where the left neighbour's name would be touched:
    // the Co-60 lines at 1173 and 1332 keV are 22 px apart, "Co-60" is 50 px wide.
    EXPECT_EQ(picture.nuclideLines[2].labelY, 5);
    EXPECT_EQ(picture.nuclideLines[3].labelY, 5);
    EXPECT_EQ(picture.nuclideLines[4].labelY, 5 + 12);
    EXPECT_EQ(picture.nuclideLines[4].labelX, picture.nuclideLines[4].x + 2);
    // Zoomed on the Cs-137 peak only its line is inside the window.
    Steps("marker:882,in,in,in,in,in,in,in,in,in,in");
    picture = plot.Draw(FakeMeasure);
    ASSERT_EQ(picture.nuclideLines.size(), 1u);
    EXPECT_EQ(picture.nuclideLines[0].name, "Cs-137");
    // A calibration with no energies (all zero) places no line.
    record.energyCoefficients = {0.0, 0.0, 0.0};
    EXPECT_TRUE(plot.Draw(FakeMeasure).nuclideLines.empty());
}

TEST_F(SpectrumPlotTest, MouseDragsTheMarkerAndPansTheWindow) {
    Bind(Counts(1024, Bumpy));
    Steps("marker:500,in,in,in,in,in,in"); // 490 … 510: 22 px per channel
    const int markerX = plot.markerX();
    ASSERT_EQ(markerX, 55 + 10 * 22);
    struct Case {
        const char *name;
        MouseResult result;
        bool redraw;
        PlotCursor cursor;
    };
    // Grab within 5 px of the marker, drag, leave the plot: dragging stops.
    const Case drag[] = {
        {"press by the marker", plot.MousePress(markerX + 5, 100), false, PlotCursor::ResizeHorizontal},
        {"drag inside", plot.MouseMove(55 + 3 * 22 + 4, 120), true, PlotCursor::ResizeHorizontal},
    };
    for (const Case &c : drag) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.redraw, c.redraw);
        EXPECT_EQ(c.result.cursor, c.cursor);
    }
    EXPECT_EQ(plot.markerChannel(), 493);
    EXPECT_EQ(plot.markerX(), 55 + 3 * 22 + 4);
    EXPECT_EQ(plot.MouseMove(30, 120).cursor, PlotCursor::Normal);
    EXPECT_FALSE(plot.dragging());
    EXPECT_FALSE(plot.MouseMove(300, 120).redraw) << "a drag that left the plot is over";
    EXPECT_EQ(plot.markerChannel(), 493);
    plot.MouseRelease();

    // Pan: slow moves of less than a channel add up until a whole channel is passed.
    EXPECT_EQ(plot.MousePress(400, 100).cursor, PlotCursor::Hand);
    EXPECT_TRUE(plot.panning());
    for (int x : {405, 410, 415, 420})
        EXPECT_FALSE(plot.MouseMove(x, 100).redraw) << x;
    EXPECT_EQ(Window(), std::make_pair(490, 510));
    EXPECT_TRUE(plot.MouseMove(425, 100).redraw); // 25 px from the pan start: one channel
    EXPECT_EQ(Window(), std::make_pair(489, 509));
    EXPECT_TRUE(plot.MouseMove(425 - 3 * 22, 100).redraw); // three channels back the other way
    EXPECT_EQ(Window(), std::make_pair(492, 512));
    EXPECT_EQ(plot.markerChannel(), 493);
    // Panning far towards higher channels pushes the marker along with the window's start.
    plot.MouseRelease();
    plot.MousePress(490, 100);
    plot.MouseMove(60, 100);
    EXPECT_EQ(Window(), std::make_pair(511, 531));
    EXPECT_EQ(plot.markerChannel(), 511);
    EXPECT_EQ(plot.MouseMove(60, 280).cursor, PlotCursor::Normal) << "leaving the plot stops panning";
    EXPECT_FALSE(plot.panning());
    EXPECT_EQ(plot.MouseRelease().cursor, PlotCursor::Normal);
    // Outside the plot a press does nothing; a double click inside puts the marker there.
    EXPECT_FALSE(plot.MousePress(20, 100).redraw);
    EXPECT_FALSE(plot.panning());
    EXPECT_TRUE(plot.DoubleClick(55 + 22 * 7, 50).redraw);
    EXPECT_EQ(plot.markerChannel(), 518);
    EXPECT_FALSE(plot.DoubleClick(55 + 22 * 7, 290).redraw);
}

TEST_F(SpectrumPlotTest, WheelZoomsAroundTheChannelUnderThePointer) {
    Bind(Counts(1024, Bumpy));
    Steps("marker:100");
    // Column 55 + 220 is channel 511 of 0 … 1023.
    EXPECT_TRUE(plot.Wheel(55 + 220, 1).redraw);
    EXPECT_EQ(Window(), std::make_pair(255, 767));
    EXPECT_EQ(plot.markerChannel(), 100) << "the marker stays";
    EXPECT_EQ(plot.markerX(), 55);
    plot.Wheel(55 + 220, -1);
    EXPECT_EQ(Window(), std::make_pair(0, 1023));
    plot.Wheel(55 + 220, 10);
    EXPECT_EQ(Window(), std::make_pair(501, 521));
    EXPECT_FALSE(plot.Wheel(300, 0).redraw);
}

TEST_F(SpectrumPlotTest, AxisAndScaleSurviveResetAndANewPlotRect) {
    Bind(Counts(1024, Bumpy));
    Steps("axis,scale,marker:300,in,reset");
    EXPECT_FALSE(plot.channelAxis());
    EXPECT_TRUE(plot.logScale());
    EXPECT_EQ(plot.markerChannel(), 0);
    Steps("in");
    plot.SetPlotRect({0, 0, 800, 400});
    EXPECT_EQ(Window(), std::make_pair(0, 1023));
    EXPECT_FALSE(plot.channelAxis());
    EXPECT_TRUE(plot.logScale());
}

TEST(SpectrumPlotScriptTest, UnknownStepsAreNamed) {
    SpectrumRecord record;
    record.channels.assign(16, 1);
    SpectrumPlot plot;
    plot.BindSpectrum(record);
    plot.SetPlotRect({0, 0, 200, 100});
    for (const char *bad : {"zoom", "marker", "marker:x", "press:1", "wheel:1:2:3", "in,,out"}) {
        QString error;
        EXPECT_FALSE(ApplyPlotSteps(plot, QString::fromLatin1(bad), error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    QString error;
    EXPECT_TRUE(ApplyPlotSteps(plot, " in , out ", error));
}

} // namespace
