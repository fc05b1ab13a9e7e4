// The program file check of a software update on a file at the size limit (32,000,000 bytes):
// with the marker at the last position, and made of the marker's first 155 bytes repeated, the
// input that makes a naive search compare 155 bytes at every position. Target: under 100 ms each.
#include "maintenance/programfilecheck.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

QString writeProgramFile(const QTemporaryDir &folder, const QByteArray &content) {
    const QString path = folder.filePath(QStringLiteral("program"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return path;
}

void runCheck(benchmark::State &state, const QByteArray &content, ProgramFileVerdict expected) {
    QTemporaryDir folder;
    const QString path = writeProgramFile(folder, content);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the program file");
        return;
    }
    for (auto _ : state) {
        const ProgramFileVerdict verdict = CheckProgramFile(path);
        if (verdict != expected) {
            state.SkipWithError("wrong verdict");
            return;
        }
        benchmark::DoNotOptimize(verdict);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * content.size());
}

void BM_ProgramFileCheckMarkerLast(benchmark::State &state) {
    const QByteArray marker = SoftwareUpdateMarker();
    QByteArray content(kMaxProgramFileSize, 'x');
    content.replace(content.size() - marker.size(), marker.size(), marker);
    runCheck(state, content, ProgramFileVerdict::Accepted);
}

void BM_ProgramFileCheckNearMisses(benchmark::State &state) {
    const QByteArray prefix = SoftwareUpdateMarker().chopped(1);
    QByteArray content = prefix.repeated(kMaxProgramFileSize / prefix.size() + 1);
    content.truncate(kMaxProgramFileSize);
    runCheck(state, content, ProgramFileVerdict::NoMarker);
}

} // namespace

BENCHMARK(BM_ProgramFileCheckMarkerLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramFileCheckNearMisses)->Unit(benchmark::kMillisecond);
