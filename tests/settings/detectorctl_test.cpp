// kr3950ctl's settings pages and settings page on the detector pages, on the demo instrument.

#include "settingstestinstrument.h"

#include "support/ctlrunner.h"
#include "support/qtprinters.h"

#include <QRegularExpression>

#include <memory>

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::SettingsTest;

namespace {

// Runs the kr3950ctl program at KR3950CTL_PATH with the program folder, on the instrument root of
// SettingsTest.
class DetectorCtlTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ctl = std::make_unique<CtlRunner>(KR3950CTL_PATH, program.folder());
        ASSERT_TRUE(ctl->ready());
    }
    CtlResult run(const QStringList &arguments) const { return ctl->Run(arguments, instrument.root()); }
    // The file with the demo file's stamp put back.
    static QByteArray withDemoStamp(QByteArray content) {
        // Adding 10 skips the text Modified=" itself, and the 19 characters after it are replaced
        // with the demo file's stamp, so a written file can be compared with the demo byte for
        // byte.
        const qsizetype stamp = content.indexOf("Modified=\"") + 10;
        return content.replace(stamp, 19, "02.01.2010 08:12:02");
    }
    // Keeps only the instrument calls for the clock, write access and applying files.
    QStringList log() const { return instrument.LogLines().filter(QRegularExpression("Clock|Access|Apply")); }

    std::unique_ptr<CtlRunner> ctl;
};

