/*
 * Copies one file of an update pack over a program file so that the target is never seen half
 * written. ReplaceFile opens and checks the source, then creates a temporary file in the target's
 * folder through InterruptCleanup. It chooses the permission bits with CopyMode and lets WriteCopy
 * fill, sync and close the file. It then either commits the file by rename or discards it.
 * ReplaceFileWithRetries repeats this while failures look passing, and RemoveLeftoverCopies
 * deletes temporaries, recognized by IsTemporaryName, that a killed run left in a folder.
 */
#include "updater/filereplace.h"

#include "updater/interruptcleanup.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kr3950::updater {

namespace {

constexpr std::size_t kCopyBufferSize = 64 * 1024;
constexpr char kTemporaryNameEnding[] = "XXXXXX";
// Six characters: sizeof also counts the terminating NUL.
constexpr std::size_t kTemporaryNameEndingLength = sizeof kTemporaryNameEnding - 1;
constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kNewProgramMode = 0755;
constexpr mode_t kPermissionBits = 0777; // without set-id and sticky bits
constexpr mode_t kAnyExecuteBit = S_IXUSR | S_IXGRP | S_IXOTH;
// How a file the system can run begins: an ELF binary or a script with its interpreter line.
constexpr std::string_view kElfStart{"\x7f"
                                     "ELF"};
constexpr std::string_view kScriptStart{"#!"};

// Reads errno, so it must be called straight after the failing call, before anything else can
// change errno.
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
        // The member is cleared before closing so the destructor does not close the number a
        // second time, when it could already belong to another file.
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
        // A write that takes no bytes counts as a failure too; retrying it would loop forever.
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
        // A read of 0 is the end of the source, and everything read before it has been written.
        if (count == 0)
            return true;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(count)))
            return false;
    }
}

std::string FolderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    // The folder keeps its slash: "a/b/c" gives "a/b/", and a bare name gives "", so the temporary
    // goes in the current folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool StartsLikeAProgram(int source) {
    char start[4] = {};
    // pread at offset 0 leaves the file position alone, so CopyContents, which later reads the
    // same descriptor in sequence, still starts at the first byte.
    const ssize_t count = pread(source, start, sizeof start, 0);
    if (count <= 0)
        return false;
    const std::string_view read(start, static_cast<std::size_t>(count));
    // A file shorter than four bytes is judged by the bytes it has, so "#!" alone counts.
    return read.starts_with(kElfStart) || read.starts_with(kScriptStart);
}

// The permission bits of the copy; see ReplaceFile.
mode_t CopyMode(int source, mode_t sourceMode, const std::string &target) {
    struct stat targetStatus {};
    // An existing regular target keeps its bits without set-id and sticky bits, plus owner write:
    // 0555 becomes 0755, and so does 04755.
    if (stat(target.c_str(), &targetStatus) == 0 && S_ISREG(targetStatus.st_mode))
        return (targetStatus.st_mode & kPermissionBits) | S_IWUSR;
    // A text file carrying 0777 from a FAT stick gets 0644, because it starts with neither marker.
    if ((sourceMode & kAnyExecuteBit) != 0 && StartsLikeAProgram(source))
        return kNewProgramMode;
    return kNewFileMode;
}

// Fills the temporary file and closes it; the caller removes the file when this fails.
CopyResult WriteCopy(int source, mode_t mode, Descriptor &temporary) {
    if (!CopyContents(source, temporary.get()))
        return Failure("copying the contents");
    // mkostemp creates the file with mode 0600, so without this step every replaced file would be
    // readable by its owner alone.
    if (fchmod(temporary.get(), mode) != 0)
        return Failure("setting the permissions");
    // The data must be on disk before the rename makes it the target; otherwise a crash could
    // leave the target renamed but empty.
    if (fsync(temporary.get()) != 0)
        return Failure("flushing the copy");
    if (!temporary.Close())
        return Failure("closing the copy");
    return CopyResult{true, true, {}};
}

