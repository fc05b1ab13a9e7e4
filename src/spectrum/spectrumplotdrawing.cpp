// SpectrumPlot::Draw and its parts: the trace, the count scale, the labels, the ticks and the
// nuclide lines of one drawing.

#include "app/decimalformat.h"
#include "spectrum/spectrumplot.h"
#include "spectrum/spectrumrecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kr3950 {

namespace {

// Gaps between a label and the plot area.
constexpr int kLabelGap = 5;
// Ticks are at least this far apart, and their labels keep this distance from the corner labels.
constexpr int kMinTickSpacingX = 60;
constexpr int kMinTickSpacingY = 30;
constexpr int kTickLabelClearance = 4;
// A nuclide's name starts this far right of its line.
constexpr int kNuclideLabelGap = 2;

struct NuclideEnergy {
    const char *name;
    double energy; // keV
};
// Lines a user checks a calibration against: common check sources and the natural background.
constexpr NuclideEnergy kNuclideEnergies[] = {
    {"Am-241", 59.54},  {"Ba-133", 356.01}, {"Cs-137", 661.66},  {"Co-60", 1173.23},
    {"Co-60", 1332.49}, {"K-40", 1460.82},  {"Tl-208", 2614.51},
};

// Integer part (toward zero) of a pixel offset, kept inside 0 … limit; not-a-number counts as 0.
int OffsetPixels(double offset, int limit) {
    if (!std::isfinite(offset) || offset <= 0.0)
        return 0;
    if (offset >= limit)
        return limit;
    return static_cast<int>(offset);
}

// The smallest step of 1, 2 or 5 times a power of ten that is at least `rawStep`.
double NiceStep(double rawStep) {
    if (!(rawStep > 0.0) || !std::isfinite(rawStep))
        return 0.0;
    const double power = std::pow(10.0, std::floor(std::log10(rawStep)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rawStep * (1.0 - 1e-12))
            return factor * power;
    }
    return 10.0 * power;
}

// Channel (as a fraction) at which a + b·x + c·x² = energy, inside low … high; false when none.
bool ChannelOfEnergy(const std::array<double, 3> &k, double energy, double low, double high,
                     double &channel) {
    const auto inside = [&](double x) { return std::isfinite(x) && x >= low && x <= high; };
    if (k[2] == 0.0) {
        if (k[1] == 0.0)
            return false;
        channel = (energy - k[0]) / k[1];
        return inside(channel);
    }
    const double discriminant = k[1] * k[1] - 4.0 * k[2] * (k[0] - energy);
    if (!(discriminant >= 0.0))
        return false;
    const double root = std::sqrt(discriminant);
    double a = (-k[1] - root) / (2.0 * k[2]);
    double b = (-k[1] + root) / (2.0 * k[2]);
    if (a > b)
        std::swap(a, b);
    if (inside(a)) {
        channel = a;
        return true;
    }
    channel = b;
    return inside(b);
}

bool Overlaps(int low, int high, int otherLow, int otherHigh) {
    return low < otherHigh + kTickLabelClearance && otherLow < high + kTickLabelClearance;
}

} // namespace

QString SpectrumPlot::AxisText(double channel) const {
    if (channelAxis_)
        return CDecimalFormat::FormatNumber("%.0f", channel);
    return CDecimalFormat::FormatNumber("%.2f", record_->EnergyOfChannel(static_cast<int>(channel)));
}

PlotPicture SpectrumPlot::Draw(const TextMeasure &measure) {
    PlotPicture picture;
    picture.controlRect = controlRect_;
    picture.plotRect = plotRect_;
    if (!interactive())
        return picture;
    // A window from before a new binding is not trusted with the new counts.
    if (firstChannel_ < lowestChannel_ || lastChannel_ > highestChannel_ || firstChannel_ > lastChannel_)
        ResetZoom();
    BuildTrace(picture);
    ScaleTrace(picture);
    UpdateMarker();
    picture.hasMarker = true;
    picture.markerX = markerX_;
    PlaceLabels(picture, measure);
    PlaceMarkerLabels(picture, measure);
    PlaceTicks(picture, measure);
    if (nuclideLines_)
        PlaceNuclideLines(picture, measure);
    return picture;
}

