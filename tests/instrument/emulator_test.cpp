/*
 * Exercises the emulator library behind KR3950Library. The instrument's control text decides what
 * each call answers, and each state-changing call is logged with its arguments and result. Reads
 * of the firmware version, the online data and the root are not logged. Online readings come from
 * a CSV script that cycles through its rows, or are simulated when no script is set. A malformed
 * row, a missing script or an unplugged instrument gives a failed read. The instrument root is
 * taken from KR3950_ROOT when it is set, and otherwise from a demo copy under the user's data
 * folder that is made only once.
 */
#include "instrument/kr3950library.h"

#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace kr3950;
using kr3950::test::EmulatorLibraryPath;
using kr3950::test::TempInstrument;

namespace {

// Binds the emulator library for each test; the fresh TempInstrument gives each test an empty
// control text and an empty log.
class EmulatorTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library.BindFile(EmulatorLibraryPath())); }

    TempInstrument instrument;
    KR3950Library library;
};

// The script has thirteen columns, in the order the rows below use, and a row must supply every
// one of them. Only the last two, latitude and longitude, may be left empty.
constexpr const char *kScriptHeader =
    "gammaMode,gammaDoseRate,countRate,gammaError,neutronMode,neutronCountRate,"
    "neutronError,modeWord32,modeWord44,battery,temperature,latitude,longitude\n";

} // namespace

// Settings bit 1 names a well-formed file and succeeds. Bit 2's GAMMA.XML has an unclosed tag and
// fails, bit 4's NEUTRON.XML is absent and fails, and 3 is not a single bit. Restoring copies the
// .factory SETTINGS.XML over the working one.
TEST_F(EmulatorTest, ControlFileDecidesEachAnswerAndTheLogRecordsIt) {
    instrument.WriteFile("SETTINGS.XML", "<?xml version=\"1.0\"?><Settings><A>1</A></Settings>");
    instrument.WriteFile("GAMMA.XML", "<Settings><A>1</Settings>");
    instrument.WriteFile(".factory/SETTINGS.XML", "<Settings><A>factory</A></Settings>");
    // The log line written for this clock shows the year and month, then the fourth to seventh
    // fields, 2010-01-02T09:05:07. The third and eighth fields do not appear in it.
    const KR3950DateTime clock{2010, 1, 6, 2, 9, 5, 7, 0};

    // Defaults: everything granted.
    EXPECT_EQ(library.OpenWriteAccess(instrument.root()), 1);
    EXPECT_EQ(library.CloseWriteAccess(instrument.root()), 1);
    EXPECT_EQ(library.ApplySettingsFile(instrument.root(), 1), 1);
    EXPECT_EQ(library.ApplySettingsFile(instrument.root(), 2), 0) << "not well-formed";
    EXPECT_EQ(library.ApplySettingsFile(instrument.root(), 4), 0) << "missing";
    EXPECT_EQ(library.ApplySettingsFile(instrument.root(), 3), 0) << "no such bit";
    EXPECT_EQ(library.SetInstrumentClock(instrument.root(), clock), 1);
    EXPECT_EQ(library.RestoreInitialSettings(instrument.root()), 1);
    EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), "<Settings><A>factory</A></Settings>");
    EXPECT_EQ(library.StartFirmwareUpdate(instrument.root(), 4), 1);
    EXPECT_EQ(library.GetFirmwareVersion(instrument.root()), "2.4.1");

    // The "; refused" after the value is ignored, so write access still reads as 0. Each switch
    // then turns its call's answer to 0, and the firmware version is the text given here.
    instrument.SetControl("[instrument]\n"
                          "writeAccess=0 ; refused\n"
                          "applySettings=0\n"
                          "setClock=0\n"
                          "restore=0\n"
                          "firmwareVersion=3.0.7\n");
    EXPECT_EQ(library.OpenWriteAccess(instrument.root()), 0);
    EXPECT_EQ(library.ApplySettingsFile(instrument.root(), 1), 0);
    EXPECT_EQ(library.SetInstrumentClock(instrument.root(), clock), 0);
    EXPECT_EQ(library.RestoreInitialSettings(instrument.root()), 0);
    EXPECT_EQ(library.GetFirmwareVersion(instrument.root()), "3.0.7");

    // StartFirmwareUpdate is logged with its argument but no result. The two firmware version
    // reads leave no line, so the log holds thirteen entries for the calls above.
    const QStringList expected = {
        "OpenWriteAccess 1",
        "CloseWriteAccess",
        "ApplySettingsFile 1 1",
        "ApplySettingsFile 2 0",
        "ApplySettingsFile 4 0",
        "ApplySettingsFile 3 0",
        "SetInstrumentClock 2010-01-02T09:05:07 1",
        "RestoreInitialSettings 1",
        "StartFirmwareUpdate 4",
        "OpenWriteAccess 0",
        "ApplySettingsFile 1 0",
        "SetInstrumentClock 2010-01-02T09:05:07 0",
        "RestoreInitialSettings 0",
    };
    EXPECT_EQ(instrument.LogLines(), expected);
}

