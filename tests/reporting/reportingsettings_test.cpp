// The rules of the network reporting page: what Apply checks and stores, the enabling of the
// controls, the interval's up-down, the Test of an address and the serial ports offered.

#include "localhttpserver.h"

#include "app/appconfig.h"
#include "reporting/reportinglibraries.h"
#include "reporting/reportingsettings.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <poll.h>
#include <pty.h>
#include <unistd.h>

using namespace kr3950;
using kr3950::test::LocalHttpServer;

namespace {

// This is the baseline with every option on; each case edits a form built from it.
AppConfig storedConfig() {
    AppConfig config;
    config.useZenet = 1;
    config.zenetSendOnAlarm = 1;
    config.zenetSendOnTimer = 1;
    config.zenetAddress = "10.0.0.1:80/rpcreceiver";
    config.zenetPassword = "old";
    config.zenetInterval = 60;
    config.gpsExternal = 1;
    config.gpsPort = "/dev/ttyUSB0";
    config.gpsBaudRate = 4800;
    return config;
}

// The fields Apply may store, as one text to compare.
QString storedFields(const AppConfig &c) {
    return QString("%1 %2 %3 %4 %5 %6 %7 %8 %9")
        .arg(c.useZenet)
        .arg(c.zenetSendOnAlarm)
        .arg(c.zenetSendOnTimer)
        .arg(c.zenetInterval)
        .arg(c.zenetAddress, c.zenetPassword)
        .arg(c.gpsExternal)
        .arg(c.gpsPort)
        .arg(c.gpsBaudRate);
}

} // namespace

TEST(ReportingForm, OpensWithTheStoredValuesAndEnablesByTheTicks) {
    AppConfig config = storedConfig();
    ReportingForm form = ReportingFormFromConfig(config);
    // The form holds numbers as text.
    EXPECT_EQ(form.interval, "60");
    EXPECT_EQ(form.baudRate, "4800");
    EXPECT_TRUE(form.zenetEnabled && form.intervalEnabled && form.gpsEnabled);

    // 4801 must show as an empty baud rate. An unticked timer disables the interval, and
    // gpsExternal 0 disables the GPS controls.
    config.gpsBaudRate = 4801;
    config.zenetSendOnTimer = 0;
    config.gpsExternal = 0;
    form = ReportingFormFromConfig(config);
    EXPECT_EQ(form.baudRate, "");
    EXPECT_TRUE(form.zenetEnabled);
    EXPECT_FALSE(form.intervalEnabled);
    EXPECT_FALSE(form.gpsEnabled);

    // Unticking reporting disables everything of it; the send boxes keep their ticks.
    form.sendOnTimer = true;
    // EnableReporting changes only the enabled flags, never the ticks.
    EnableReporting(form, false);
    EXPECT_FALSE(form.zenetEnabled || form.intervalEnabled);
    EXPECT_TRUE(form.sendOnTimer);
    EnableReporting(form, true);
    EXPECT_TRUE(form.intervalEnabled);
}

