#include "app/poolthreads.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

using namespace kr3950;

namespace {

qsizetype threadsOfTheProcess() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// Work still running on the pool is finished and the pool's threads are ended, not left idle for
// the pool's expiry time (half a minute). A thread's last steps after it was ended may still be
// under way on a busy machine when the call returns; they take no longer than a moment.
TEST(PoolThreads, FinishWaitsForTheWorkAndEndsTheThreads) {
    const qsizetype before = threadsOfTheProcess();
    QThreadPool &pool = *QThreadPool::globalInstance();
    ASSERT_GE(pool.maxThreadCount(), 1);
    QSemaphore started;
    QAtomicInt finished = 0;
    const int tasks = pool.maxThreadCount();
    for (int i = 0; i < tasks; ++i) {
        pool.start([&] {
            started.release();
            QThread::msleep(50);
            finished.fetchAndAddRelaxed(1);
        });
    }
    started.acquire(tasks);
    ASSERT_GT(threadsOfTheProcess(), before);

    FinishPoolThreads();
    EXPECT_EQ(finished.loadRelaxed(), tasks);
    EXPECT_EQ(pool.activeThreadCount(), 0);
    const QDeadlineTimer moment(1000);
    while (threadsOfTheProcess() != before && !moment.hasExpired())
        QThread::msleep(1);
    EXPECT_EQ(threadsOfTheProcess(), before);
}

} // namespace