// Without a .factory copy there is nothing to restore from: the call answers 0, logs its failure
// and leaves the working file untouched.
TEST_F(EmulatorTest, RestoreWithoutFactorySetFailsAndKeepsTheFiles) {
    instrument.WriteFile("SETTINGS.XML", "<Settings>mine</Settings>");
    EXPECT_EQ(library.RestoreInitialSettings(instrument.root()), 0);
    EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), "<Settings>mine</Settings>");
    EXPECT_EQ(instrument.LogLines(), QStringList{"RestoreInitialSettings 0"});
}

TEST_F(EmulatorTest, ScriptedReadingsCycleAndUnpluggedAnswersZero) {
    // The second row has a negative dose rate, the 16-bit maximum count rate of 65535 and empty
    // coordinates, and all of these are accepted.
    instrument.WriteFile("online.csv", QByteArray(kScriptHeader) +
                                           "3,0.137,310,25,3,0.5,40,3,3,87,-3,55.7512345,37.6178901\n"
                                           "10,-2,65535,1,14,12.25,2,10,0,100,0,,\n");
    instrument.SetControl("[online]\nscript=online.csv\n");

    KR3950OnlineRecord record{};
    ASSERT_EQ(library.ReadOnlineData(instrument.root(), record), 1);
    EXPECT_EQ(record.gammaMode, 3);
    EXPECT_FLOAT_EQ(record.gammaDoseRate, 0.137f);
    EXPECT_EQ(record.countRate, 310);
    EXPECT_EQ(record.gammaError, 25);
    EXPECT_EQ(record.neutronMode, 3);
    EXPECT_FLOAT_EQ(record.neutronCountRate, 0.5f);
    EXPECT_EQ(record.neutronError, 40);
    EXPECT_EQ(record.battery, 87);
    EXPECT_EQ(record.temperature, -3);
    EXPECT_DOUBLE_EQ(record.latitude, 55.7512345);
    EXPECT_DOUBLE_EQ(record.longitude, 37.6178901);
    // The script has no time column, so only a plausible year is checked for the reading's time.
    EXPECT_GE(record.time.year, 2024);

    ASSERT_EQ(library.ReadOnlineData(instrument.root(), record), 1);
    EXPECT_EQ(record.gammaMode, 10);
    EXPECT_FLOAT_EQ(record.gammaDoseRate, -2.0f);
    EXPECT_EQ(record.countRate, 65535);
    EXPECT_EQ(record.neutronMode, 14);
    EXPECT_EQ(record.modeWord32, 10);
    EXPECT_EQ(record.modeWord44, 0);
    // An empty coordinate reads as 4294967295.0, the same marker the simulated readings give.
    EXPECT_EQ(record.latitude, 4294967295.0) << "empty coordinate";

    ASSERT_EQ(library.ReadOnlineData(instrument.root(), record), 1);
    EXPECT_EQ(record.gammaMode, 3) << "the script starts over";

    // With connected=0 the read fails even though a script is set. Online reads never appear in
    // the log.
    instrument.SetControl("[instrument]\nconnected=0\n[online]\nscript=online.csv\n");
    EXPECT_EQ(library.ReadOnlineData(instrument.root(), record), 0);
    EXPECT_TRUE(instrument.LogLines().isEmpty()) << "readings are not logged";
}

