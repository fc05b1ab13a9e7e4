#include "maintenance/programfilecheck.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <functional>

namespace kr3950 {

namespace {

// The four identifiers, kept apart so that the marker never stands whole in this library.
constexpr const char *kMarkerParts[] = {
    "9D178B59-2296-49ac-BB5F-F72212A24204",
    "4192BB64-AF75-4ac2-B5E6-944545494C4D",
    "387130F8-4488-47ff-A389-8323C3215CFA",
    "6A31C6F8-5021-48f9-A06A-E2819751F4AA",
};

} // namespace

QByteArray SoftwareUpdateMarker() {
    QByteArray marker;
    for (const char *part : kMarkerParts) {
        if (!marker.isEmpty())
            marker += ' ';
        marker += '{';
        marker += part;
        marker += '}';
    }
    marker += '\0';
    return marker;
}

bool ContainsSoftwareUpdateMarker(const char *data, std::size_t size) {
    static const QByteArray marker = SoftwareUpdateMarker();
    static const std::boyer_moore_horspool_searcher searcher(marker.cbegin(), marker.cend());
    // The marker's last byte, the terminating zero, stands nowhere else in it: every comparison
    // that gets past that byte ends with a shift of the marker's whole length, so the search stays
    // linear, also over a file of near-misses, and skips most bytes of an ordinary program.
    if (size < std::size_t(marker.size()))
        return false;
    const char *end = data + size;
    return std::search(data, end, searcher) != end;
}

ProgramFileVerdict CheckProgramFile(const QString &path) {
    // Only a regular file: a device or a pipe could be read without end.
    if (!QFileInfo(path).isFile())
        return ProgramFileVerdict::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ProgramFileVerdict::Missing;
    if (file.size() > kMaxProgramFileSize)
        return ProgramFileVerdict::TooLarge;
    // The file is searched in blocks through one buffer that stays in the processor's cache; each
    // block is searched together with the bytes before it that a marker across the border needs.
    const qsizetype overlap = SoftwareUpdateMarker().size() - 1;
    constexpr qsizetype kBlock = 1 << 20;
    QByteArray buffer(overlap + kBlock, Qt::Uninitialized);
    qint64 total = 0;
    qsizetype kept = 0;
    bool found = false;
    for (;;) {
        const qint64 count = file.read(buffer.data() + kept, kBlock);
        if (count < 0)
            return ProgramFileVerdict::Missing;
        if (count == 0)
            break;
        total += count;
        // A file that grew between the size check and the read is still held to the limit.
        if (total > kMaxProgramFileSize)
            return ProgramFileVerdict::TooLarge;
        const qsizetype filled = kept + qsizetype(count);
        found = found || ContainsSoftwareUpdateMarker(buffer.constData(), std::size_t(filled));
        kept = std::min(filled, overlap);
        std::memmove(buffer.data(), buffer.constData() + filled - kept, std::size_t(kept));
    }
    return found ? ProgramFileVerdict::Accepted : ProgramFileVerdict::NoMarker;
}

} // namespace kr3950
