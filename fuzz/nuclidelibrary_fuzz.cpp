// Feeds arbitrary bytes to the LIB.XML reader as the content of an in-memory file. A library that
// reads and has no faults is written back; that file must read again without faults and write the
// very same bytes, so nothing the reader took is lost or changed by a save.

#include "maintenance/nuclidelibrary.h"
#include "maintenance/nuclidelibraryreader.h"
#include "maintenance/nuclidelibrarywriter.h"

#include <QFile>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace kr3950;

QString MemoryFile(const char *name, const uint8_t *data, std::size_t size, int &fd) {
    fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        return {};
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(fd, data + written, size - written);
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    int input = -1;
    const QString path = MemoryFile("lib", data, size, input);
    if (path.isEmpty())
        return 0;
    NuclideLibrary library;
    const bool read = ReadNuclideLibrary(path, library).ok;
    close(input);
    if (!read || !library.IsValid())
        return 0;

    int first = -1;
    int second = -1;
    const QString firstPath = MemoryFile("first", nullptr, 0, first);
    const QString secondPath = MemoryFile("second", nullptr, 0, second);
    const QString stamp = QStringLiteral("01.01.2020 00:00:00");
    if (!WriteNuclideLibrary(library, firstPath, stamp))
        std::abort();
    NuclideLibrary again;
    if (!ReadNuclideLibrary(firstPath, again).ok || !again.IsValid())
        std::abort();
    if (!WriteNuclideLibrary(again, secondPath, stamp) || ReadAll(firstPath) != ReadAll(secondPath))
        std::abort();
    close(first);
    close(second);
    return 0;
}