TEST_F(EmulatorTest, BadScriptRowsAreFailedReads) {
    struct Case {
        const char *row;
    };
    // Each row breaks one rule. One is a column short, one has a non-number, one has a count of
    // 70000 beyond 16 bits, one has a temperature of 200 beyond a signed byte, and one has no
    // commas. Each gives 0 rather than a partly filled record.
    const Case cases[] = {
        {"3,0.1,310,25,3,0.5,40,3,3,87,21,1\n"},   // a column short
        {"3,abc,310,25,3,0.5,40,3,3,87,21,,\n"},   // not a number
        {"3,0.1,70000,25,3,0.5,40,3,3,87,21,,\n"}, // count rate beyond 16 bits
        {"3,0.1,310,25,3,0.5,40,3,3,87,200,,\n"},  // temperature beyond a signed byte
        {"\x01\x02\xff garbage without commas\n"},
    };
    for (const Case &c : cases) {
        instrument.WriteFile("bad.csv", QByteArray(kScriptHeader) + c.row);
        instrument.SetControl("[online]\nscript=bad.csv\n");
        KR3950OnlineRecord record{};
        EXPECT_EQ(library.ReadOnlineData(instrument.root(), record), 0) << c.row;
    }
    // A script name that points at no file also fails the read.
    instrument.SetControl("[online]\nscript=missing.csv\n");
    KR3950OnlineRecord record{};
    EXPECT_EQ(library.ReadOnlineData(instrument.root(), record), 0);
}

// With no script set, the dose rate stays between 0 and 10. The count rate is the dose rate times
// 2500, to within 1: a rate of 0.2 gives about 500. The modes, battery and temperature are fixed,
// and the coordinates always carry the empty marker.
TEST_F(EmulatorTest, SimulatedReadingsArePlausible) {
    KR3950OnlineRecord record{};
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(library.ReadOnlineData(instrument.root(), record), 1);
        ASSERT_TRUE(record.gammaMode == 3 || record.gammaMode == 10);
        EXPECT_GT(record.gammaDoseRate, 0.0f);
        EXPECT_LT(record.gammaDoseRate, 10.0f);
        EXPECT_NEAR(record.countRate, record.gammaDoseRate * 2500.0f, 1.0f);
        EXPECT_EQ(record.neutronMode, 3);
        EXPECT_EQ(record.battery, 87);
        EXPECT_EQ(record.temperature, 21);
        EXPECT_EQ(record.latitude, 4294967295.0);
        EXPECT_EQ(record.longitude, 4294967295.0);
    }
}

TEST(EmulatorRoot, EnvironmentFirstThenTheDemoCopy) {
    KR3950Library library;
    ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
    QTemporaryDir data;
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    {
        TempInstrument instrument; // sets KR3950_ROOT
        // The root is given without its trailing slash, to show that the library adds one.
        qputenv("KR3950_ROOT", QFile::encodeName(instrument.root().chopped(1)));
        EXPECT_EQ(library.GetInstrumentRoot(), instrument.root()) << "a trailing slash is added";
    }
    // With KR3950_ROOT unset, the library falls back to a demo instrument copied into
    // XDG_DATA_HOME/kr3950/demo-instrument/, along with its history and factory files.
    qunsetenv("KR3950_ROOT");
    const QString demo = data.path() + "/kr3950/demo-instrument/";
    EXPECT_EQ(library.GetInstrumentRoot(), demo);
    EXPECT_TRUE(QFile::exists(demo + "SETTINGS.XML"));
    EXPECT_TRUE(QDir(demo + "HISTORY").exists());
    EXPECT_TRUE(QFile::exists(demo + ".factory/SETTINGS.XML"));

    // The copy is made once: a user's change survives the next start.
    QFile::remove(demo + "LIB.XML");
    EXPECT_EQ(library.GetInstrumentRoot(), demo);
    EXPECT_FALSE(QFile::exists(demo + "LIB.XML"));
    EXPECT_TRUE(QFile(demo + "SETTINGS.XML").permissions() & QFileDevice::WriteOwner);

    // The caller's XDG_DATA_HOME is put back, or unset if it was empty, so later tests see their
    // own environment.
    if (previousData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousData);
}