TEST(StoreReportingSettings, ChecksEverythingBeforeStoringAnything) {
    const AppConfig before = storedConfig();
    struct Case {
        const char *name;
        std::function<void(ReportingForm &)> edit;
        int message;
        const char *stored; // the fields after Apply; nullptr: unchanged
    };
    // A message of 0 means Apply succeeded. Otherwise it is the code of the first failed check, as
    // the cases show: 193 address, 194 password, 195 interval, 149 GPS port or baud rate. A typed
    // interval below the up-down's minimum of 10 is allowed: 7 is stored, 4 is refused.
    const Case cases[] = {
        {"unchanged", [](ReportingForm &) {}, 0, nullptr},
        {"all new",
         [](ReportingForm &f) {
             f.address = "h:1/p";
             f.password = "pw";
             f.interval = "120";
             f.port = "/dev/pts/7";
             f.baudRate = "115200";
             f.sendOnAlarm = false;
         },
         0, "1 0 1 120 h:1/p pw 1 /dev/pts/7 115200"},
        {"reporting off: nothing of it checked or stored, the send ticks stored",
         [](ReportingForm &f) {
             // With reporting unticked, the cleared texts and interval 1 pass unchecked and the
             // old values stay; only the tick fields change.
             f.useZenet = false;
             EnableReporting(f, false);
             f.address.clear();
             f.password.clear();
             f.interval = "1";
         },
         0, "0 1 1 60 10.0.0.1:80/rpcreceiver old 1 /dev/ttyUSB0 4800"},
        {"empty address", [](ReportingForm &f) { f.address.clear(); }, 193, nullptr},
        {"empty password", [](ReportingForm &f) { f.password.clear(); }, 194, nullptr},
        {"line break in the address", [](ReportingForm &f) { f.address = "h:1/p\n[general]"; }, 193, nullptr},
        {"tab in the password", [](ReportingForm &f) { f.password = "a\tb"; }, 194, nullptr},
        {"line separator in the password",
         [](ReportingForm &f) { f.password = QString("a") + QChar(0x2028); }, 194, nullptr},
        {"interval 4", [](ReportingForm &f) { f.interval = "4"; }, 195, nullptr},
        {"interval empty", [](ReportingForm &f) { f.interval.clear(); }, 195, nullptr},
        {"interval 7 typed", [](ReportingForm &f) { f.interval = "7"; }, 0,
         "1 1 1 7 10.0.0.1:80/rpcreceiver old 1 /dev/ttyUSB0 4800"},
        {"interval off with timer unticked",
         [](ReportingForm &f) {
             // With the timer unticked the interval is not checked, so 2 is not stored. The value
             // 60 stays while the timer tick becomes 0.
             f.sendOnTimer = false;
             EnableReporting(f, true);
             f.interval = "2";
         },
         0, "1 1 0 60 10.0.0.1:80/rpcreceiver old 1 /dev/ttyUSB0 4800"},
        {"empty port", [](ReportingForm &f) { f.port.clear(); }, 149, nullptr},
        {"carriage return in the port", [](ReportingForm &f) { f.port = "/dev/ttyS0\r"; }, 149, nullptr},
        {"no baud rate", [](ReportingForm &f) { f.baudRate.clear(); }, 149, nullptr},
        {"GPS off: an empty port is taken and the old one stays",
         [](ReportingForm &f) {
             // With GPS unticked, the port and baud checks are skipped and the stored port and
             // rate are kept; only gpsExternal becomes 0.
             f.gpsExternal = false;
             EnableGps(f);
             f.port.clear();
             f.baudRate.clear();
         },
         0, "1 1 1 60 10.0.0.1:80/rpcreceiver old 0 /dev/ttyUSB0 4800"},
        // A later check fails: the earlier values are not stored either.
        {"new address and an empty port",
         [](ReportingForm &f) {
             f.address = "h:1/p";
             f.port.clear();
         },
         149, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh copy, so one case's stores cannot leak into the next.
        AppConfig config = before;
        ReportingForm form = ReportingFormFromConfig(config);
        c.edit(form);
        EXPECT_EQ(StoreReportingSettings(form, config), c.message);
        // When stored is nullptr the whole config must still equal the baseline, so a refused
        // Apply stores nothing at all.
        EXPECT_EQ(storedFields(config), c.stored != nullptr ? QString(c.stored) : storedFields(before));
    }
}

TEST(StepInterval, StepsWithinTheUpDownRange) {
    struct Case {
        const char *text;
        int delta;
        const char *expected;
    };
    // The range is 10 to 999 and steps stop at both ends. A value outside it, or empty text, jumps
    // to 10 whichever way it steps, as with 7+1, ""+1 and 5−1.
    const Case cases[] = {{"60", 1, "61"}, {"60", -1, "59"}, {"10", -1, "10"}, {"999", 1, "999"},
                          {"7", 1, "10"},  {"", 1, "10"},    {"5", -1, "10"}};
    for (const Case &c : cases)
        EXPECT_EQ(StepInterval(c.text, c.delta), c.expected) << c.text << " " << c.delta;
}

TEST(GpsPortCandidates, ListsSerialDevicesByIdThenUsbThenAcm) {
    QTemporaryDir dev;
    // Empty regular files are enough here, so the candidates are expected to be chosen by path
    // name alone.
    QDir(dev.path()).mkpath("serial/by-id");
    for (const char *name :
         {"ttyUSB1", "ttyUSB0", "ttyACM0", "ttyS0", "null", "serial/by-id/usb-GPS_1-if00"}) {
        QFile file(dev.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The expected order is the serial/by-id entries first, then ttyUSB in name order (0 before 1
    // although created later), then ttyACM.
    EXPECT_EQ(GpsPortCandidates(dev.path()),
              (QStringList{dev.filePath("serial/by-id/usb-GPS_1-if00"), dev.filePath("ttyUSB0"),
                           dev.filePath("ttyUSB1"), dev.filePath("ttyACM0")}));
    // A missing folder gives an empty list rather than an error.
    EXPECT_TRUE(GpsPortCandidates(dev.filePath("none")).isEmpty());
}

// Each test gets a default config and a ReportingLibraries that is not yet bound.
class ZenetTestButton : public testing::Test {
protected:
    AppConfig config;
    ReportingLibraries libraries;
};

TEST_F(ZenetTestButton, AnswersByWhatTheServerAndTheLibrarySayAndReleasesTheLibraries) {
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    struct Case {
        QString address;
        int message;
    };
    // 196 is the success answer. A port with nothing listening, a malformed address and a trailing
    // newline each give 193.
    const Case cases[] = {
        {server.address("RPC2"), 196},
        {QString("127.0.0.1:%1/RPC2").arg(kr3950::test::UnusedLocalPort()), 193},
        {"not an address", 193},
        {server.address("RPC2") + "\n", 193},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(TestZenetAddress(libraries, config, c.address), c.message) << c.address.toStdString();
        // After every attempt, whether it succeeded or not, the ZENET library must be released
        // again.
        EXPECT_FALSE(libraries.zenetLoaded());
    }
    kr3950::test::TempProgramFolder empty;
    // A folder without libraries makes the binding fail, which gives 197 even for a reachable
    // server.
    ReportingLibraries missing(empty.folder());
    EXPECT_EQ(TestZenetAddress(missing, config, server.address("RPC2")), 197);
}

// A test with an external GPS receiver configured opens its port (the binding does); the port is
// closed again when the test ends, so the pseudo-terminal's master sees no one on the other side.
TEST_F(ZenetTestButton, TheGpsPortOpenedByTheBindingIsClosedAfterwards) {
    int master = -1;
    int slave = -1;
    char name[256] = {};
    // name receives the slave's device path, which then serves as the GPS port.
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::close(slave);
    // With no open slave the master reports POLLHUP; a zero timeout makes the check immediate.
    const auto hungUp = [master] {
        pollfd entry{master, POLLIN, 0};
        return ::poll(&entry, 1, 0) == 1 && (entry.revents & POLLHUP) != 0;
    };
    config.gpsExternal = 1;
    config.gpsPort = QString::fromLocal8Bit(name);
    config.gpsBaudRate = 9600;
    // Precondition: nothing holds the slave yet.
    ASSERT_TRUE(hungUp());
    ASSERT_TRUE(libraries.BindReportingLibraries(config));
    EXPECT_FALSE(hungUp()); // the receiver's library holds the port
    libraries.UnbindReportingLibraries();

    LocalHttpServer server;
    // TestZenetAddress binds with this GPS config itself, so it opens the port again and must
    // close it before it returns.
    EXPECT_EQ(TestZenetAddress(libraries, config, server.address("RPC2")), 196);
    EXPECT_FALSE(libraries.gpsLoaded());
    EXPECT_TRUE(hungUp());
    ::close(master);
}
