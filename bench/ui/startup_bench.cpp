// Start-up on years of history: from the configuration record to the first painted main window,
// offscreen, with the instrument emulator on an instrument that holds 1,100 day logs (three
// years) and a newest day of 100,000 lines. The target is half a second; `share_of_target` is the
// measured time over it (at most 1). The application object is made once, before the runs, as
// main makes it before anything else.

#include "app/appconfig.h"
#include "app/kr3950app.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "instrument/kr3950library.h"

#include "daylogfile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QPixmap>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

using namespace kr3950;

namespace {

constexpr int kDayLogs = 1100;
constexpr int kNewestDayLines = 100000;
constexpr int kOlderDayLines = 200;
constexpr double kTargetSeconds = 0.5;

const QString kDemoRoot = QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/");

void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

// The demo instrument's settings and files, its history replaced by three years of days.
struct Instrument {
    Instrument() {
        QDirIterator it(kDemoRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(kDemoRoot.size());
            if (!relative.startsWith(QLatin1String("HISTORY/")) ||
                relative.startsWith(QLatin1String("HISTORY/EVENTS/"))) {
                QFile source(path);
                if (source.open(QIODevice::ReadOnly))
                    writeFile(folder.filePath(relative), source.readAll());
            }
        }
        const QByteArray olderDay = QByteArray::fromStdString(bench::GenerateDayLog(kOlderDayLines));
        const QDate newest(2012, 12, 31);
        for (int day = kDayLogs - 1; day >= 0; --day) {
            const QDate date = newest.addDays(-day);
            const QString name =
                QLocale::c().toString(date, QStringLiteral("ddMMMyy")).toUpper() + QStringLiteral(".LOG");
            writeFile(folder.filePath(QStringLiteral("HISTORY/") + name),
                      day == 0 ? QByteArray::fromStdString(bench::GenerateDayLog(kNewestDayLines, 97))
                               : olderDay);
        }
    }
    QString root() const { return folder.path() + QLatin1Char('/'); }

    QTemporaryDir folder;
};

void BM_StartUp(benchmark::State &state) {
    static Instrument instrument;
    QTemporaryDir programFolder;
    qputenv("KR3950_ROOT", QFile::encodeName(instrument.root()));
    KR3950Library library;
    library.Bind();
    double seconds = 0;
    std::size_t newestDayRecords = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        AppConfig config;
        config.Construct(programFolder.path() + QStringLiteral("/kr3950"), library);
        auto app = std::make_unique<CKR3950App>(config, library);
        if (!app->InitInstance()) {
            state.SkipWithError("the program did not start on the instrument");
            break;
        }
        const QPixmap painted = app->mainFrame()->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        newestDayRecords = app->document()->records().size();
        app.reset();
        state.ResumeTiming();
    }
    state.counters["share_of_target"] = seconds / static_cast<double>(state.iterations()) / kTargetSeconds;
    if (newestDayRecords != static_cast<std::size_t>(kNewestDayLines))
        state.SkipWithError("the newest day was not shown");
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