// Channels falling on the same pixel column make one run and one point: the integer mean of
// their counts. With at most as many channels as columns every channel is a run of its own;
// with more, each column c takes the channels i with c = ⌊i·W/span⌋, which is found per column
// so the counts are walked once. Sums are 64-bit: 32 bits overflow on large counts.
void SpectrumPlot::BuildTrace(PlotPicture &picture) const {
    const int64_t width = plotRect_.width();
    const int64_t span = lastChannel_ - firstChannel_;
    const int32_t *counts = data_->data() + firstChannel_;
    std::vector<TracePoint> &trace = picture.trace;
    if (span == 0) {
        trace.push_back({plotRect_.left, 0, counts[0]});
        trace.push_back({plotRect_.right, 0, counts[0]});
        return;
    }
    if (span <= width) {
        trace.reserve(static_cast<std::size_t>(span + 1));
        for (int64_t i = 0; i <= span; ++i)
            trace.push_back({static_cast<int>(plotRect_.left + i * width / span), 0, counts[i]});
        return;
    }
    trace.reserve(static_cast<std::size_t>(width + 1));
    int64_t start = 0;
    for (int64_t column = 0; column <= width; ++column) {
        // First channel of the next column: ⌈(column + 1)·span / W⌉, capped at the window's end.
        const int64_t end = std::min(span + 1, ((column + 1) * span + width - 1) / width);
        int64_t sum = 0;
        for (int64_t i = start; i < end; ++i)
            sum += counts[i];
        if (end > start)
            trace.push_back(
                {static_cast<int>(plotRect_.left + column), 0, static_cast<int32_t>(sum / (end - start))});
        start = end;
    }
}

void SpectrumPlot::ScaleTrace(PlotPicture &picture) {
    maximum_ = 0;
    minimum_ = std::numeric_limits<int32_t>::max();
    for (const TracePoint &point : picture.trace) {
        maximum_ = std::max(maximum_, point.value);
        minimum_ = std::min(minimum_, point.value);
    }
    const int64_t range = static_cast<int64_t>(maximum_) - minimum_;
    const double height = plotRect_.height();
    if (range <= 0)
        yScale_ = 0.0;
    else if (!logScale_)
        yScale_ = height / static_cast<double>(range);
    else // ln 1 = 0: a range of one count has no logarithmic scale; such points lie on the bottom line
        yScale_ = range > 1 ? height / std::log(static_cast<double>(range)) : 0.0;
    for (TracePoint &point : picture.trace)
        point.y = RowOfCount(point.value);
}

// Row of a count on the current scale, limited to plotRect.
int SpectrumPlot::RowOfCount(double count) const {
    const double above = count - minimum_;
    double offset = 0.0;
    if (!logScale_)
        offset = above * yScale_;
    else if (above > 0.0)
        offset = std::log(above) * yScale_;
    return plotRect_.bottom - OffsetPixels(offset, plotRect_.height());
}

void SpectrumPlot::PlaceLabels(PlotPicture &picture, const TextMeasure &measure) const {
    const auto label = [&measure](const QString &text, int x, int y, bool alignRight, bool alignBottom) {
        const TextSize size = measure(text);
        return PlotLabel{text, alignRight ? x - size.width : x, alignBottom ? y - size.height : y, size.width,
                         size.height};
    };
    picture.firstLabel = label(AxisText(firstChannel_), plotRect_.left, plotRect_.bottom, false, false);
    picture.lastLabel = label(AxisText(lastChannel_), plotRect_.right, plotRect_.bottom, true, false);
    picture.maxLabel = label(CDecimalFormat::FormatNumber("%.0f", maximum_), plotRect_.left - kLabelGap,
                             plotRect_.top, true, false);
    picture.minLabel = label(CDecimalFormat::FormatNumber("%.0f", minimum_), plotRect_.left - kLabelGap,
                             plotRect_.bottom, true, true);
}

void SpectrumPlot::PlaceMarkerLabels(PlotPicture &picture, const TextMeasure &measure) const {
    const QString valueText = CDecimalFormat::FormatNumber(channelAxis_ ? "%.0f" : "%.2f", markerValue_);
    const TextSize value = measure(valueText);
    // Left of the line when there is room for it, else right of it; one text line below the
    // channel labels.
    const int valueX = value.width < std::abs(markerX_ - plotRect_.left) ? markerX_ - value.width : markerX_;
    picture.markerLabel = {valueText, valueX, plotRect_.bottom + value.height, value.width, value.height};

    const QString countText = CDecimalFormat::FormatNumber("%.0f", markerCount_);
    const TextSize count = measure(countText);
    const double k = logScale_ ? std::log(std::abs(markerCount_ - minimum_) + 1.0) : markerCount_ - minimum_;
    double scaled = k * yScale_;
    if (!std::isfinite(scaled))
        scaled = 0.0;
    const int f = static_cast<int>(std::clamp(scaled, -1e6, 1e6));
    // At the marker's height when the text fits there, else one line lower; beside the count axis
    // unless it would cover the minimum or maximum label, then further left.
    const int countY = f > 2 * count.height ? plotRect_.bottom - f : plotRect_.bottom - count.height - f;
    const bool besideAxis =
        plotRect_.top + 0.6 * count.height < f && f < plotRect_.bottom - 1.1 * count.height;
    const int countX = besideAxis ? plotRect_.left - count.width - kLabelGap
                                  : plotRect_.left - 2 * count.width - 2 * kLabelGap;
    picture.countLabel = {countText, countX, countY, count.width, count.height};
}

