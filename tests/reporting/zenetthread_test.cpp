/*
 * Checks the reporting thread CZENETThr against the emulator instrument library, which plays a
 * scripted on-line CSV one row per poll, and against a local HTTP server that receives the posts.
 * The fixture points AppConfig at that server, and Script writes the rows. RunFor starts the
 * thread, waits for enough polls and stops it, while a send observer records every SendEvent with
 * the poll count and the time it came at. The tests compare those records, the posted requests and
 * the shared OnlineState, and the last two call the position and dose formatting functions
 * directly.
 */
#include "localhttpserver.h"

#include "app/appconfig.h"
#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "instrument/kr3950library.h"
#include "reporting/reportinglibraries.h"
#include "reporting/reportposition.h"
#include "reporting/zenetthread.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringList>

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

using namespace kr3950;
using kr3950::test::LocalHttpServer;
using kr3950::test::TempInstrument;

namespace {

using namespace std::chrono_literals;

// Every script row gives these thirteen columns in this order; a field may be left empty, as the
// rows without coordinates do.
const char *const kScriptHeader =
    "gammaMode,gammaDoseRate,countRate,gammaError,neutronMode,neutronCountRate,"
    "neutronError,modeWord32,modeWord44,battery,temperature,latitude,longitude\n";
// No alarm here: the tests treat a 10 in gammaMode, modeWord32 or modeWord44 as an alarm, and this
// row's 0.12 dose rate is reported as 12 hundredths.
const char *const kNormalRow = "3,0.12,310,8,3,0.5,40,3,3,87,21,55.7512345,37.6178901\n";

// A fast clock: one "second" of the thread is 40 ms.
constexpr ReportingTiming kFastTiming{40ms, 10ms};

QByteArray rows(const char *row, int count) {
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += row;
    return text;
}

// The emulator instrument with an on-line script, the local service and a thread over both.
class ReportingThreadTest : public testing::Test {
protected:
    // Tests change the send switches and the interval after this runs but before the thread
    // starts; the id and password set here reappear in the posted body.
    void SetUp() override {
        ASSERT_TRUE(library.BindFile(test::EmulatorLibraryPath()));
        ASSERT_TRUE(server.listening());
        config.instrumentRoot = instrument.root();
        config.instrumentId = QStringLiteral("100234");
        config.useZenet = 1;
        config.zenetAddress = server.address();
        config.zenetPassword = QStringLiteral("secret");
        config.zenetInterval = 60;
    }

    // The CSV is written before the control text names it, so the reader never meets a script
    // entry for a file that is not there yet.
    void Script(const QByteArray &rowsText) {
        instrument.WriteFile("online.csv", kScriptHeader + rowsText);
        instrument.SetControl("[online]\nscript=online.csv\n");
    }

    // Runs the thread until it has polled `polls` times (at most a few seconds), then stops it.
    void Observe() {
        // Runs on the reporting thread, hence the mutex; the poll count taken here tells which
        // tick a send belonged to.
        thread.SetSendObserver([this](const SendEvent &event) {
            const std::lock_guard lock(eventsMutex);
            events.push_back(event);
            sendPolls.push_back(thread.PollCount());
            sendTimes.push_back(std::chrono::steady_clock::now());
        });
    }

    std::size_t EventCount() {
        const std::lock_guard lock(eventsMutex);
        return events.size();
    }

    // Stops early if the thread ends on its own, and after 8000 ms at most; events are never
    // cleared, so a second call adds to the same vectors.
    void RunFor(unsigned polls) {
        Observe();
        startTime = std::chrono::steady_clock::now();
        ASSERT_TRUE(thread.Start());
        QElapsedTimer timer;
        timer.start();
        while (thread.PollCount() < polls && thread.IsRunning() && timer.elapsed() < 8000)
            std::this_thread::sleep_for(5ms);
        thread.Stop();
        EXPECT_FALSE(thread.IsRunning());
    }

    TempInstrument instrument;
    KR3950Library library;
    LocalHttpServer server;
    AppConfig config;
    OnlineState state;
    ReportingLibraries libraries;
    // Declared after the members it is built from, so they are constructed first.
    CZENETThr thread{config, libraries, LibraryOnlineReader(library, instrument.root()), state, kFastTiming};
    std::mutex eventsMutex;
    std::vector<SendEvent> events;
    std::vector<unsigned> sendPolls;
    std::vector<std::chrono::steady_clock::time_point> sendTimes;
    std::chrono::steady_clock::time_point startTime;
};

} // namespace

