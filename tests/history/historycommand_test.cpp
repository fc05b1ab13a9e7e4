#include "support/ctlrunner.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

// kr3950ctl run from a folder of its own (its ini file is the test's) on a copy of the demo
// instrument.
class HistoryCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ctl.ready());
        kr3950::test::CopyDemoInstrument(instrument);
        root = instrument.root();
    }

    CtlResult run(const QStringList &arguments) { return ctl.Run(arguments, root); }

    CtlRunner ctl{KR3950CTL_PATH};
    TempInstrument instrument;
    QString root;
};

} // namespace

TEST_F(HistoryCommandTest, DaysListEveryDayFileInDateOrder) {
    QFile::copy(root + "HISTORY/02JAN10.LOG", root + "HISTORY/02jan10.log");
    QFile(root + "HISTORY/05xyz10.log").open(QIODevice::WriteOnly);
    const CtlResult result = run({"history", "days"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 76);
    EXPECT_EQ(lines.first(), "2009-06-09\t09JUN09.LOG");
    EXPECT_EQ(lines.last(), "2010-06-17\t17JUN10.LOG");
    const qsizetype january = lines.indexOf("2010-01-02\t02JAN10.LOG");
    ASSERT_GE(january, 0);
    EXPECT_EQ(lines.value(january + 1), "2010-01-02\t02jan10.log");
    EXPECT_EQ(lines.indexOf("2010-00-05\t05xyz10.log"), lines.indexOf("2009-12-30\t30DEC09.LOG") + 1);
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1].left(10), lines[i].left(10));
}

TEST_F(HistoryCommandTest, ShowPrintsTheTableRowsOfADayWithEveryCode) {
    QFile expectedFile(KR3950_SOURCE_DIR "/tests/fixtures/history/02JAN10.rows");
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    const QString expected = QString::fromUtf8(expectedFile.readAll()).replace("<root>/", root);
    const CtlResult result =
        run({"history", "show", "02JAN10.LOG", "--filter", "15", "--gps", "--colour", "--attachments"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, expected);

    // The start filter hides the count rows; roentgen units on request.
    const CtlResult plain = run({"history", "show", "02JAN10.LOG", "--units", "r"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    const QStringList rows = plain.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 27);
    EXPECT_TRUE(rows.contains("08:47:49\tGamma alarm\t483 µR/h\t+")) << plain.out.toStdString();
}

TEST_F(HistoryCommandTest, ClearFollowsTheWriteAccessAndBadInputIsRefused) {
    QFile control(root + ".emulator.ini");
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("[instrument]\nwriteAccess=0\n");
    control.close();
    CtlResult result = run({"history", "clear", "--spectra"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.err.trimmed(),
        "ERROR! History was not removed from the instrument! Check the instrument connection and repeat.");
    EXPECT_TRUE(QFile::exists(root + "HISTORY/02JAN10.LOG"));

    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("[instrument]\nwriteAccess=1\n");
    control.close();
    result = run({"history", "clear"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QDir(root + "HISTORY").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(root + "HISTORY/EVENTS").exists());
    EXPECT_TRUE(QFile::exists(root + "SPECTRUM/BKG_OFFICE.xml"));
    EXPECT_EQ(run({"history", "days"}).out, "");

    EXPECT_EQ(run({"history", "show", "NOPE.LOG"}).exitCode, 1);
    for (const QStringList &bad : {QStringList{"history"}, QStringList{"history", "show"},
                                   QStringList{"history", "show", "../SETTINGS.XML"},
                                   QStringList{"history", "show", "X.LOG", "--filter", "many"},
                                   QStringList{"history", "days", "--units", "k"}})
        EXPECT_EQ(run(bad).exitCode, 2) << bad.join(' ').toStdString();
}
