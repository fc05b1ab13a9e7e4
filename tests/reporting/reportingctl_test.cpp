/*
 * Runs the kr3950ctl program against a temporary instrument whose online readings come from a CSV
 * script, and checks its tab-separated output lines. Before each test the fixture writes the
 * script and an [online] control section naming it. The report test also writes a [ZENET] section
 * into the program's ini that points at a LocalHttpServer, so the POSTs it makes can be counted.
 */
#include "localhttpserver.h"

#include "support/ctlrunner.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::LocalHttpServer;
using kr3950::test::TempInstrument;

namespace {

// There is one row per poll. The first row carries a position. The four after it leave latitude
// and longitude empty and use neutron mode 4 instead of 3.
const char *const kScript =
    "gammaMode,gammaDoseRate,countRate,gammaError,neutronMode,neutronCountRate,neutronError,modeWord32,"
    "modeWord44,battery,temperature,latitude,longitude\n"
    "3,0.12,310,8,3,0.5,40,3,3,87,21,55.7512345,37.6178901\n"
    "10,2.5,6000,3,4,0.5,40,10,10,87,-4,,\n"
    "10,2.6,6100,3,4,0.5,40,10,10,87,-4,,\n"
    "10,2.7,6200,3,4,0.5,40,10,10,87,-4,,\n"
    "10,2.8,6300,3,4,0.5,40,10,10,87,-4,,\n";

// kr3950ctl copied into a folder of its own with the three libraries beside it, so that its ini
// file is the test's.
class ReportingCtlTest : public testing::Test {
protected:
    void SetUp() override {
        // Without a usable program copy every test stops here.
        ASSERT_TRUE(ctl.ready());
        instrument.WriteFile("online.csv", kScript);
        instrument.SetControl("[online]\nscript=online.csv\n");
    }

    QStringList run(const QStringList &arguments, int &exitCode) {
        const CtlResult result = ctl.Run(arguments, instrument.root(), 20000);
        exitCode = result.exitCode;
        return result.lines();
    }

    TempInstrument instrument;
    CtlRunner ctl{KR3950CTL_PATH};
};

} // namespace

TEST_F(ReportingCtlTest, OnlinePrintsOneLineOfWindowTextsPerPoll) {
    int exitCode = -1;
    // Two polls give two lines, taken from the first two script rows in order.
    const QStringList lines = run({"online", "--count", "2", "--neutron"}, exitCode);
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(lines.size(), 2);
    const QStringList first = lines[0].split('\t');
    ASSERT_EQ(first.size(), 12) << lines[0].toStdString();
    // Fields 1 to 5 are dose rate, error, unit, count rate padded to four digits, and signed
    // temperature; field 6 must be a date and field 7 a time. Fields 0 and 8 are not checked.
    EXPECT_EQ(first.mid(1, 5), (QStringList{"0.12", "8 %", "µSv/h", "0310", "+21"}));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d$").match(first[6]).hasMatch())
        << first[6].toStdString();
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(first[7]).hasMatch())
        << first[7].toStdString();
    EXPECT_EQ(first.mid(9), (QStringList{"0.50", "40 %", "cps"}));
    const QStringList second = lines[1].split('\t');
    ASSERT_EQ(second.size(), 12);
    EXPECT_EQ(second.mid(1, 5), (QStringList{"2.50", "3 %", "µSv/h", "6000", "-4"}));
    // The neutron fields are 9 to 11; with neutron mode 4 in the second row all three read N/A.
    EXPECT_EQ(second.mid(9), (QStringList{"N/A", "N/A", "N/A"})) << "neutron channel accumulating";
}

TEST_F(ReportingCtlTest, ReportSendsTheAlarmOnceAndCountsThePolls) {
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    QFile ini(ctl.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Only sending on alarm is on, so no timer sends may show up among the lines.
    ini.write(QStringLiteral("[ZENET]\nUse ZENET=1\nZENET Send On Alarm=1\nZENET Send On Timer=0\n"
                             "ZENET Address=%1\nZENET Password=pw\n")
                  .arg(server.address())
                  .toUtf8());
    ini.close();

    int exitCode = -1;
    const QStringList lines = run({"report", "--seconds", "3"}, exitCode);
    ASSERT_EQ(exitCode, 0);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    // Exactly one send line must appear, followed by one summary line.
    EXPECT_EQ(lines[0], "send\t250\tN/A\tN/A\talarm");
    const QStringList last = lines[1].split('\t');
    ASSERT_EQ(last.size(), 4);
    EXPECT_EQ(last[0], "polls");
    // Three seconds must give at least two polls; the exact number depends on timing.
    EXPECT_GE(last[1].toInt(), 2);
    EXPECT_EQ(last.mid(2), (QStringList{"connected", "1"}));
    // The server saw one POST, so the alarm was sent once even though several polls ran.
    EXPECT_EQ(server.postCount(), 1);
}
