// Feeds arbitrary bytes to the N42.42 reader as the content of an in-memory file.

#include "spectrum/n42reader.h"
#include "spectrum/spectrumrecord.h"

#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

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
    kr3950::SpectrumRecord record;
    kr3950::ReadN42Spectrum(QStringLiteral("/proc/self/fd/%1").arg(fd), record);
    close(fd);
    return 0;
}
