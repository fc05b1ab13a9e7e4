// Reading N42.42 spectra of growing size beside one bare pass of the XML parser over the same
// file (the least any reader on this parser can do), and writing a large one as a GBS file.
// Targets: the reader within 1.5 times the bare pass from 16,384 channels on; eight times the
// channels within 8.5 times the time.
// The plot model's drawing of a whole spectrum into a 1,920 × 1,080 control: at most plot width + 1
// points, one pass over the window's channels (the time grows with the channels, not with the
// points).

#include "ratioreport.h"

#include "spectrum/n42reader.h"
#include "spectrum/spectrumplot.h"
#include "spectrum/spectrumplotscript.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spefile.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <malloc.h>

#include <map>
#include <random>

using namespace kr3950;

namespace {

QTemporaryDir &folder() {
    static QTemporaryDir dir;
    return dir;
}

// A spectrum file in the layout of the 2006 schema, as instruments of this kind write it: the
// identity and readings first, then the spectrum with its calibrations inside, then the analysis.
// Made once per size.
QString spectrumFile(int channels) {
    static std::map<int, QString> files;
    if (const auto found = files.find(channels); found != files.end())
        return found->second;
    std::mt19937 random(static_cast<unsigned>(channels));
    std::poisson_distribution<int> counts(400);
    QByteArray text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<N42InstrumentData xmlns=\"http://physics.nist.gov/Divisions/Div846/Gp4/ANSIN4242/2005/ANSIN4242\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "<Measurement UUID=\"a3f1c2d0-0000-4000-8000-000000000001\">\n"
        "<InstrumentInformation><InstrumentType>Spectrometer</InstrumentType>"
        "<Manufacturer>Maker</Manufacturer><InstrumentModel>KR3950GN</InstrumentModel>"
        "<InstrumentID>100234</InstrumentID><InstrumentVersion> v3.07</InstrumentVersion>"
        "</InstrumentInformation>\n"
        "<MeasuredItemInformation><MeasurementLocation><MeasurementLocationName>Gate 4"
        "</MeasurementLocationName><Coordinates>47.5612 -52.7126 10</Coordinates></MeasurementLocation>"
        "</MeasuredItemInformation>\n"
        "<CountDoseData DetectorType=\"Gamma\"><StartTime>2010-01-02T08:47:49</StartTime>"
        "<SampleRealTime>PT1S</SampleRealTime><DoseRate Units=\"uSv/h\">0.14</DoseRate>"
        "<CountRate Units=\"CPS\">312</CountRate></CountDoseData>\n"
        "<CountDoseData DetectorType=\"Neutron\"><CountRate Units=\"CPS\">0.5</CountRate></CountDoseData>\n"
        "<Spectrum Type=\"PHA\" Detector=\"CsI\"><StartTime>2010-01-02T08:47:49</StartTime>"
        "<RealTime>PT300S</RealTime><LiveTime>PT299.5S</LiveTime><Temperature>23</Temperature>\n"
        "<Calibration Type=\"Energy\" EnergyUnits=\"keV\"><Equation Model=\"Polynomial\">"
        "<Coefficients>-3.9 2.9 0.0001</Coefficients></Equation></Calibration>\n"
        "<Calibration Type=\"FWHM\" FWHMUnits=\"keV\"><ArrayXY X-Units=\"keV\" Y-Units=\"keV\">"
        "<Point2D><X>59.5 0</X><Y>12.1 0.5</Y></Point2D><Point2D><X>661.7 0</X><Y>45.2 0.5</Y></Point2D>"
        "<Point2D><X>1332.5 0</X><Y>66.8 0.5</Y></Point2D></ArrayXY></Calibration>\n"
        "<ChannelData Compression=\"None\">\n";
    for (int i = 0; i < channels; ++i) {
        text += QByteArray::number(counts(random));
        text += (i % 16 == 15) ? '\n' : ' ';
    }
    text += "</ChannelData></Spectrum>\n"
            "<AnalysisResults><NuclideAnalysis AlgorithmVersion=\"1\">"
            "<Nuclide><NuclideName>Cs-137</NuclideName><NuclideType>Industrial</NuclideType>"
            "<NuclideIDConfidenceDescription>High</NuclideIDConfidenceDescription></Nuclide>"
            "<Nuclide><NuclideName>K-40</NuclideName><NuclideType>NORM</NuclideType>"
            "<NuclideIDConfidenceDescription>Low</NuclideIDConfidenceDescription></Nuclide>"
            "</NuclideAnalysis></AnalysisResults>\n"
            "</Measurement>\n</N42InstrumentData>\n";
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

// The file read into memory and every token of it read once, nothing kept.
void BM_BareXmlPass(benchmark::State &state) {
    const QString path = spectrumFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("open failed");
        const QByteArray content = file.readAll();
        QXmlStreamReader reader(content);
        reader.setNamespaceProcessing(false);
        qint64 tokens = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            ++tokens;
        }
        if (reader.hasError())
            state.SkipWithError("not well-formed");
        benchmark::DoNotOptimize(tokens);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}

constexpr int kSizes[] = {1024, 16384, 131072, 1048576};

void registerReadBenchmarks() {
    for (const int size : kSizes) {
        // Side by side, five times each: the ratios take the medians.
        using Function = void (*)(benchmark::State &);
        const std::pair<const char *, Function> benchmarks[] = {{"BM_BareXmlPass", BM_BareXmlPass},
                                                                {"BM_ReadN42Spectrum", BM_ReadN42Spectrum}};
        for (const auto &[name, function] : benchmarks)
            benchmark::RegisterBenchmark(name, function)
                ->Arg(size)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMillisecond);
    }
}

void BM_WriteSpeFile(benchmark::State &state) {
    SpectrumRecord record;
    ReadN42Spectrum(spectrumFile(131072), record);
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

int main(int argc, char **argv) {
    // Freed buffers stay with the allocator, as in a program that has been running a while: the
    // repeated reads then measure the parse, not the first touch of fresh pages. Without this each
    // read of a large file maps new memory, whose page faults cost more than the parse on a
    // virtual machine and grow faster than the file (the bare pass itself takes 30 times as long
    // for 8 times the channels there).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    registerReadBenchmarks();
    std::vector<bench::TimeRatio> ratios;
    for (const int size : kSizes) {
        const std::string arg = std::to_string(size);
        ratios.push_back({"ReadN42Spectrum / bare XML pass at " + arg + " channels",
                          "BM_ReadN42Spectrum/" + arg, "BM_BareXmlPass/" + arg, size >= 16384 ? 1.5 : 0.0});
    }
    ratios.push_back({"ReadN42Spectrum 131072 / 16384 channels (8x)", "BM_ReadN42Spectrum/131072",
                      "BM_ReadN42Spectrum/16384", 8.5});
    ratios.push_back({"ReadN42Spectrum 1048576 / 131072 channels (8x)", "BM_ReadN42Spectrum/1048576",
                      "BM_ReadN42Spectrum/131072", 8.5});
    return bench::RunBenchmarksWithRatios(argc, argv, ratios);
}