// Row 3 starts an alarm with gammaMode 10 and dose 2.5, and nine more alarm rows follow; exactly
// one send is expected, on poll 3, carrying 2.5 × 100 = 250.
TEST_F(ReportingThreadTest, ATenTickAlarmIsSentOnceAtItsFirstTick) {
    config.zenetSendOnAlarm = 1;
    Script(rows(kNormalRow, 2) + "10,2.5,6000,3,3,0.5,40,3,3,87,21,53.9,7.5\n" +
           rows("10,3.7,9000,3,3,0.5,40,10,10,87,21,53.9,7.5\n", 9) + rows(kNormalRow, 30));
    RunFor(25);

    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].trigger, SendTrigger::Alarm);
    EXPECT_FALSE(events[0].initFailed);
    EXPECT_EQ(sendPolls[0], 3U) << "sent on the first alarm tick";
    EXPECT_EQ(events[0].doseRate, 250);
    EXPECT_EQ(events[0].latitude, "53.9000000");
    EXPECT_EQ(events[0].longitude, "7.5000000");
    EXPECT_EQ(events[0].answer, "<methodResponse/>");
    ASSERT_EQ(server.postCount(), 1);
    const std::string body = server.requests()[0].body;
    EXPECT_NE(body.find("<string>KR_Pager#100234</string>"), std::string::npos) << body;
    EXPECT_NE(body.find("<string>secret</string>"), std::string::npos);
    EXPECT_NE(body.find("<string>0/0</string>"), std::string::npos);
    EXPECT_TRUE(state.connected);
}

// Alarms start in rows 2, 4 and 6 through modeWord32, modeWord44 and gammaMode in turn, each ended
// by a normal row, so each one is new and is sent; empty coordinate fields give N/A.
TEST_F(ReportingThreadTest, EachModeWordStartsAnAlarmAndANewAlarmIsSentAgain) {
    config.zenetSendOnAlarm = 1;
    Script(QByteArray(kNormalRow) + "3,1,1,1,3,0,0,10,3,87,21,,\n" + kNormalRow +
           "3,2,1,1,3,0,0,3,10,87,21,,\n" + kNormalRow + "10,3,1,1,3,0,0,3,3,87,21,,\n" +
           rows(kNormalRow, 20));
    RunFor(10);

    ASSERT_EQ(events.size(), 3U);
    const int doses[] = {100, 200, 300};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].trigger, SendTrigger::Alarm);
        EXPECT_EQ(events[i].doseRate, doses[i]);
        EXPECT_EQ(events[i].latitude, "N/A") << "no coordinate in the record";
    }
    EXPECT_EQ(server.postCount(), 3);
}

// Only normal rows, so every send comes from the timer and carries 0.12 as 12; the first waits a
// whole interval, 4 × 40 ms = 160 ms.
TEST_F(ReportingThreadTest, TimerSendsComeOneIntervalApartAfterTheStart) {
    config.zenetSendOnTimer = 1;
    config.zenetInterval = 4;
    Script(rows(kNormalRow, 40));
    RunFor(21);

    ASSERT_GE(events.size(), 4U);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].trigger, SendTrigger::Timer);
        EXPECT_EQ(events[i].doseRate, 12);
        // Ticks are at least a "second" apart, so an interval of four never needs more than four;
        // the send times also carry the sends' own durations, hence the looser time bound.
        const unsigned previousPoll = i == 0 ? 0 : sendPolls[i - 1];
        EXPECT_LE(sendPolls[i] - previousPoll, 4U) << i;
        if (i == 0) {
            EXPECT_GE(sendTimes[0] - startTime, 4 * kFastTiming.second);
        } else {
            EXPECT_GE(sendTimes[i] - sendTimes[i - 1], 3 * kFastTiming.second) << i;
        }
    }
    EXPECT_EQ(server.postCount(), static_cast<int>(events.size()));
}

// With useZenet at 0 nothing is posted, but the thread keeps polling: connected=0 makes it clear
// state.connected, and once that entry is gone it sets the flag again and stores the row.
TEST_F(ReportingThreadTest, WithReportingOffTheThreadStillFollowsTheConnection) {
    config.useZenet = 0;
    config.zenetSendOnAlarm = 1;
    config.zenetSendOnTimer = 1;
    config.zenetInterval = 1;
    Script(rows("10,2.5,6000,3,3,0.5,40,10,10,87,21,53.9,7.5\n", 40));
    instrument.SetControl("[instrument]\nconnected=0\n[online]\nscript=online.csv\n");
    state.connected = true;
    RunFor(4);
    EXPECT_FALSE(state.connected);
    EXPECT_GE(thread.PollCount(), 4U);

    instrument.SetControl("[online]\nscript=online.csv\n");
    RunFor(4);
    EXPECT_TRUE(state.connected);
    EXPECT_EQ(state.Record().gammaDoseRate, 2.5F);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(server.postCount(), 0);
}

// An unusable address makes initialisation fail; each attempt still reaches the observer, marked
// initFailed, and unlike a successful alarm send it is retried on every tick.
TEST_F(ReportingThreadTest, AFailedInitSkipsTheSendAndIsRetriedOnTheNextTick) {
    config.zenetSendOnAlarm = 1;
    config.zenetAddress = QStringLiteral("no address");
    Script(rows("10,2.5,6000,3,3,0.5,40,10,10,87,21,53.9,7.5\n", 40));
    RunFor(5);

    ASSERT_GE(events.size(), 4U);
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_TRUE(events[i].initFailed);
        EXPECT_EQ(sendPolls[i], i + 1) << "one attempt per tick while the alarm lasts";
    }
    EXPECT_EQ(server.postCount(), 0);
}

