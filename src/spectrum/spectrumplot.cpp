/*
 * Maps a bound spectrum's channels to pixel columns and keeps a visible window, firstChannel_ to
 * lastChannel_, inside lowestChannel_ to highestChannel_. The marker is held both as a channel and
 * as a column, and -1 in either means it must be derived from the other, which UpdateMarker does.
 * Zoom, scroll and pan operations end in KeepWindowInRange, which forgets the marker's column
 * until a later UpdateMarker. BindSpectrum keeps pointers into the record, so the record must
 * outlive the binding, and SetPlotRect or ResetZoom must follow it to reset the window.
 */
#include "spectrum/spectrumplot.h"

#include "spectrum/spectrumrecord.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace kr3950 {

namespace {

// The strips left of and below the trace take a tenth of the control plus this margin.
constexpr int kPlotMargin = 5;

} // namespace

void SpectrumPlot::BindSpectrum(const SpectrumRecord &record) {
    record_ = &record;
    data_ = &record.channels;
    lowestChannel_ = 0;
    // An empty record leaves highestChannel_ at -1, below lowestChannel_.
    highestChannel_ = static_cast<int>(record.channels.size()) - 1;
}

int SpectrumPlot::channelCount() const {
    return data_ != nullptr ? static_cast<int>(data_->size()) : 0;
}

bool SpectrumPlot::interactive() const {
    return !empty() && plotRect_.width() >= 1 && plotRect_.height() >= 1;
}

void SpectrumPlot::SetPlotRect(const PixelRect &controlRect) {
    controlRect_ = controlRect;
    const int width = controlRect.width();
    const int height = controlRect.height();
    // The plot loses a tenth of the width plus 5 on the left and a tenth of the height plus 5 at
    // the bottom. For a 200 by 100 control, left moves in by 25 and bottom moves up by 15; top and
    // right lose only the margin.
    plotRect_.left = controlRect.left + kPlotMargin + width / 10;
    plotRect_.top = controlRect.top + kPlotMargin;
    plotRect_.right = controlRect.right - kPlotMargin;
    plotRect_.bottom = controlRect.bottom - height / 10 - kPlotMargin;
    ResetZoom();
    UpdateMarker();
}

// Shows the whole spectrum with the marker on its lowest channel; the -1 column makes the next
// UpdateMarker place it in pixels.
void SpectrumPlot::ResetZoom() {
    firstChannel_ = lowestChannel_;
    lastChannel_ = highestChannel_;
    markerChannel_ = lowestChannel_;
    markerX_ = -1;
    grabTolerance_ = kDefaultGrabTolerance;
    RecomputeXScale();
}

// One channel has no span: it is stretched over the whole plot width.
void SpectrumPlot::RecomputeXScale() {
    const int span = lastChannel_ - firstChannel_;
    const double width = plotRect_.width();
    // Gives pixels per channel: a width of 500 over channels 0 to 999 gives about 0.5.
    xScale_ = span == 0 ? width : std::abs(width / span);
}

// Pixel arithmetic is done on the exact quotient of integers, so a channel at the window's last
// column lands on plotRect's right edge and not one pixel short of it through rounding.
int SpectrumPlot::ColumnOfChannel(int channel) const {
    // 64-bit products keep channel offset times width from overflowing. Example: width 500 and
    // window 100 to 600 put channel 600 at 500 and channel 350 at 250. A one-channel window puts
    // it at column 0.
    const int64_t span = lastChannel_ - firstChannel_;
    if (span <= 0)
        return 0;
    return static_cast<int>((static_cast<int64_t>(channel) - firstChannel_) * plotRect_.width() / span);
}

int SpectrumPlot::ChannelOfColumn(int x) const {
    const int64_t width = plotRect_.width();
    if (width <= 0)
        return firstChannel_;
    // The inverse of ColumnOfChannel, truncated toward zero and clamped into the window, so
    // columns beyond either side give the first or last channel. With the same window, column left
    // + 250 gives channel 350.
    const int64_t offset =
        (static_cast<int64_t>(x) - plotRect_.left) * (lastChannel_ - firstChannel_) / width;
    return static_cast<int>(std::clamp<int64_t>(firstChannel_ + offset, firstChannel_, lastChannel_));
}

int SpectrumPlot::CountOf(int channel) const {
    // Out-of-range channels, including any channel of an empty or unbound spectrum, count 0.
    if (channel < lowestChannel_ || channel > highestChannel_ || channel >= channelCount())
        return 0;
    return (*data_)[static_cast<std::size_t>(channel)];
}