// 1020=+20 picks the +20 point and 1009 sets that point's coefficient A, stored as P12/A; with
// --write only GAMMA.XML changes, and the log shows the clock set, one write access and one apply
// of the 2 that is also printed after stored.
TEST_F(DetectorCtlTest, CsIPointEditWritesOnlyThatElement) {
    const CtlResult result =
        run({"--techno", "settings", "page", "CDevSetCsI", "1020=+20", "1009=1.25", "--write"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.lines();
    EXPECT_TRUE(lines.contains("1020\t+20\tshown"));
    EXPECT_TRUE(lines.contains("1008\t70412\tshown"));
    EXPECT_EQ(lines.mid(lines.size() - 2),
              (QStringList{"stored\t2", "item\tGAMMA.XML:CalibrationData/P12/A\t1.25"}));
    QByteArray expected = DemoFile("GAMMA.XML");
    expected.replace("<A>-3.58</A>", "<A>1.25</A>");
    const QByteArray written = instrument.ReadFile("GAMMA.XML");
    EXPECT_EQ(withDemoStamp(written), expected);
    EXPECT_NE(written, expected) << "the stamp is new";
    for (const char *name : {"SETTINGS.XML", "NEUTRON.XML", "GM.XML"})
        EXPECT_EQ(instrument.ReadFile(name), DemoFile(name)) << name;
    const QStringList calls = log();
    // Four calls: first the clock, whose arguments vary, then the access and apply calls, which
    // are checked exactly.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_TRUE(calls[0].startsWith("SetInstrumentClock "));
    EXPECT_EQ(calls.mid(1), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 2 1"}));
}

// Without --write nothing reaches the instrument, so the log stays empty in every case. Exit code
// 1 marks a value the page rejects, and 2 an argument naming no editable control or no page.
// Arguments apply in order: editing T11 and returning to T1 keeps the edit and stores it, while
// moving the list away does not clear a rejected value. 1008 and 1033 cannot be edited outside
// technological mode, and this model has no GM page.
TEST_F(DetectorCtlTest, ControlStatesAndRefusals) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QStringList lines; // printed, in order, from the first of them on
        const char *err;
    };
    const Case cases[] = {
        {{"settings", "page", "CDevSetNeutron"},
         0,
         {"1038\t31187\tdisabled", "1039\t4.0\tshown", "1040\t40\tshown", "1033\t\thidden", "1034\t\thidden",
          "1035\t\thidden", "1036\t\thidden", "1037\t\thidden", "stored\t0"},
         ""},
        {{"--techno", "settings", "page", "CDevSetThresholdsCsI", "1010=100000"},
         1,
         {"1012\tT1\tshown", "1010\t100000\tshown", "invalid\t1010"},
         "ERROR! One or more parameters"},
        // The list cannot leave an entry whose value is not allowed.
        {{"--techno", "settings", "page", "CDevSetThresholdsCsI", "1010=100000", "1012=T2"},
         1,
         {"1012\tT1\tshown", "1010\t100000\tshown", "invalid\t1010"},
         "ERROR! One or more parameters"},
        {{"--techno", "settings", "page", "CDevSetThresholdsCsI", "1012=T11", "1010=5", "1012=T1"},
         0,
         {"1012\tT1\tshown", "1010\t8\tshown", "stored\t2",
          "item\tGAMMA.XML:DetectorParameters/Thresholds/T11\t5"},
         ""},
        {{"--techno", "settings", "page", "CDevSetCsI", "1030=Co-60", "1027=123456789012", "1030=#0"},
         1,
         {"1030\tCo-60\tshown", "1027\t123456789012\tshown"},
         "ERROR! One or more parameters"},
        {{"settings", "page", "CDevSetCsI", "1008=5"}, 2, {}, "control 1008 cannot be edited"},
        {{"settings", "page", "CDevSetNeutron", "1033=5"}, 2, {}, "control 1033 cannot be edited"},
        {{"settings", "page", "CDevSetTechnoCsI"}, 2, {}, "no such page"},
        {{"--techno", "settings", "page", "CDevSetGM"}, 2, {}, "no such page"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const CtlResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        const QStringList lines = result.lines();
        // Output before the first expected line is ignored; an empty expectation compares an empty
        // slice.
        const qsizetype first = c.lines.isEmpty() ? 0 : lines.indexOf(c.lines.first());
        EXPECT_EQ(lines.mid(first, c.lines.size()), c.lines);
        EXPECT_TRUE(result.err.contains(c.err)) << result.err.toStdString();
        EXPECT_TRUE(log().isEmpty());
    }
}

// Adding KR3950M to the model brings in the GM page; the listing gives a class, a title and a
// number for each page, and the GM page's 8 is what ApplySettingsFile receives.
TEST_F(DetectorCtlTest, PagesOfTheModelWithBothDetectors) {
    EditFile("SETTINGS.XML", [](QByteArray &c) {
        c.replace("<InstrumentModel>KR3950GN<", "<InstrumentModel>KR3950GN KR3950M<");
    });
    CtlResult result = run({"--techno", "settings", "pages"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.mid(lines.indexOf("CDevSetCsI\tDetector CsI\t2")),
              (QStringList{"CDevSetCsI\tDetector CsI\t2", "CDevSetTechnoCsI\tDetector CsI Techno\t2",
                           "CDevSetThresholdsCsI\tDetector CsI Thresholds\t2",
                           "CDevSetDERCoeffCsI\tDetector CsI DER Coefficients\t2",
                           "CDevSetAutoCalCsI\tDetector CsI Autocalibration\t2", "CDevSetGM\tDetector GM\t8",
                           "CDevSetNeutron\tDetector Neutron\t4"}));

    // --no-clock leaves out the SetInstrumentClock call, so the log starts with the write access;
    // choosing GM stores datasource 2, its place in the list.
    result = run({"--techno", "settings", "page", "CDevSetGM", "1017=GM", "--write", "--no-clock"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.lines().last(), "item\tGM.XML:DetectorParameters/datasource\t2");
    QByteArray expected = DemoFile("GM.XML");
    expected.replace("<datasource>0</datasource>", "<datasource>2</datasource>");
    EXPECT_EQ(withDemoStamp(instrument.ReadFile("GM.XML")), expected);
    EXPECT_EQ(log(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 8 1"}));
}

} // namespace
