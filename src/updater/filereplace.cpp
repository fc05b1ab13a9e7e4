#include "updater/filereplace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kr3950::updater {

namespace {

constexpr std::size_t kCopyBufferSize = 64 * 1024;
constexpr char kTemporaryNamePattern[] = "tmpXXXXXX";
// The permission bits a copy takes over; set-id bits from a pack are not carried onto the program.
constexpr mode_t kCopiedModeBits = 0777;

CopyResult Failure(const std::string &step, bool worthRetrying = true) {
    return CopyResult{false, worthRetrying, step + ": " + std::strerror(errno)};
}

// Closes the descriptor on every path out of ReplaceFile.
class Descriptor {
public:
    explicit Descriptor(int value) : value_(value) {}
    ~Descriptor() {
        if (value_ >= 0)
            close(value_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return value_; }
    // Closes now, answering whether the data was accepted.
    bool Close() {
        const int value = value_;
        value_ = -1;
        return close(value) == 0;
    }

private:
    int value_;
};

bool WriteAll(int descriptor, const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool CopyContents(int from, int to) {
    std::vector<char> buffer(kCopyBufferSize);
    for (;;) {
        const ssize_t count = read(from, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(count)))
            return false;
    }
}

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Fills the temporary file and closes it; the caller removes the file when this fails.
CopyResult WriteCopy(int source, mode_t mode, Descriptor &temporary) {
    if (!CopyContents(source, temporary.get()))
        return Failure("copying the contents");
    if (fchmod(temporary.get(), mode & kCopiedModeBits) != 0)
        return Failure("setting the permissions");
    if (fsync(temporary.get()) != 0)
        return Failure("flushing the copy");
    if (!temporary.Close())
        return Failure("closing the copy");
    return CopyResult{true, true, {}};
}

} // namespace

CopyResult ReplaceFile(const std::string &source, const std::string &target) {
    struct stat targetStatus {};
    if (stat(target.c_str(), &targetStatus) != 0 && errno != ENOENT)
        return Failure("reading the target's attributes");

    // O_NONBLOCK: a FIFO in the pack must not hold the copy up; it is refused below.
    Descriptor sourceFile(open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (sourceFile.get() < 0)
        return Failure("opening the source");
    struct stat sourceStatus {};
    if (fstat(sourceFile.get(), &sourceStatus) != 0)
        return Failure("reading the source's attributes");
    if (!S_ISREG(sourceStatus.st_mode))
        return CopyResult{false, false, "the source is not a regular file"};

    std::string temporaryPath = FolderOf(target) + kTemporaryNamePattern;
    Descriptor temporary(mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (temporary.get() < 0)
        return Failure("creating a temporary file beside the target");

    CopyResult result = WriteCopy(sourceFile.get(), sourceStatus.st_mode, temporary);
    if (result.copied && rename(temporaryPath.c_str(), target.c_str()) != 0)
        result = Failure("renaming the copy over the target");
    if (!result.copied)
        unlink(temporaryPath.c_str());
    return result;
}

CopyResult ReplaceFileWithRetries(const std::string &source, const std::string &target) {
    CopyResult result;
    for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
        result = ReplaceFile(source, target);
        if (result.copied || !result.worthRetrying)
            break;
        if (attempt < kMaxCopyAttempts)
            std::this_thread::sleep_for(kCopyRetryPause);
    }
    return result;
}

} // namespace kr3950::updater
