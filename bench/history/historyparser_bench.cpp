// Day-log reading, the catalogue's rows and the row writer. Each run reports lines (or records) per second;
// the day files are generated into a temporary folder, one per size.

#include "app/interfacelanguage.h"
#include "app/languagepack.h"
#include "history/eventcatalogue.h"
#include "history/historyparser.h"
#include "history/historyrowwriter.h"

#include "daylogfile.h"
#include "ratioreport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>

#include <malloc.h>

using namespace kr3950;

namespace {

constexpr int kLateEvery = 97;

class DayFiles {
public:
    QString pathFor(int lines) {
        auto found = paths_.find(lines);
        if (found != paths_.end())
            return found->second;
        const QString path = folder_.filePath(QStringLiteral("%1.LOG").arg(lines));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray::fromStdString(bench::GenerateDayLog(lines, kLateEvery)));
        return paths_.emplace(lines, path).first->second;
    }
    QString root() const { return folder_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir folder_;
    std::map<int, QString> paths_;
};

DayFiles &dayFiles() {
    static DayFiles files;
    return files;
}

// glibc hands blocks above its mmap threshold (at most 32 MB) back to the system at every free, so
// a million-line day would pay fresh page faults on every iteration while the smaller days reuse
// warm memory. Keeping freed memory measures every size the same way.
const bool kWarmMemory = [] {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// The program's read of a day: compact records, a late line every 97 lines.
void BM_LoadDayFile(benchmark::State &state) {
    const int lines = static_cast<int>(state.range(0));
    const QString path = dayFiles().pathFor(lines);
    std::size_t records = 0;
    // One untimed load first: the file in the page cache and the memory touched once.
    benchmark::DoNotOptimize(CHistoryParser::ReadDayFile(path, dayFiles().root()));
    for (auto _ : state) {
        const auto loaded = CHistoryParser::ReadDayFile(path, dayFiles().root());
        records = loaded ? loaded->size() : 0;
        benchmark::DoNotOptimize(records);
    }
    if (records != static_cast<std::size_t>(lines))
        state.SkipWithError("not every generated line was read");
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(lines) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadDayFile)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The table rows of `count` generated records, once per iteration.
void measureRowsOfRecords(benchmark::State &state, int count) {
    const std::vector<HistoryRecord> records =
        CHistoryParser::ParseDayLog(bench::GenerateDayLog(count), dayFiles().root());
    for (auto _ : state) {
        std::size_t rows = 0;
        for (const HistoryRecord &record : records)
            rows += CEventCatalogue::RowsOfRecord(record, kFilterMask, true).size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["records_per_second"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RowsOfRecords(benchmark::State &state) {
    measureRowsOfRecords(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RowsOfRecords)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same rows with an application object and the language's pack loaded (0 English: no pack;
// 1 Russian: res_russ.qm beside the benchmark): the pack's texts must cost no more than a quarter
// over the English ones.
void BM_RowsOfRecordsInLanguage(benchmark::State &state) {
    static int argc = 1;
    static char name[] = "history_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const int count = static_cast<int>(state.range(0));
    const int language = static_cast<int>(state.range(1));
    const bool packLoaded = LoadLanguagePack(language, QCoreApplication::applicationDirPath());
    if (language != InterfaceLanguage::English && !packLoaded) {
        state.SkipWithError("no language pack beside the benchmark");
        return;
    }
    measureRowsOfRecords(state, count);
    LoadLanguagePack(InterfaceLanguage::English, QString());
}
BENCHMARK(BM_RowsOfRecordsInLanguage)
    ->Args({100000, InterfaceLanguage::English})
    ->Args({100000, InterfaceLanguage::Russian})
    ->Unit(benchmark::kMillisecond);

// The rows of a day written as history show prints them (every class, coordinates).
void BM_WriteRows(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    const HistoryDay day =
        CHistoryParser::ParseDay(bench::GenerateDayLog(count, kLateEvery), dayFiles().root());
    HistoryRowOptions options;
    options.filter = kFilterMask;
    options.withCoordinates = true;
    const CHistoryRowWriter writer(options);
    for (auto _ : state) {
        std::size_t bytes = 0;
        writer.WriteDay(day, [&](std::string_view block) {
            bytes += block.size();
            return true;
        });
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["records_per_second"] = benchmark::Counter(
        static_cast<double>(count) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteRows)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::RunBenchmarksWithRatios(
        argc, argv,
        {{"catalogue rows under the Russian pack / under English", "BM_RowsOfRecordsInLanguage/100000/1",
          "BM_RowsOfRecordsInLanguage/100000/0", 1.25}});
}
