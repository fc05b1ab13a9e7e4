// Reading N42.42 spectra of growing size and writing the largest as a GBS file. Reading ten times
// the channels should cost at most eleven times the time.
// The plot model's drawing of a whole spectrum into a 1,920 × 1,080 control: at most plot width + 1
// points, one pass over the window's channels (the time grows with the channels, not with the
// points).

#include "spectrum/n42reader.h"
#include "spectrum/spectrumplot.h"
#include "spectrum/spectrumplotscript.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spefile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <map>
#include <random>

using namespace kr3950;

namespace {

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

// A generated spectrum file of the given size, made once per size.
QString spectrumFile(int channels) {
    static std::map<int, QString> files;
    if (const auto found = files.find(channels); found != files.end())
        return found->second;
    std::mt19937 random(channels);
    std::poisson_distribution<int> counts(400);
    QByteArray text = "<?xml version=\"1.0\"?><N42InstrumentData><Measurement><Spectrum>"
                      "<StartTime>2010-01-02T08:47:49</StartTime><RealTime>PT300S</RealTime>"
                      "<LiveTime>PT299.5S</LiveTime><ChannelData>";
    for (int i = 0; i < channels; ++i) {
        text += QByteArray::number(counts(random));
        text += (i % 16 == 15) ? '\n' : ' ';
    }
    text += "</ChannelData></Spectrum>"
            "<Calibration Type=\"Energy\"><Coefficients>-3.9 2.9 0.0001</Coefficients></Calibration>"
            "<Calibration Type=\"FWHM\"><Coefficients>30 2</Coefficients></Calibration>"
            "</Measurement></N42InstrumentData>";
    const QString path = folder().filePath(QStringLiteral("spectrum%1.xml").arg(channels));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    files[channels] = path;
    return path;
}

void BM_ReadN42Spectrum(benchmark::State &state) {
    const QString path = spectrumFile(static_cast<int>(state.range(0)));
    SpectrumRecord record;
    for (auto _ : state) {
        if (!ReadN42Spectrum(path, record))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(record.channels.data());
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadN42Spectrum)->Arg(1024)->Arg(16384)->Arg(262144)->Unit(benchmark::kMillisecond);

void BM_WriteSpeFile(benchmark::State &state) {
    SpectrumRecord record;
    ReadN42Spectrum(spectrumFile(262144), record);
    const QString target = folder().filePath(QStringLiteral("out.spe"));
    for (auto _ : state) {
        if (!WriteSpeFile(record, QStringLiteral("KR3950GN N100234"), target))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(target).size());
}
BENCHMARK(BM_WriteSpeFile)->Unit(benchmark::kMillisecond);

void BM_PlotTrace(benchmark::State &state) {
    SpectrumRecord record;
    std::mt19937 random(7);
    std::poisson_distribution<int> counts(400);
    record.channels.resize(static_cast<std::size_t>(state.range(0)));
    for (int32_t &count : record.channels)
        count = counts(random);
    SpectrumPlot plot;
    plot.BindSpectrum(record);
    plot.SetPlotRect({0, 0, 1920, 1080});
    std::size_t points = 0;
    for (auto _ : state) {
        const PlotPicture picture = plot.Draw(FixedTextMeasure);
        points = picture.trace.size();
        benchmark::DoNotOptimize(picture.trace.data());
    }
    if (points > static_cast<std::size_t>(plot.plotRect().width() + 1))
        state.SkipWithError("more points than pixel columns");
    state.counters["points"] = static_cast<double>(points);
    state.counters["width"] = plot.plotRect().width();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlotTrace)->Arg(1024)->Arg(16384)->Arg(1048576)->Unit(benchmark::kMillisecond);

} // namespace
