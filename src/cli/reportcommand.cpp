/*
 * Runs the reporting thread CZENETThr for the given number of seconds while the command's own
 * thread prints what it sends. The send observer runs on the reporting thread and only queues
 * events into SendLog under its mutex; the loop here wakes every 50 ms to print the queue, and
 * prints once more after Stop so events from the last moments still show. At the end it reports a
 * failure to load the reporting library, or the poll count and whether the shared OnlineState
 * shows a connection.
 */
#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "reporting/reportinglibraries.h"
#include "reporting/zenetthread.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace kr3950::cli {

namespace {

constexpr std::chrono::milliseconds kPrintPeriod{50};

// Send events of the reporting thread, printed by the command's own thread.
class SendLog {
public:
    // Called on the reporting thread through the send observer.
    void Add(const SendEvent &event) {
        const std::lock_guard lock(mutex_);
        pending_.push_back(event);
    }

    void Print(CtlContext &context) {
        std::vector<SendEvent> events;
        {
            const std::lock_guard lock(mutex_);
            // Swapping under the lock lets printing run without holding the mutex, so the
            // reporting thread can keep adding meanwhile.
            events.swap(pending_);
        }
        for (const SendEvent &event : events) {
            const char *trigger = event.trigger == SendTrigger::Alarm ? "alarm" : "timer";
            // A refused initialisation goes to the error stream and prints no send line.
            if (event.initFailed) {
                context.err << "kr3950ctl: the reporting service refused to initialise (" << trigger << ")\n";
                continue;
            }
            context.out << "send\t" << event.doseRate << '\t' << event.latitude << '\t' << event.longitude
                        << '\t' << trigger << '\n';
        }
        context.out.flush();
        context.err.flush();
    }

private:
    std::mutex mutex_;
    std::vector<SendEvent> pending_;
};

} // namespace

// kr3950ctl report --seconds S: the reporting thread with the ini file's settings for S seconds.
int RunReportCommand(CtlContext &context, QStringList arguments) {
    QString error;
    const std::optional<QString> secondsText = TakeOption(arguments, QStringLiteral("--seconds"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("unexpected argument: ") + arguments.first());
    bool isNumber = false;
    // Without --seconds isNumber stays false, so a missing value, 0 or abc all give the usage
    // error.
    const int seconds = secondsText ? secondsText->toInt(&isNumber) : 0;
    if (!isNumber || seconds < 1)
        return UsageError(context, QStringLiteral("report takes --seconds S, a whole number of at least 1"));
    // The device name carries the instrument's number from its settings, as in the program.
    ReadConnectedSettings(context);

    OnlineState state;
    SendLog log;
    CZENETThr thread(context.config, ReportingLibraries::Instance(),
                     LibraryOnlineReader(context.library, context.config.instrumentRoot), state);
    thread.SetSendObserver([&log](const SendEvent &event) { log.Add(event); });
    thread.Start();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The loop also ends when the thread stops by itself before the time is up.
    while (std::chrono::steady_clock::now() < end && thread.IsRunning()) {
        std::this_thread::sleep_for(kPrintPeriod);
        log.Print(context);
    }
    thread.Stop();
    // Drains events queued between the last print and Stop.
    log.Print(context);
    if (thread.BindFailed()) {
        context.err << "kr3950ctl: cannot load " << ZENET_LIBRARY_NAME << '\n';
        return kExitError;
    }
    context.out << "polls\t" << thread.PollCount() << "\tconnected\t" << (state.connected ? 1 : 0) << '\n';
    return kExitOk;
}

} // namespace kr3950::cli
