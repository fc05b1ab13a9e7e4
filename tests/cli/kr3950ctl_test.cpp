#include "support/ctlrunner.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

namespace {

// kr3950ctl in a folder of its own, so that its ini file is the test's.
class CtlTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ctl.ready()); }

    CtlResult run(const QStringList &arguments) { return ctl.Run(arguments); }

    CtlRunner ctl{KR3950CTL_PATH};
};

} // namespace

TEST_F(CtlTest, ConfigPrintsTheRootAndTheIniValues) {
    TempInstrument instrument;
    QFile ini(ctl.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[general]\nShow GPS Info=1\n[ZENET]\nIntervalTimer=15\n");
    ini.close();

    const CtlResult result = run({"--root", instrument.root(), "config"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 45);
    EXPECT_EQ(lines.first(), "searchModeEnabled\t0");
    EXPECT_TRUE(lines.contains("instrumentRoot\t" + instrument.root()));
    EXPECT_TRUE(lines.contains("iniPath\t" + ctl.iniPath()));
    EXPECT_TRUE(lines.contains("showGpsInfo\t1"));
    EXPECT_TRUE(lines.contains("zenetInterval\t15"));
    EXPECT_TRUE(lines.contains("gpsBaudRate\t9600"));
}

TEST_F(CtlTest, FormatPrintsTheFormattedText) {
    TempInstrument instrument;
    struct Case {
        QStringList arguments;
        const char *out;
    };
    const Case cases[] = {
        {{"format", "dose", "99999.999", "--units", "sv"}, "100000.00 µSv/h\n"},
        {{"format", "dose", "0.123", "--units", "r"}, "12 µR/h\n"},
        {{"format", "dose", "-2"}, "OL\n"},
        {{"--language", "2", "format", "dose", "0,123"}, "0,12 µSv/h\n"},
        {{"format", "dose-number", "150000"}, "150.000\tmSv/h\n"},
        {{"format", "count", "7"}, "7 cps\n"},
        {{"format", "neutron", "12.5"}, "12.50 cps\n"},
        {{"--language", "1", "format", "neutron", "12.5"}, "12,50 cps\n"},
        {{"format", "lat", "55.5"}, "55.5000000\n"},
        {{"format", "lon", "4294967295"}, "N/A\n"},
    };
    for (const Case &c : cases) {
        const CtlResult result = run(QStringList{"--root", instrument.root()} + c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments.join(' ').toStdString() << result.err.toStdString();
        EXPECT_EQ(result.out, QString::fromUtf8(c.out)) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CtlTest, WrongUsageExitsWithTwo) {
    TempInstrument instrument;
    const QStringList cases[] = {
        {},
        {"no-such-command"},
        {"format", "dose"},
        {"format", "weight", "1"},
        {"format", "dose", "abc"},
        {"format", "dose", "1", "--units", "gray"},
        {"format", "count", "1.5"},
        {"--language", "9", "config"},
        {"--language"},
        {"config", "extra"},
    };
    for (const QStringList &arguments : cases) {
        const CtlResult result = run(QStringList{"--root", instrument.root()} + arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty()) << arguments.join(' ').toStdString();
    }
}

// The instrument's volume is found among the mounted file systems when no root is named. The test
// mounts a small file system in a mount namespace of its own, which needs the super-user.
TEST_F(CtlTest, MountedInstrumentVolumeComesBeforeTheDemoCopy) {
    if (geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
        GTEST_SKIP() << "mounting needs the super-user and unshare";
    QTemporaryDir mountPoint;
    QTemporaryDir data;
    const QString script = QStringLiteral("mount -t tmpfs kr3950test '%1' && mkdir '%1/HISTORY' && "
                                          "touch '%1/SETTINGS.XML' && exec '%2' config")
                               .arg(mountPoint.path(), ctl.folder() + "/kr3950ctl");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("KR3950_ROOT");
    environment.insert("XDG_DATA_HOME", data.path());
    process.setProcessEnvironment(environment);
    process.start("unshare", {"--mount", "--propagation", "private", "sh", "-c", script});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitCode() != 0 && out.isEmpty())
        GTEST_SKIP() << "no mount namespace here: " << process.readAllStandardError().toStdString();
    EXPECT_TRUE(out.split('\n').contains("instrumentRoot\t" + mountPoint.path() + "/")) << out.toStdString();
    EXPECT_FALSE(QFile::exists(data.path() + "/kr3950/demo-instrument"))
        << "no demo copy when a volume is found";
}
