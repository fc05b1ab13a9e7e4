// Repainting the spectrum window's plot into a 1,920 × 1,080 image, offscreen: trace, labels,
// ticks and marker of a whole spectrum. Target: under 16 ms per repaint at 16,384 channels.

#include "spectrum/spectrumplot.h"
#include "spectrum/spectrumplotwidget.h"
#include "spectrum/spectrumrecord.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <random>

using namespace kr3950;

namespace {

// Fills state.range(0) channels with Poisson counts of mean 400 from the fixed seed 7, so every
// run and argument pair draws the same spectrum.
void BM_RepaintPlot(benchmark::State &state) {
    SpectrumRecord record;
    record.energyCoefficients = {-3.9, 2.9, 0.0001};
    std::mt19937 random(7);
    std::poisson_distribution<int> counts(400);
    record.channels.resize(static_cast<std::size_t>(state.range(0)));
    for (int32_t &count : record.channels)
        count = counts(random);
    SpectrumPlot plot;
    plot.BindSpectrum(record);
    SpectrumPlotWidget widget(plot);
    widget.resize(1920, 1080);
    // The plot area is set to the widget's full 1,920 × 1,080 after the resize.
    plot.SetPlotRect({0, 0, 1920, 1080});
    // The second argument switches nuclide lines on (1) or off (0).
    plot.SetNuclideLines(state.range(1) != 0);
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        // A new painter on the same image each iteration; it ends painting when destroyed at the
        // iteration's close, so that end is timed too.
        QPainter painter(&image);
        widget.Paint(painter);
    }
    // The item count is channels per repaint, so the rate reads as channels per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Six runs: each of the three channel counts, with and without nuclide lines.
BENCHMARK(BM_RepaintPlot)
    ->ArgsProduct({{1024, 16384, 1048576}, {0, 1}})
    ->ArgNames({"channels", "nuclides"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // Offscreen unless the caller chose a platform. The application object must exist before any
    // widget is made.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
