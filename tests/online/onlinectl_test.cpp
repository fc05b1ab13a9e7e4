// kr3950ctl online: the poll lines with the poll state, the chart points and wrong usage.

#include "support/ctlrunner.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

namespace {

// A header row and five readings. The settings read takes the first two rows and the polls then
// read rows 3, 4, 5, 1, 2. So the second poll meets row 4, which is alarm mode with a dose of -2,
// and its line shows OL.
const char kScript[] =
    "gammaMode,gammaDoseRate,countRate,gammaError,neutronMode,neutronCountRate,neutronError,modeWord32,"
    "modeWord44,battery,temperature,latitude,longitude\n"
    "3,0.1,310,8,3,0.5,40,3,3,87,21,,\n"
    "3,0.1,310,8,3,0.5,40,3,3,87,21,,\n"
    "3,5.5,900,8,3,2.5,40,3,3,87,21,,\n"
    "10,-2,65535,3,4,0.5,40,10,10,87,21,,\n"
    "10,9.7,6000,3,3,7.25,40,10,10,87,21,,\n";

class OnlineCtlTest : public testing::Test {
protected:
    // The ASSERT stops the test before any file is written when the kr3950ctl binary is not ready.
    // The control file then names online.csv as the script for online readings.
    void SetUp() override {
        ASSERT_TRUE(ctl.ready());
        kr3950::test::CopyDemoFiles(instrument, {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"});
        instrument.WriteFile("online.csv", kScript);
        instrument.SetControl("[online]\nscript=online.csv\n");
    }
    // Every run points kr3950ctl at the temporary instrument's root.
    CtlResult Run(const QStringList &arguments) const { return ctl.Run(arguments, instrument.root(), 20000); }

    TempInstrument instrument;
    CtlRunner ctl{KR3950CTL_PATH};
};

} // namespace

TEST_F(OnlineCtlTest, StateColumnsAndChartPointsFollowThePolls) {
    // The settings read takes the first two readings (battery and temperature); the polls then
    // read rows 3, 4, 5, 1, 2.
    const CtlResult result =
        Run({"online", "--count", "5", "--interval", "0", "--state", "--neutron", "--chart", "20x40"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.lines();
    // Five poll lines, then the gamma and neutron chart lines.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].endsWith("\t0\t0")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("MODE  ALARM\tOL\t")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\t1\t0")) << lines[1].toStdString();
    // With --neutron a poll line has 14 columns, four more than the 10 in the unplugged test
    // below. In the gamma chart 9 is the largest sample, so 5 sits at 38 - trunc(36 * 5 / 9) = 18.
    EXPECT_EQ(lines[1].split('\t').size(), 14);
    // Samples 5, overload, 9, 0, 0 in a 20 x 40 chart (height 36): the overload on the top line.
    EXPECT_EQ(lines[5], "gammaChart\t13,18 14,2 15,2 16,38 17,38");
    // Neutron samples 2, 7, 0, 0 (the accumulating reading takes none): 2 rises trunc(36 * 2 / 7).
    EXPECT_EQ(lines[6], "neutronChart\t14,28 15,2 16,38 17,38");
}

TEST_F(OnlineCtlTest, AnUnpluggedInstrumentCountsTheFailedPolls) {
    // With the instrument marked unplugged every poll fails. Each line is eight N/A columns, a 0,
    // and the count of failed polls so far, 1 to 7.
    instrument.SetControl("[instrument]\nconnected=0\n");
    const CtlResult result = Run({"online", "--count", "7", "--interval", "0", "--state", "--chart", "3x40"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.lines();
    // Seven poll lines and only the gamma chart, because --neutron is not given.
    ASSERT_EQ(lines.size(), 8);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(lines[n - 1], QStringLiteral("N/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\tN/A\t0\t%1").arg(n));
    EXPECT_EQ(result.out.split('\n').value(7), "gammaChart\t") << "a chart without room has no points";
}

TEST_F(OnlineCtlTest, WrongOptionsAreUsageErrors) {
    // Each case must fail as a usage error: exit code 2, a stderr message with the tool's prefix,
    // and nothing on stdout.
    const QStringList cases[] = {
        {"--interval", "-1"}, {"--interval", "0.5"}, {"--interval", "3600001"}, {"--chart", "308"},
        {"--chart", "308x"},  {"--chart", "x59"},    {"--chart", "20000x59"},   {"--chart", "-4x5"},
        {"--count", "0"},     {"--chart"},           {"--state", "extra"},
    };
    for (const QStringList &options : cases) {
        const CtlResult result = Run(QStringList{"online"} + options);
        EXPECT_EQ(result.exitCode, 2) << options.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("kr3950ctl: ")) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << options.join(' ').toStdString();
    }
}
