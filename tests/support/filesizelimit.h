#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kr3950::test {

// Makes every write of this process past `limitBytes` of a file fail with EFBIG, as a full disk
// fails it with ENOSPC: RLIMIT_FSIZE lowered and SIGXFSZ ignored. Async-signal-safe, for a child
// between fork and exec.
void LimitFileSizeOfThisProcess(long long limitBytes);

// Runs `body` in a forked child under LimitFileSizeOfThisProcess and answers its answer (0..255),
// or -1 when the child did not end normally.
int ExitCodeUnderFileSizeLimit(long long limitBytes, const std::function<int()> &body);

// The names of every entry of the folder, hidden ones included, sorted.
QStringList FolderEntries(const QString &folder);

} // namespace kr3950::test
