// Reading the demo instrument's settings files in technological mode, and a write-back of GAMMA.XML.
#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "settings/readinstrumentsettings.h"
#include "settings/writeinstrumentsettings.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// A copy of the demo instrument's settings files with the emulator bound to it.
struct BenchInstrument {
    // Copies the four demo files into the temporary folder and points KR3950_ROOT at it, with a
    // trailing slash. This happens before the library is bound from the benchmark's own folder and
    // the configuration is constructed.
    BenchInstrument() {
        const QString root = folder.path() + QLatin1Char('/');
        for (const char *name : {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"})
            QFile::copy(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/") + name, root + name);
        qputenv("KR3950_ROOT", QFile::encodeName(root));
        const QString programFolder = QCoreApplication::applicationDirPath();
        // applicationDirPath needs the QCoreApplication made in main, so an instance is built only
        // after main has started.
        library.BindFile(programFolder + QStringLiteral("/libkr3950.so"));
        config.Construct(program.path() + QStringLiteral("/kr3950"), library);
        // The mode is set after Construct, so Construct cannot overwrite the value the reads see.
        config.technologicalMode = 1;
    }
    // Members are destroyed in reverse order: config and library go first, and the temporary
    // folders are removed last.
    QTemporaryDir folder;
    // This folder only supplies the program path handed to Construct.
    QTemporaryDir program;
    KR3950Library library;
    AppConfig config;
};

void BM_ReadInstrumentSettingsTechnological(benchmark::State &state) {
    BenchInstrument instrument;
    InstrumentSettings settings;
    // Each iteration reads again into the same settings object. A nonzero result marks the run as
    // failed, but the loop still runs to its end.
    for (auto _ : state) {
        const int result = ReadInstrumentSettings(settings, instrument.config, instrument.library);
        if (result != 0)
            state.SkipWithError("settings not read");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ReadInstrumentSettingsTechnological)->Unit(benchmark::kMillisecond);

// The copy and replacement of GAMMA.XML without the instrument's settle pause.
void BM_WriteGammaXml(benchmark::State &state) {
    BenchInstrument instrument;
    InstrumentSettings settings;
    // The settings are read once outside the timing, because the write maps are built from them.
    if (ReadInstrumentSettings(settings, instrument.config, instrument.library) != 0) {
        state.SkipWithError("settings not read");
        return;
    }
    // The gamma write map passed to WriteSettingsFile below comes from this call.
    BuildWriteMaps(settings, true);
    const FileReplaceTiming timing{10, std::chrono::milliseconds(1000), std::chrono::milliseconds(0)};
    for (auto _ : state) {
        if (!WriteSettingsFile(instrument.config.gammaXmlPath, settings.gammaWriteMap, instrument.config,
                               instrument.library, timing))
            state.SkipWithError("GAMMA.XML not written");
    }
}
BENCHMARK(BM_WriteGammaXml)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The application object must exist before any benchmark builds a BenchInstrument, and it
    // outlives them all.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