void SpectrumPlot::UpdateMarker() {
    if (empty())
        return;
    // With neither the channel nor the column known, the marker is reset to the lowest channel.
    if (markerChannel_ == -1 && markerX_ == -1)
        ResetZoom();
    if (markerX_ == -1) {
        const int64_t x = static_cast<int64_t>(plotRect_.left) + ColumnOfChannel(markerChannel_);
        // The column is clamped into the plot, and the max keeps the clamp's bounds ordered when
        // the plot rectangle is inverted.
        markerX_ = static_cast<int>(
            std::clamp<int64_t>(x, plotRect_.left, std::max(plotRect_.left, plotRect_.right)));
    }
    if (markerChannel_ == -1)
        markerChannel_ = ChannelOfColumn(markerX_);
    markerChannel_ = std::clamp(markerChannel_, lowestChannel_, highestChannel_);
    markerCount_ = CountOf(markerChannel_);
    // The shown value is the channel number on the channel axis, and otherwise the record's energy
    // for that channel.
    markerValue_ = channelAxis_ ? markerChannel_ : record_->EnergyOfChannel(markerChannel_);
}

void SpectrumPlot::SetMarkerChannel(int channel) {
    if (empty())
        return;
    markerChannel_ = std::clamp(channel, lowestChannel_, highestChannel_);
    markerX_ = -1;
    UpdateMarker();
}

// The window stays ordered, inside the spectrum and, with two channels or more, at least two
// channels wide, whatever an operation did to it.
void SpectrumPlot::KeepWindowInRange() {
    firstChannel_ = std::clamp(firstChannel_, lowestChannel_, highestChannel_);
    lastChannel_ = std::clamp(lastChannel_, lowestChannel_, highestChannel_);
    if (firstChannel_ > lastChannel_)
        std::swap(firstChannel_, lastChannel_);
    // Example: with channels 0 to 9, a window collapsed to 9..9 becomes 8..9. A one-channel
    // spectrum stays one channel wide.
    if (firstChannel_ == lastChannel_ && highestChannel_ > lowestChannel_) {
        if (lastChannel_ < highestChannel_)
            ++lastChannel_;
        else
            --firstChannel_;
    }
    markerX_ = -1;
    RecomputeXScale();
}

void SpectrumPlot::ZoomInAround(int centre) {
    const int64_t d = std::abs(static_cast<int64_t>(firstChannel_) - centre);
    // Each end moves halfway toward the centre while it is farther than 2 * kZoomInLimit, and
    // otherwise jumps to kZoomInLimit channels from it. First 0 with centre 1000 gives first 500
    // when kZoomInLimit is below 500.
    int64_t first =
        d > 2 * kZoomInLimit ? firstChannel_ + d / 2 : static_cast<int64_t>(centre) - kZoomInLimit;
    firstChannel_ = static_cast<int>(std::max<int64_t>(first, lowestChannel_));
    const int64_t e = std::abs(static_cast<int64_t>(lastChannel_) - centre);
    int64_t last = e > 2 * kZoomInLimit ? lastChannel_ - e / 2 : static_cast<int64_t>(centre) + kZoomInLimit;
    lastChannel_ = static_cast<int>(std::min<int64_t>(last, highestChannel_));
    KeepWindowInRange();
}

void SpectrumPlot::ZoomOutAround(int centre) {
    // Each end moves away by twice its distance to the centre, tripling that distance before the
    // clamp: first 400 with centre 500 becomes 200.
    const int64_t first = firstChannel_ - 2 * std::abs(static_cast<int64_t>(firstChannel_) - centre);
    const int64_t last = lastChannel_ + 2 * std::abs(static_cast<int64_t>(lastChannel_) - centre);
    firstChannel_ = static_cast<int>(std::max<int64_t>(lowestChannel_, first));
    lastChannel_ = static_cast<int>(std::min<int64_t>(highestChannel_, last));
    KeepWindowInRange();
}

// A marker left outside the window by scrolling is first brought to the window's nearer end, so
// that the zoomed window still holds it.
void SpectrumPlot::ZoomIn() {
    if (empty())
        return;
    markerChannel_ = std::clamp(markerChannel_, firstChannel_, lastChannel_);
    ZoomInAround(markerChannel_);
}

void SpectrumPlot::ZoomOut() {
    if (empty())
        return;
    ZoomOutAround(std::clamp(markerChannel_, lowestChannel_, highestChannel_));
}

void SpectrumPlot::ScrollLeft() {
    if (empty())
        return;
    // Moves the window toward higher channels. When a full step would pass the end, only
    // lastChannel_ goes to highestChannel_ and firstChannel_ stays.
    if (static_cast<int64_t>(lastChannel_) + kScrollStep > highestChannel_) {
        lastChannel_ = highestChannel_;
    } else {
        firstChannel_ += kScrollStep;
        lastChannel_ += kScrollStep;
    }
    KeepWindowInRange();
}

