#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include <sys/resource.h>

namespace kr3950::test {

// Makes every write of this process past `limitBytes` of a file fail with EFBIG, as a full disk
// fails it with ENOSPC: RLIMIT_FSIZE lowered and SIGXFSZ ignored. Async-signal-safe, for a child
// between fork and exec.
void LimitFileSizeOfThisProcess(long long limitBytes);

// Runs `body` in a forked child under LimitFileSizeOfThisProcess and answers its answer (0..255),
// or -1 when the child did not end normally (a child still running after a minute is ended).
int ExitCodeUnderFileSizeLimit(long long limitBytes, const std::function<int()> &body);

// Lowers this process's own file size limit (the soft limit, which can be raised again) with
// SIGXFSZ ignored for the life of the object, and then restores both: for a window test, whose
// process cannot fork (the raster engine waits on pool threads a child does not have).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(long long limitBytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit &) = delete;
    ScopedFileSizeLimit &operator=(const ScopedFileSizeLimit &) = delete;

private:
    rlimit previousLimit_{};
    void (*previousHandler_)(int) = nullptr;
};

// The names of every entry of the folder, hidden ones included, sorted.
QStringList FolderEntries(const QString &folder);

} // namespace kr3950::test
