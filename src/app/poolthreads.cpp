#include "app/poolthreads.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kr3950 {

namespace {

constexpr int kWaitMs = 5000;

// Qt names the pool's threads so; the kernel keeps the first 15 bytes of a name, all of this one.
constexpr char kPoolThreadName[] = "Thread (pooled)";

// The number of threads of the process (field 20 of /proc/self/stat, the 18th after the name in
// parentheses); 0 when it cannot be read.
long threadsOfTheProcess() {
    std::FILE *file = std::fopen("/proc/self/stat", "r");
    if (file == nullptr)
        return 0;
    char text[1024] = {};
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    const char *field = std::strrchr(text, ')');
    for (int skipped = 0; field != nullptr && field < text + length && skipped < 18; ++skipped)
        field = std::strchr(field + 1, ' ');
    return field != nullptr ? std::strtol(field + 1, nullptr, 10) : 0;
}

// A pool thread still in the process, or a thread that is leaving it: its name can no longer be
// read while the kernel takes it down.
bool poolThreadLeft() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/comm")));
        const QByteArray name = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
        if (name.isEmpty() || name == kPoolThreadName)
            return true;
    }
    return false;
}

} // namespace

void FinishPoolThreads() {
    // A process with no thread but this one has no pool thread to end (most kr3950ctl commands).
    if (threadsOfTheProcess() == 1)
        return;
    // Waits for the running work, then ends and removes every thread of the pool.
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(kWaitMs);
    while (poolThreadLeft() && !deadline.hasExpired())
        QThread::msleep(1);
}

} // namespace kr3950