// With readOnline false the thread polls nothing, yet it sends the record put in state; waiting
// ten more fast seconds shows that the alarm goes out once.
TEST_F(ReportingThreadTest, WhileAWindowPollsTheThreadSendsTheWindowsRecord) {
    config.zenetSendOnAlarm = 1;
    Script(rows(kNormalRow, 40));
    state.readOnline = false;
    OnlineRecord windowRecord{};
    windowRecord.gammaMode = 10;
    windowRecord.gammaDoseRate = 2.999F;
    windowRecord.latitude = 0.0;
    windowRecord.longitude = 7.5;
    state.SetRecord(windowRecord);
    Observe();
    ASSERT_TRUE(thread.Start());
    QElapsedTimer timer;
    timer.start();
    while (EventCount() == 0 && timer.elapsed() < 3000)
        std::this_thread::sleep_for(5ms);
    // Ten more ticks of the same alarm send nothing more.
    std::this_thread::sleep_for(10 * kFastTiming.second);
    thread.Stop();

    EXPECT_EQ(thread.PollCount(), 0U);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].doseRate, 299);
    EXPECT_EQ(events[0].latitude, "N/A") << "a latitude of 0 is no position";
    EXPECT_EQ(events[0].longitude, "N/A");
}

// An empty program folder leaves nothing to bind, so the thread sets BindFailed and ends on its
// own before polling.
TEST_F(ReportingThreadTest, WithoutTheReportingLibraryTheThreadEndsAtOnce) {
    test::TempProgramFolder emptyFolder;
    ReportingLibraries missing(emptyFolder.folder());
    CZENETThr lonely(config, missing, LibraryOnlineReader(library, instrument.root()), state, kFastTiming);
    ASSERT_TRUE(lonely.Start());
    QElapsedTimer timer;
    timer.start();
    while (lonely.IsRunning() && timer.elapsed() < 2000)
        std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(lonely.IsRunning());
    EXPECT_TRUE(lonely.BindFailed());
    EXPECT_EQ(lonely.PollCount(), 0U);
    lonely.Stop();
}

// Built without kFastTiming, so this measures Stop at the default tick length.
TEST_F(ReportingThreadTest, StoppingAtTheProgramsPaceTakesLessThanASecond) {
    Script(rows(kNormalRow, 4));
    CZENETThr paced(config, libraries, LibraryOnlineReader(library, instrument.root()), state);
    ASSERT_TRUE(paced.Start());
    std::this_thread::sleep_for(300ms);
    QElapsedTimer timer;
    timer.start();
    paced.Stop();
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_FALSE(paced.IsRunning());
}

// Either coordinate at 0 or kNoCoordinate blanks both; dose rates drop what lies past the
// hundredth, so 2.999 gives 299, and 1e30 saturates at INT32_MAX.
TEST(ReportPositionTest, FormatsCoordinatesAndDoseRatesForTheService) {
    struct Case {
        double latitude;
        double longitude;
        const char *latitudeText;
        const char *longitudeText;
    };
    const Case cases[] = {
        {53.9, 7.5, "53.9000000", "7.5000000"},
        {-33.8688, -151.2093, "-33.8688000", "-151.2093000"},
        {0.0, 7.5, "N/A", "N/A"},
        {53.9, 0.0, "N/A", "N/A"},
        {kNoCoordinate, 7.5, "N/A", "N/A"},
        {53.9, kNoCoordinate, "N/A", "N/A"},
    };
    for (const Case &c : cases) {
        const ReportPosition position = RecordPosition(c.latitude, c.longitude);
        EXPECT_EQ(position.latitude, QString::fromLatin1(c.latitudeText)) << c.latitude;
        EXPECT_EQ(position.longitude, QString::fromLatin1(c.longitudeText)) << c.longitude;
    }
    EXPECT_EQ(ReceiverPosition(std::nullopt).latitude, "N/A");
    EXPECT_EQ(ReceiverPosition(std::make_pair(0.5, 0.25)).longitude, "0.2500000")
        << "a receiver's 0 is a position";

    struct DoseCase {
        float dose;
        int32_t hundredths;
    };
    const DoseCase doses[] = {{0.137F, 13}, {2.999F, 299}, {0.29F, 29}, {-2.0F, -200}, {1e30F, INT32_MAX}};
    for (const DoseCase &c : doses)
        EXPECT_EQ(ReportDoseRate(c.dose), c.hundredths) << c.dose;
}

TEST(ReportPositionTest, TheServiceGetsAFullStopWhateverTheLanguage) {
    InterfaceLanguage::Select(InterfaceLanguage::German);
    const ReportPosition position = RecordPosition(53.9, 7.5);
    // English is restored before the checks, so a failing check cannot leave German selected for
    // later tests.
    InterfaceLanguage::Select(InterfaceLanguage::English);
    EXPECT_EQ(position.latitude, "53.9000000");
    EXPECT_EQ(position.longitude, "7.5000000");
}
