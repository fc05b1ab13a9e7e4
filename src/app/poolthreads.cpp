#include "app/poolthreads.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

namespace kr3950 {

namespace {

constexpr int kWaitMs = 5000;

// Qt names the pool's threads so; the kernel keeps the first 15 bytes of a name, all of this one.
constexpr char kPoolThreadName[] = "Thread (pooled)";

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
    // Waits for the running work, then ends and removes every thread of the pool.
    QThreadPool::globalInstance()->waitForDone();
    const QDeadlineTimer deadline(kWaitMs);
    while (poolThreadLeft() && !deadline.hasExpired())
        QThread::msleep(1);
}

} // namespace kr3950
