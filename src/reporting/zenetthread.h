#pragma once

#include "online/onlinestate.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace kr3950 {

class AppConfig;
class ReportingLibraries;

enum class SendTrigger { Alarm, Timer };

// One triggered send of the reporting thread, as it happened.
struct SendEvent {
    SendTrigger trigger = SendTrigger::Timer;
    // The reporting library refused to initialise: nothing was sent, the next tick tries again.
    bool initFailed = false;
    int32_t doseRate = 0; // hundredths of a µSv/h
    QString latitude;
    QString longitude;
    QString answer; // what the library wrote into its answer buffer
};

// The thread's clock: the length of its "second" (poll period and unit of the send interval) and
// of one wait while nothing is due. Tests shorten both.
struct ReportingTiming {
    std::chrono::milliseconds second{1000};
    std::chrono::milliseconds waitStep{100};
};

// The reporting thread: once a second it reads the instrument's live data into the shared record
// and keeps the connection flag, and, when network reporting is on, sends the dose rate with a
// position when an alarm begins and on a timer. It reads the configuration without a lock, so the
// configuration must not change while the thread runs.
class CZENETThr {
public:
    using SendObserver = std::function<void(const SendEvent &)>;

    CZENETThr(const AppConfig &config, ReportingLibraries &libraries, OnlineReader reader, OnlineState &state,
              ReportingTiming timing = {});
    ~CZENETThr();
    CZENETThr(const CZENETThr &) = delete;
    CZENETThr &operator=(const CZENETThr &) = delete;

    // Called on the thread after every triggered send; set before Start.
    void SetSendObserver(SendObserver observer) { observer_ = std::move(observer); }

    // Starts the thread; false when one is still running. The thread binds the libraries first and
    // ends at once when that fails.
    bool Start();
    // Asks the thread to end and waits for it; harmless when none runs.
    void Stop();

    bool IsRunning() const { return running_; }
    bool BindFailed() const { return bindFailed_; }
    // Reads of on-line data made since the start.
    unsigned PollCount() const { return polls_; }

private:
    void threadMain();
    void runLoop();
    bool waitUntil(std::chrono::steady_clock::time_point due);
    void pollInstrument();
    bool shouldSend(const OnlineRecord &record, std::chrono::steady_clock::time_point lastSend,
                    bool alarmSent, SendTrigger &trigger) const;
    bool send(SendTrigger trigger, const OnlineRecord &record);
    bool ensureInitialised();
    void position(const OnlineRecord &record, QString &latitude, QString &longitude);

    const AppConfig &config_;
    ReportingLibraries &libraries_;
    OnlineReader reader_;
    OnlineState &state_;
    ReportingTiming timing_;
    SendObserver observer_;
    QString deviceName_; // "KR_Pager#" and the instrument's number, taken at Start

    std::thread thread_;
    std::mutex waitMutex_;
    std::condition_variable wake_;
    std::atomic<bool> stop_{true};
    std::atomic<bool> running_{false};
    std::atomic<bool> bindFailed_{false};
    std::atomic<unsigned> polls_{0};
};

} // namespace kr3950