// Ticks at 1-2-5 steps of the axis unit; on the logarithmic count axis at the minimum plus 1, 10,
// 100 … A tick whose text would touch a corner label is left out.
void SpectrumPlot::PlaceTicks(PlotPicture &picture, const TextMeasure &measure) const {
    PlaceXTicks(picture, measure);
    PlaceYTicks(picture, measure);
}

// Channel axis: whole channels; energy axis: keV, placed where the calibration puts them.
void SpectrumPlot::PlaceXTicks(PlotPicture &picture, const TextMeasure &measure) const {
    const int64_t span = lastChannel_ - firstChannel_;
    const int width = plotRect_.width();
    if (span <= 0)
        return;
    double low = firstChannel_;
    double high = lastChannel_;
    if (!channelAxis_) {
        low = record_->EnergyOfChannel(firstChannel_);
        high = record_->EnergyOfChannel(lastChannel_);
    }
    const double step = std::isfinite(low) && std::isfinite(high) && high > low
                            ? NiceStep((high - low) * kMinTickSpacingX / std::max(width, 1))
                            : 0.0;
    if (step <= 0.0)
        return;
    const double unit = channelAxis_ ? std::max(step, 1.0) : step;
    for (double value = std::ceil(low / unit) * unit; value <= high; value += unit) {
        double channel = value;
        if (!channelAxis_ &&
            !ChannelOfEnergy(record_->energyCoefficients, value, firstChannel_, lastChannel_, channel))
            continue;
        const int pixel = plotRect_.left + OffsetPixels((channel - firstChannel_) * width / span, width);
        const QString text = CDecimalFormat::FormatNumber(unit >= 1.0 ? "%.0f" : "%g", value);
        const int half = measure(text).width / 2;
        if (Overlaps(pixel - half, pixel + half, picture.firstLabel.x,
                     picture.firstLabel.x + picture.firstLabel.width) ||
            Overlaps(pixel - half, pixel + half, picture.lastLabel.x,
                     picture.lastLabel.x + picture.lastLabel.width))
            continue;
        picture.xTicks.push_back({value, pixel, text});
    }
}

void SpectrumPlot::PlaceYTicks(PlotPicture &picture, const TextMeasure &measure) const {
    const int64_t range = static_cast<int64_t>(maximum_) - minimum_;
    if (yScale_ <= 0.0 || range <= 0)
        return;
    std::vector<double> values;
    if (logScale_) {
        for (double power = 1.0; power <= static_cast<double>(range); power *= 10.0)
            values.push_back(minimum_ + power);
    } else {
        const double step =
            std::max(1.0, NiceStep(static_cast<double>(range) * kMinTickSpacingY / plotRect_.height()));
        for (double value = std::ceil(minimum_ / step) * step; value <= maximum_; value += step)
            values.push_back(value);
    }
    for (double value : values) {
        const int row = RowOfCount(value);
        const QString text = CDecimalFormat::FormatNumber("%.0f", value);
        const int half = measure(text).height / 2;
        if (Overlaps(row - half, row + half, picture.maxLabel.y,
                     picture.maxLabel.y + picture.maxLabel.height) ||
            Overlaps(row - half, row + half, picture.minLabel.y,
                     picture.minLabel.y + picture.minLabel.height))
            continue;
        picture.yTicks.push_back({value, row, text});
    }
}

void SpectrumPlot::PlaceNuclideLines(PlotPicture &picture, const TextMeasure &measure) const {
    const int64_t span = lastChannel_ - firstChannel_;
    const int width = plotRect_.width();
    if (span <= 0)
        return;
    for (const NuclideEnergy &nuclide : kNuclideEnergies) {
        double channel = 0.0;
        if (!ChannelOfEnergy(record_->energyCoefficients, nuclide.energy, firstChannel_, lastChannel_,
                             channel))
            continue;
        const int x = plotRect_.left + OffsetPixels((channel - firstChannel_) * width / span, width);
        const QString name = QString::fromLatin1(nuclide.name);
        int labelY = plotRect_.top;
        if (!picture.nuclideLines.empty()) {
            const PlotNuclideLine &previous = picture.nuclideLines.back();
            const TextSize previousSize = measure(previous.name);
            if (x < previous.labelX + previousSize.width + kNuclideLabelGap &&
                previous.labelY == plotRect_.top)
                labelY = plotRect_.top + previousSize.height;
        }
        picture.nuclideLines.push_back({name, nuclide.energy, x, x + kNuclideLabelGap, labelY});
    }
}

} // namespace kr3950
