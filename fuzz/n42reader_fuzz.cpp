// Feeds arbitrary bytes to the N42.42 reader as the content of an in-memory file, and reads the
// same file with the reference reader that rewinds the XML stream for every search: the answers
// and the records must be the same.

#include "n42rewindingreader.h"

#include "spectrum/n42reader.h"
#include "spectrum/spectrumdump.h"
#include "spectrum/spectrumrecord.h"

#include <QDateTime>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    const int fd = memfd_create("n42", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    kr3950::SpectrumRecord record;
    kr3950::SpectrumRecord reference;
    const bool read = kr3950::ReadN42Spectrum(path, record);
    const bool referenceRead = kr3950::test::ReadN42SpectrumByRewinding(path, reference);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    close(fd);
    // A start time left at the time of reading may differ by the second the two reads straddle.
    for (kr3950::SpectrumRecord *r : {&record, &reference}) {
        if (r->startTime >= before && r->startTime <= after)
            r->startTime = -1;
    }
    if (read != referenceRead || kr3950::DumpSpectrumRecord(record) != kr3950::DumpSpectrumRecord(reference))
        std::abort();
    return 0;
}