void SpectrumPlot::ScrollRight() {
    if (empty())
        return;
    // The mirror of ScrollLeft, toward lower channels: near the start, only firstChannel_ moves,
    // to lowestChannel_.
    if (static_cast<int64_t>(firstChannel_) - kScrollStep < lowestChannel_) {
        firstChannel_ = lowestChannel_;
    } else {
        firstChannel_ -= kScrollStep;
        lastChannel_ -= kScrollStep;
    }
    KeepWindowInRange();
}

void SpectrumPlot::FlipAxis() {
    if (empty())
        return;
    channelAxis_ = !channelAxis_;
    markerX_ = -1;
    RecomputeXScale();
}

void SpectrumPlot::FlipScale() {
    if (empty())
        return;
    logScale_ = !logScale_;
    markerX_ = -1;
    RecomputeXScale();
}

MouseResult SpectrumPlot::MousePress(int x, int y) {
    if (!interactive())
        return {};
    // A press within grabTolerance_ pixels of the marker's column, inside the plot's rows, starts
    // a drag and takes precedence over panning. The false flag reports that nothing has changed
    // yet.
    if (y >= plotRect_.top && y <= plotRect_.bottom && std::abs(markerX_ - x) <= grabTolerance_) {
        dragging_ = true;
        return {false, PlotCursor::ResizeHorizontal};
    }
    if (plotRect_.contains(x, y)) {
        panning_ = true;
        panStartX_ = x;
        return {false, PlotCursor::Hand};
    }
    return {};
}

MouseResult SpectrumPlot::MouseMove(int x, int y) {
    if (!interactive()) {
        dragging_ = panning_ = false;
        return {};
    }
    const bool inside = plotRect_.contains(x, y);
    if (dragging_) {
        // Leaving the plot ends a drag or pan; the window and marker stay as last set.
        if (!inside) {
            dragging_ = false;
            return {};
        }
        markerX_ = x;
        // The column is taken and the channel set to -1, so UpdateMarker derives the channel from
        // the column.
        markerChannel_ = -1;
        UpdateMarker();
        return {true, PlotCursor::ResizeHorizontal};
    }
    if (!panning_)
        return {};
    if (!inside) {
        panning_ = false;
        return {};
    }
    // Slow movements add up: the pan start stays until the pointer has moved a whole channel.
    const int64_t width = plotRect_.width();
    // interactive() ensured a width of at least 1. k is the pixel distance converted to channels,
    // truncated toward zero: with 500 pixels showing 100 channels, moves under 5 pixels give 0.
    const int64_t k = (static_cast<int64_t>(x) - panStartX_) * (lastChannel_ - firstChannel_) / width;
    if (k == 0)
        return {false, PlotCursor::Hand};
    // Dragging left shows higher channels, limited by the room above lastChannel_, and a marker
    // left below the new first channel is raised to it.
    if (k < 0) {
        const int shift = static_cast<int>(std::min<int64_t>(-k, highestChannel_ - lastChannel_));
        firstChannel_ += shift;
        lastChannel_ += shift;
        markerChannel_ = std::max(markerChannel_, firstChannel_);
    } else {
        // Dragging right shows lower channels, limited by the room below firstChannel_, and the
        // marker is kept at or below the new last channel.
        const int shift = static_cast<int>(std::min<int64_t>(k, firstChannel_ - lowestChannel_));
        firstChannel_ -= shift;
        lastChannel_ -= shift;
        markerChannel_ = std::min(markerChannel_, lastChannel_);
    }
    panStartX_ = x;
    KeepWindowInRange();
    return {true, PlotCursor::Hand};
}

MouseResult SpectrumPlot::MouseRelease() {
    dragging_ = panning_ = false;
    return {};
}

MouseResult SpectrumPlot::DoubleClick(int x, int y) {
    if (!interactive() || !plotRect_.contains(x, y))
        return {};
    markerX_ = x;
    markerChannel_ = -1;
    UpdateMarker();
    return {true, PlotCursor::Normal};
}

MouseResult SpectrumPlot::Wheel(int x, int notches) {
    if (!interactive() || notches == 0)
        return {};
    // The centre is fixed before the loop, so every notch zooms around the same channel; positive
    // notches zoom in.
    const int centre = ChannelOfColumn(std::clamp(x, plotRect_.left, plotRect_.right));
    for (int i = 0; i < std::abs(notches); ++i) {
        if (notches > 0)
            ZoomInAround(centre);
        else
            ZoomOutAround(centre);
    }
    UpdateMarker();
    return {true, PlotCursor::Normal};
}

} // namespace kr3950
