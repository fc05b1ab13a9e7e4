#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace kr3950 {

struct SpectrumRecord;

// A pixel rectangle whose right and bottom edges lie one past its last column and row (a control
// of width 100 at x 0 has right 100), unlike QRect::right().
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // Edges included, as the mouse rules take it.
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const PixelRect &) const = default;
};

// One point of the trace: its pixel and the count it stands for (the integer mean of its run).
struct TracePoint {
    int x = 0;
    int y = 0;
    int32_t value = 0;
};

// A text of the plot with the top-left corner it is drawn at and its measured size.
struct PlotLabel {
    QString text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return text.isEmpty(); }
};

// A tick of an axis: the value it marks (channel, keV or count) and its pixel column or row.
struct PlotTick {
    double value = 0.0;
    int pixel = 0;
    QString text;
};

// A dashed line at a nuclide's gamma energy, at the column the energy calibration gives it, with
// its name beside the top (a line lower than its left neighbour's name when they would touch).
struct PlotNuclideLine {
    QString name;
    double energy = 0.0;
    int x = 0;
    int labelX = 0; // top-left corner of the name
    int labelY = 0;
};

// Everything one drawing of the plot shows. An empty trace means nothing but the background.
struct PlotPicture {
    PixelRect controlRect;
    PixelRect plotRect;
    std::vector<TracePoint> trace;
    bool hasMarker = false;
    int markerX = 0;
    PlotLabel firstLabel, lastLabel, maxLabel, minLabel, markerLabel, countLabel;
    std::vector<PlotTick> xTicks;
    std::vector<PlotTick> yTicks;
    std::vector<PlotNuclideLine> nuclideLines;
};

// Size of a text in the font the plot is drawn with; the caller supplies it.
struct TextSize {
    int width = 0;
    int height = 0;
};
using TextMeasure = std::function<TextSize(const QString &text)>;

// What the pointer should look like after a mouse event over the plot.
enum class PlotCursor { Normal, ResizeHorizontal, Hand };

// The answer to a mouse event: whether the plot must be drawn again and the pointer to show.
struct MouseResult {
    bool redraw = false;
    PlotCursor cursor = PlotCursor::Normal;
};

// The plot of one spectrum's counts against channel or energy: the window of channels shown, the
// marker, the trace and its labels, zoom, scroll and the mouse rules. It draws nothing itself:
// Draw() answers a PlotPicture that a widget paints or a script prints. Positions are in the
// coordinate space of the plot control's client area.
class SpectrumPlot {
public:
    static constexpr int kDefaultGrabTolerance = 5;
    static constexpr int kScrollStep = 10;
    // Zoom In stops at this many channels on either side of the marker.
    static constexpr int kZoomInLimit = 10;

    // Points the plot at the record's counts and energy calibration; the window is left as it is
    // (callers reset it). The record must outlive the binding.
    void BindSpectrum(const SpectrumRecord &record);

    // Takes the control's client rectangle and derives plotRect (label strips on the left and
    // below), then ResetZoom and UpdateMarker.
    void SetPlotRect(const PixelRect &controlRect);
    void ResetZoom();
    void UpdateMarker();

    void ZoomIn();
    void ZoomOut();
    void ScrollLeft();  // towards higher channels
    void ScrollRight(); // towards lower channels
    void FlipAxis();    // channel <-> energy
    void FlipScale();   // linear <-> logarithmic
    void SetNuclideLines(bool shown) { nuclideLines_ = shown; }
    // Puts the marker on a channel (limited to the spectrum) and redraws it there.
    void SetMarkerChannel(int channel);

    MouseResult MousePress(int x, int y);
    MouseResult MouseMove(int x, int y);
    MouseResult MouseRelease();
    MouseResult DoubleClick(int x, int y);
    // `notches` steps of Zoom In (positive) or Zoom Out (negative) around the channel under the
    // pointer; the marker keeps its channel.
    MouseResult Wheel(int x, int notches);

    // Builds the trace, the scales, the marker and the labels for the current window.
    PlotPicture Draw(const TextMeasure &measure);

    bool empty() const { return channelCount() == 0; }
    // False for an empty spectrum or a plot area under one pixel: nothing to draw or touch.
    bool interactive() const;
    int channelCount() const;
    const PixelRect &controlRect() const { return controlRect_; }
    const PixelRect &plotRect() const { return plotRect_; }
    int firstChannel() const { return firstChannel_; }
    int lastChannel() const { return lastChannel_; }
    int lowestChannel() const { return lowestChannel_; }
    int highestChannel() const { return highestChannel_; }
    int markerChannel() const { return markerChannel_; }
    int markerX() const { return markerX_; }
    double markerValue() const { return markerValue_; }
    double markerCount() const { return markerCount_; }
    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    int32_t minimum() const { return minimum_; }
    int32_t maximum() const { return maximum_; }
    bool channelAxis() const { return channelAxis_; }
    bool logScale() const { return logScale_; }
    bool nuclideLines() const { return nuclideLines_; }
    bool dragging() const { return dragging_; }
    bool panning() const { return panning_; }

private:
    void RecomputeXScale();
    void ZoomInAround(int centre);
    void ZoomOutAround(int centre);
    void KeepWindowInRange();
    // Pixel column of a channel, not limited to the plot (integer part toward zero).
    int ColumnOfChannel(int channel) const;
    int ChannelOfColumn(int x) const;
    int CountOf(int channel) const;
    QString AxisText(double channel) const;

    void BuildTrace(PlotPicture &picture) const;
    void ScaleTrace(PlotPicture &picture);
    void PlaceLabels(PlotPicture &picture, const TextMeasure &measure) const;
    void PlaceMarkerLabels(PlotPicture &picture, const TextMeasure &measure) const;
    void PlaceTicks(PlotPicture &picture, const TextMeasure &measure) const;
    void PlaceXTicks(PlotPicture &picture, const TextMeasure &measure) const;
    void PlaceYTicks(PlotPicture &picture, const TextMeasure &measure) const;
    void PlaceNuclideLines(PlotPicture &picture, const TextMeasure &measure) const;
    int RowOfCount(double count) const;

    const std::vector<int32_t> *data_ = nullptr;
    const SpectrumRecord *record_ = nullptr;
    PixelRect controlRect_;
    PixelRect plotRect_;
    int markerChannel_ = 0;
    int markerX_ = -1;
    bool channelAxis_ = true;
    bool logScale_ = false;
    bool nuclideLines_ = false;
    double markerValue_ = 0.0;
    double markerCount_ = 0.0;
    int grabTolerance_ = kDefaultGrabTolerance;
    int lowestChannel_ = 0;
    int highestChannel_ = -1;
    int firstChannel_ = 0;
    int lastChannel_ = -1;
    double xScale_ = 0.0;
    double yScale_ = 0.0;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
    bool dragging_ = false;
    bool panning_ = false;
    int panStartX_ = 0;
};

} // namespace kr3950
