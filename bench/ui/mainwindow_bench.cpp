// Showing a day in the history table: the day file read and parsed, the table's rows built, the
// model reset and the first paint of the table, offscreen. Run with the instrument emulator beside
// the program (build/bin). The 1,000,000-line day may take at most 11 times the 100,000-line day.

#include "app/appconfig.h"
#include "history/historyparser.h"
#include "history/historytablemodel.h"
#include "history/kr2840listview.h"
#include "history/kr3950doc.h"
#include "instrument/kr3950library.h"

#include "daylogfile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include <malloc.h>

using namespace kr3950;

namespace {

// The document and the table of a temporary instrument with one day file per size.
struct Fixture {
    Fixture() {
        qputenv("KR3950_ROOT", QFile::encodeName(root.path() + QLatin1Char('/')));
        library.Bind();
        config.Construct(programFolder.path() + QStringLiteral("/kr3950"), library);
        QObject::connect(&document, &CHistoryDocument::updateAllViews, &view, &CKR2840ListView::OnUpdate);
        view.resize(900, 600);
        view.show();
        view.OnUpdate(CHistoryDocument::kHintEverything);
    }
    QString dayFile(int lines) {
        const QString path = root.filePath(QStringLiteral("HISTORY/%1.LOG").arg(lines));
        if (!QFile::exists(path)) {
            QDir().mkpath(root.filePath(QStringLiteral("HISTORY")));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray::fromStdString(bench::GenerateDayLog(lines)));
        }
        return path;
    }

    QTemporaryDir root;
    QTemporaryDir programFolder;
    KR3950Library library;
    AppConfig config;
    CKR3950Doc document{config, library};
    CKR2840ListView view{document};
};

// glibc hands blocks above its mmap threshold back to the system at every free, so the
// million-line day would pay fresh page faults on every run while the smaller day reuses warm
// memory. Keeping freed memory measures both sizes the same way.
const bool kWarmMemory = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// Made on first use and ended in main while the application object still exists.
std::unique_ptr<Fixture> &fixtureInstance() {
    static std::unique_ptr<Fixture> instance;
    return instance;
}

Fixture &fixture() {
    if (!fixtureInstance())
        fixtureInstance() = std::make_unique<Fixture>();
    return *fixtureInstance();
}

void BM_ShowDay(benchmark::State &state) {
    const int lines = static_cast<int>(state.range(0));
    Fixture &f = fixture();
    const QString path = f.dayFile(lines);
    // One untimed run: the file in the page cache, the memory touched once.
    f.document.LoadDayFile(path);
    for (auto _ : state) {
        f.document.LoadDayFile(path);
        const QPixmap painted = f.view.grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
    if (f.view.historyModel().rowCount() < lines)
        state.SkipWithError("the table does not show every line");
    state.counters["rows"] = f.view.historyModel().rowCount();
}
BENCHMARK(BM_ShowDay)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixtureInstance().reset();
    return 0;
}
