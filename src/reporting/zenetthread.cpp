/*
 * Runs network reporting on a thread of its own. Each tick it waits one configured "second", polls
 * the instrument into the shared state and, when reporting is on, picks an alarm or timer send and
 * passes the dose rate and a position to the reporting library. Start takes the device name and
 * spawns threadMain, which binds the libraries, runs the loop until Stop sets stop_ and wakes the
 * wait, then unbinds them. Every triggered send, failed initialisation included, goes to the
 * optional observer, which the thread calls without a lock.
 */
#include "reporting/zenetthread.h"

#include "app/appconfig.h"
#include "online/instrumentmode.h"
#include "reporting/reportinglibraries.h"
#include "reporting/reportposition.h"

#include <array>
#include <cstring>

namespace kr3950 {

namespace {

using Clock = std::chrono::steady_clock;

// The device name the service knows the instrument by: "KR_Pager#" and the instrument number.
constexpr const char *kDeviceNamePrefix = "KR_Pager#";
// The fifth text of every measurement.
constexpr const char *kMeasurementExtra = "0/0";

bool isAlarm(int modeCode) {
    return modeCode == static_cast<int>(InstrumentMode::Alarm);
}

// An alarm code in any one of the three mode fields counts as an alarm.
bool recordShowsAlarm(const OnlineRecord &record) {
    return isAlarm(record.gammaMode) || isAlarm(record.modeWord32) || isAlarm(record.modeWord44);
}

} // namespace

CZENETThr::CZENETThr(const AppConfig &config, ReportingLibraries &libraries, OnlineReader reader,
                     OnlineState &state, ReportingTiming timing)
    : config_(config), libraries_(libraries), reader_(std::move(reader)), state_(state), timing_(timing) {}

CZENETThr::~CZENETThr() {
    Stop();
}

// A thread that ended by itself is still joinable, so it is joined before thread_ is replaced.
// Assigning to a joinable std::thread would call std::terminate.
bool CZENETThr::Start() {
    if (running_)
        return false;
    if (thread_.joinable())
        thread_.join();
    stop_ = false;
    bindFailed_ = false;
    polls_ = 0;
    // The instrument's number is taken now: the settings reader may rewrite it on the UI thread
    // while this thread runs.
    deviceName_ = QLatin1String(kDeviceNamePrefix) + config_.instrumentId;
    running_ = true;
    thread_ = std::thread(&CZENETThr::threadMain, this);
    return true;
}

// stop_ is set under waitMutex_ so the waiting thread cannot test the predicate, miss the notify
// and then sleep on until its step ends. stop_ stays true until the next Start.
void CZENETThr::Stop() {
    {
        const std::lock_guard lock(waitMutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// running_ is cleared only after the unbind, so IsRunning stays true until the libraries are
// released. If the bind fails, the loop never runs and only bindFailed_ records it.
void CZENETThr::threadMain() {
    if (libraries_.BindReportingLibraries(config_)) {
        runLoop();
    } else {
        bindFailed_ = true;
    }
    libraries_.UnbindReportingLibraries();
    running_ = false;
}

// Waits until `due` or a stop request, in steps of at most one wait step; false on a stop request.
bool CZENETThr::waitUntil(Clock::time_point due) {
    std::unique_lock lock(waitMutex_);
    // Each wait is cut into slices of at most waitStep, and the predicate ends it early on stop_.
    // With a 1000 ms second and a 100 ms step, one idle tick takes about ten waits.
    while (!stop_ && Clock::now() < due) {
        const Clock::time_point stepEnd = Clock::now() + timing_.waitStep;
        wake_.wait_until(lock, std::min(due, stepEnd), [this] { return stop_.load(); });
    }
    return !stop_;
}

void CZENETThr::runLoop() {
    Clock::time_point lastPoll = Clock::now();
    Clock::time_point lastSend = lastPoll;
    bool alarmSent = false;
    // Each tick is timed from the start of the previous poll, so a slow poll shortens the next
    // wait instead of lengthening the period.
    while (waitUntil(lastPoll + timing_.second)) {
        lastPoll = Clock::now();
        pollInstrument();
        if (config_.useZenet == 0)
            continue;
        const OnlineRecord record = state_.Record();
        SendTrigger trigger = SendTrigger::Timer;
        // alarmSent is set after every successful send, timer sends too. It is cleared here on any
        // tick whose record shows no alarm, so an alarm sends as Alarm only if it is seen after
        // such a tick.
        if (config_.zenetSendOnAlarm != 0 && !recordShowsAlarm(record))
            alarmSent = false;
        if (!shouldSend(record, lastSend, alarmSent, trigger))
            continue;
        if (send(trigger, record)) {
            // Timed from the tick, not from the end of the send: otherwise the send's own duration
            // would push every timer send one tick past its interval.
            lastSend = lastPoll;
            alarmSent = true;
        }
    }
}

void CZENETThr::pollInstrument() {
    if (!state_.readOnline)
        return;
    OnlineRecord filled{};
    // Fill's nonzero answer sets the connection flag. polls_ counts every attempt, failed reads
    // included.
    state_.connected = state_.Fill(reader_, filled) != 0;
    ++polls_;
}

bool CZENETThr::shouldSend(const OnlineRecord &record, Clock::time_point lastSend, bool alarmSent,
                           SendTrigger &trigger) const {
    // Alarm wins over timer when both are due. For the timer: with an interval of 60 and a 1000 ms
    // second, a send is due 60 s after the last successful send's tick.
    if (config_.zenetSendOnAlarm != 0 && recordShowsAlarm(record) && !alarmSent) {
        trigger = SendTrigger::Alarm;
        return true;
    }
    if (config_.zenetSendOnTimer != 0 && Clock::now() >= lastSend + timing_.second * config_.zenetInterval) {
        trigger = SendTrigger::Timer;
        return true;
    }
    return false;
}

bool CZENETThr::send(SendTrigger trigger, const OnlineRecord &record) {
    SendEvent event;
    event.trigger = trigger;
    // A failed initialisation returns false, so lastSend and alarmSent stay as they were and the
    // next tick tries again.
    if (!ensureInitialised()) {
        event.initFailed = true;
        if (observer_)
            observer_(event);
        return false;
    }
    position(record, event.latitude, event.longitude);
    event.doseRate = ReportDoseRate(record.gammaDoseRate);
    std::array<char, kZENETAnswerCapacity> answer{};
    libraries_.SendZENETMeasurement(event.doseRate, event.latitude.toUtf8().constData(),
                                    event.longitude.toUtf8().constData(), kMeasurementExtra, answer.data(),
                                    kZENETAnswerCapacity);
    // A terminator is forced in the last byte in case the library filled the whole buffer, which
    // keeps strlen inside the array.
    answer.back() = '\0';
    event.answer = QString::fromUtf8(answer.data(), static_cast<qsizetype>(std::strlen(answer.data())));
    if (observer_)
        observer_(event);
    return true;
}

// Initialisation happens on the first send and is skipped while the library reports itself
// initialised. The interval is passed as the configured number of seconds.
bool CZENETThr::ensureInitialised() {
    if (libraries_.IsZENETLibraryInit() != 0)
        return true;
    return libraries_.InitZENETLibrary(
               config_.zenetAddress.toUtf8().constData(), deviceName_.toUtf8().constData(),
               config_.zenetPassword.toUtf8().constData(), static_cast<int32_t>(config_.zenetInterval)) != 0;
}

void CZENETThr::position(const OnlineRecord &record, QString &latitude, QString &longitude) {
    ReportPosition texts;
    // With an external GPS, a fix from GetGPSLongLatt also updates the shared state's position. If
    // the function is missing or answers zero, both texts become "N/A". Without an external GPS,
    // the record's coordinates are used.
    if (config_.gpsExternal != 0) {
        double receiverLongitude = 0;
        double receiverLatitude = 0;
        std::optional<std::pair<double, double>> fix;
        if (libraries_.GetGPSLongLatt != nullptr &&
            libraries_.GetGPSLongLatt(&receiverLongitude, &receiverLatitude) != 0) {
            state_.SetPosition(receiverLatitude, receiverLongitude);
            fix = std::make_pair(receiverLatitude, receiverLongitude);
        }
        texts = ReceiverPosition(fix);
    } else {
        texts = RecordPosition(record.latitude, record.longitude);
    }
    latitude = texts.latitude;
    longitude = texts.longitude;
}

} // namespace kr3950