bool IsTemporaryName(std::string_view name) {
    const std::string_view prefix = kTemporaryNamePrefix;
    // Exactly the prefix and six letters or digits: the prefix plus "a1B2c3" matches, but the same
    // name followed by ".bak" does not.
    if (name.size() != prefix.size() + kTemporaryNameEndingLength || !name.starts_with(prefix))
        return false;
    for (const char c : name.substr(prefix.size())) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit)
            return false;
    }
    return true;
}

} // namespace

CopyResult ReplaceFile(const std::string &source, const std::string &target) {
    struct stat targetStatus {};
    // A missing target is fine, since it becomes a new file; any other stat failure ends the
    // attempt.
    if (stat(target.c_str(), &targetStatus) != 0 && errno != ENOENT)
        return Failure("reading the target's attributes");

    // O_NOFOLLOW: a link in the pack could bring any file of the user's into the program folder.
    // O_NONBLOCK: a FIFO in the pack must not hold the copy up; it is refused below.
    Descriptor sourceFile(open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (sourceFile.get() < 0)
        return Failure("opening the source", errno != ELOOP);
    struct stat sourceStatus {};
    if (fstat(sourceFile.get(), &sourceStatus) != 0)
        return Failure("reading the source's attributes");
    // Anything but a regular file, such as a device or a folder, is refused with worthRetrying
    // false.
    if (!S_ISREG(sourceStatus.st_mode))
        return CopyResult{false, false, "the source is not a regular file"};

    // The temporary sits beside the target because rename works only within one file system.
    std::string temporaryPath = FolderOf(target) + kTemporaryNamePrefix + kTemporaryNameEnding;
    Descriptor temporary(InterruptCleanup::CreateTemporary(temporaryPath));
    if (temporary.get() < 0)
        return Failure("creating a temporary file beside the target");

    const mode_t mode = CopyMode(sourceFile.get(), sourceStatus.st_mode, target);
    CopyResult result = WriteCopy(sourceFile.get(), mode, temporary);
    // Commits only after a complete copy; when the rename fails the temporary is still recorded
    // and is discarded below like any other failure.
    if (result.copied && !InterruptCleanup::Commit(temporaryPath, target))
        result = Failure("renaming the copy over the target");
    if (!result.copied)
        InterruptCleanup::Discard(temporaryPath);
    return result;
}

CopyResult ReplaceFileWithRetries(const std::string &source, const std::string &target) {
    CopyResult result;
    for (int attempt = 1; attempt <= kMaxCopyAttempts; ++attempt) {
        result = ReplaceFile(source, target);
        // Stops at the first success or at a failure marked not worth retrying; no pause follows
        // the last attempt, so 10 attempts wait at most 9 seconds in between.
        if (result.copied || !result.worthRetrying)
            break;
        if (attempt < kMaxCopyAttempts)
            std::this_thread::sleep_for(kCopyRetryPause);
    }
    return result;
}

void RemoveLeftoverCopies(const std::string &folder) {
    const int folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or listed is left as it is.
    if (folderDescriptor < 0)
        return;
    DIR *entries = fdopendir(folderDescriptor);
    if (entries == nullptr) {
        // fdopendir did not take the descriptor over, so it is closed here.
        close(folderDescriptor);
        return;
    }
    std::vector<std::string> leftovers;
    // Names are gathered first and removed only after the listing, because removing entries during
    // readdir leaves unspecified which entries the listing still returns.
    while (const dirent *entry = readdir(entries)) {
        struct stat status {};
        // AT_SYMLINK_NOFOLLOW examines a link itself, so a link with such a name is not regular
        // and stays; files of other users stay too.
        if (IsTemporaryName(entry->d_name) &&
            fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == geteuid())
            leftovers.emplace_back(entry->d_name);
    }
    for (const std::string &name : leftovers)
        unlinkat(folderDescriptor, name.c_str(), 0);
    closedir(entries); // closes folderDescriptor too
}

} // namespace kr3950::updater
