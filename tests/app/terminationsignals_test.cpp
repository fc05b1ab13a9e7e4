// SIGTERM and SIGINT reach the event loop as calls, in order; without the object they keep their
// default action.

#include "app/terminationsignals.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <vector>

using namespace kr3950;

namespace {

void processEventsUntil(const std::vector<int> &received, std::size_t count) {
    QDeadlineTimer deadline(5000);
    while (received.size() < count && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

TEST(TerminationSignals, EachSignalIsDeliveredFromTheEventLoopNotFromTheHandler) {
    std::vector<int> received;
    {
        const TerminationSignals termination(
            [&received](int signalNumber) { received.push_back(signalNumber); });
        ASSERT_TRUE(termination.installed());
        ASSERT_EQ(std::raise(SIGTERM), 0);
        ASSERT_EQ(std::raise(SIGINT), 0);
        // Nothing runs inside the handler: the calls wait for the event loop.
        EXPECT_TRUE(received.empty());
        processEventsUntil(received, 2);
        EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT}));
    }
    // The object gone, the default actions are back.
    struct sigaction action {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}
