#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

// Qt's raster engine converts images on the threads of the global pool, and those threads are
// detached: a stopped pool thread frees its thread data only after the pool has stopped waiting
// for it. A test program that returns from main right then shows that data to the leak checker
// of the sanitizer build as lost. Stops the pool's threads and waits until they have left the
// process.
inline void FinishQtPoolThreads() {
    QThreadPool::globalInstance()->waitForDone();
    const auto poolThreadLeft = [] {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
                return true;
        }
        return false;
    };
    const QDeadlineTimer deadline(5000);
    while (poolThreadLeft() && !deadline.hasExpired())
        QThread::msleep(1);
}
