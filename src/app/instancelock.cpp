/*
 * Takes a per-user exclusive flock() on a lock file so that one copy runs at a time. Acquire opens
 * the file through OpenOwnLockFile, which turns away links, folders, other non-regular files and
 * files of other owners and records why in problem_, and then locks it. descriptor_ stays open
 * while the lock is held, and Release or the destructor closes it. problem_ is cleared at each
 * attempt, so it describes only the latest one.
 */
#include "app/instancelock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kr3950 {

namespace {

constexpr char kSharedTemporaryFolder[] = "/tmp";
constexpr mode_t kLockFileMode = 0600;

// Why a lock path cannot serve; diagnostics for the message that names the path.
constexpr char kProblemLink[] = "a symbolic link is in its place";
constexpr char kProblemFolder[] = "a folder is in its place";
constexpr char kProblemNotAFile[] = "it is not a regular file";
constexpr char kProblemForeignOwner[] = "it belongs to another user";

// False for a null, relative or non-folder value, so an unset or malformed variable falls back to
// /tmp.
bool IsAbsoluteFolder(const char *path) {
    struct stat status {};
    return path != nullptr && path[0] == '/' && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

std::string OpenProblem(int error) {
    switch (error) {
    // ELOOP is what open reports for a symbolic link under O_NOFOLLOW, and EISDIR for a folder at
    // the path.
    case ELOOP:
        return kProblemLink;
    case EISDIR:
        return kProblemFolder;
    default:
        return std::strerror(error);
    }
}

} // namespace

std::string InstanceLock::LockFilePath() {
    const char *runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (IsAbsoluteFolder(runtimeFolder))
        return std::string(runtimeFolder) + '/' + kInstanceLockName;
    return std::string(kSharedTemporaryFolder) + '/' + kInstanceLockName + '-' + std::to_string(getuid());
}

InstanceLock::InstanceLock(std::string path) : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    Release();
}

bool InstanceLock::TryAcquire() {
    return Acquire(LOCK_EX | LOCK_NB);
}

bool InstanceLock::AcquireBlocking() {
    return Acquire(LOCK_EX);
}

int InstanceLock::OpenOwnLockFile() {
    // Read-only is enough for flock(). O_NOFOLLOW: a link planted in /tmp is never followed;
    // O_NONBLOCK: a FIFO planted there must not hold the open up.
    const int descriptor =
        open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, kLockFileMode);
    if (descriptor < 0) {
        problem_ = OpenProblem(errno);
        return -1;
    }
    struct stat status {};
    // The open accepts an existing file of any kind or owner, so type and owner are checked on the
    // opened descriptor itself, the very file that would be locked.
    if (fstat(descriptor, &status) != 0)
        problem_ = std::strerror(errno);
    else if (S_ISDIR(status.st_mode))
        problem_ = kProblemFolder;
    else if (!S_ISREG(status.st_mode))
        problem_ = kProblemNotAFile;
    else if (status.st_uid != geteuid())
        problem_ = kProblemForeignOwner;
    if (!problem_.empty()) {
        close(descriptor);
        return -1;
    }
    return descriptor;
}

bool InstanceLock::Acquire(int operation) {
    problem_.clear();
    if (IsHeld())
        return true;
    const int descriptor = OpenOwnLockFile();
    if (descriptor < 0)
        return false;
    int result;
    // A signal during a blocking wait makes flock fail with EINTR, and the wait is simply retried.
    do {
        result = flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // EWOULDBLOCK from the non-blocking attempt means another holder, not an unusable file, so
        // problem_ stays empty and unusable() reads false.
        if (errno != EWOULDBLOCK)
            problem_ = std::strerror(errno);
        close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    return true;
}

void InstanceLock::Release() {
    if (!IsHeld())
        return;
    close(descriptor_); // closing the only descriptor of the open file ends its lock
    descriptor_ = -1;
}

} // namespace kr3950
