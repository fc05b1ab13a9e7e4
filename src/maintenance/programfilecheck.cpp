#include "maintenance/programfilecheck.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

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
    // glibc's memmem is the two-way algorithm for a needle of this length: linear in the worst
    // case, also for a file of near-misses.
    return size >= std::size_t(marker.size()) &&
           ::memmem(data, size, marker.constData(), std::size_t(marker.size())) != nullptr;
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
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ProgramFileVerdict::Missing;
    // A file that grew between the size check and the read is still held to the limit.
    if (content.size() > kMaxProgramFileSize)
        return ProgramFileVerdict::TooLarge;
    return ContainsSoftwareUpdateMarker(content.constData(), std::size_t(content.size()))
               ? ProgramFileVerdict::Accepted
               : ProgramFileVerdict::NoMarker;
}

} // namespace kr3950
