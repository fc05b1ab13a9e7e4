#include "app/instancelock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kr3950 {

namespace {

constexpr char kSharedTemporaryFolder[] = "/tmp";
constexpr mode_t kLockFileMode = 0600;

bool IsAbsoluteFolder(const char *path) {
    struct stat status {};
    return path != nullptr && path[0] == '/' && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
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

bool InstanceLock::Acquire(int operation) {
    if (IsHeld())
        return true;
    // Read-only is enough for flock(); O_NOFOLLOW keeps a planted link in /tmp from being followed.
    const int descriptor = open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kLockFileMode);
    if (descriptor < 0)
        return false;
    int result;
    do {
        result = flock(descriptor, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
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
