/*
 * Runs the kr3950ctl tool against the test instrument and checks its exit code, its printed lines,
 * its error text, and the instrument's files and log. "settings read" prints leading lines and
 * then one escaped line per item; "settings write" takes FILE.XML:Path=value arguments and checks
 * each value as the page that edits it would, unless --unchecked is given; "settings pages" lists
 * the sheet's pages; "settings page" shows a page's controls, applies ID=TEXT edits and stores
 * them with --write. The file and log checks show that a refused or failed command left the
 * instrument as it was. Exit 2 marks a bad command line; exit 1 marks a failed read, a refused
 * value or a failed write.
 */
#include "settings/ownerparammodel.h"
#include "settingstestinstrument.h"

#include "support/ctlrunner.h"
#include "support/qtprinters.h"

#include <QRegularExpression>

#include <memory>

using kr3950::OwnerParamModel;
using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::SettingsTest;

namespace {

// exitCode stays -1 until run fills it. lines holds the printed lines, err the tool's error text.
struct RunResult {
    int exitCode = -1;
    QStringList lines;
    QString err;
};

// Runs a copy of kr3950ctl in the test's program folder, so that its ini file is the test's.
class SettingsCtlTest : public SettingsTest {
protected:
    // Each test gets its own runner, and the runner must report ready before any run.
    void SetUp() override {
        SettingsTest::SetUp();
        ctl = std::make_unique<CtlRunner>(KR3950CTL_PATH, program.folder());
        ASSERT_TRUE(ctl->ready());
    }
    RunResult run(const QStringList &arguments) {
        // The instrument's root folder goes to every run along with the arguments.
        const CtlResult result = ctl->Run(arguments, instrument.root());
        return {result.exitCode, result.lines(), result.err};
    }
    std::unique_ptr<CtlRunner> ctl;
};

TEST_F(SettingsCtlTest, ReadPrintsResultIdentityAndEveryItemEscaped) {
    // The owner gets a backslash and an XML character reference for a tab. The read must print the
    // backslash doubled and the tab as \t, just as the key path's own backslashes are printed
    // doubled.
    EditFile("SETTINGS.XML", [](QByteArray &c) { c.replace("St. John's", "a\\b&#9;c"); });
    const RunResult result = run({"--techno", "settings", "read"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Ten leading lines and 224 item lines; this count is the same whether the read succeeds or
    // fails.
    ASSERT_EQ(result.lines.size(), 10 + 224);
    EXPECT_EQ(result.lines.mid(0, 5),
              (QStringList{"result\t0", "detectorFlags\t7", "instrumentModel\tKR3950GN",
                           "instrumentId\t100234", "instrumentTitle\tKR3950GN N100234"}));
    EXPECT_EQ(result.lines[12],
              "item\tSETTINGS.XML:InstrumentInformation/Owner\t"
              "\\\\PARAMETERS MODIFIED=\"02.01.2010 08:12:02\"\\\\INSTRUMENTINFORMATION\\\\OWNER\t"
              "Port Authority, a\\\\b\\tc");
    EXPECT_TRUE(
        result.lines.contains("item\tGAMMA.XML:AutoCalTable/Source2/AutoCalMin1\t"
                              "\\\\PARAMETERS MODIFIED=\"02.01.2010 08:12:02\"\\\\AUTOCALTABLE\\\\SOURCE2"
                              "\\\\AUTOCALMIN1\t374"));
}

// With a file missing, the read still prints all its lines. The first carries the read's result
// code 4, and the exit code is 1.
TEST_F(SettingsCtlTest, ReadFailureExitsOneWithTheLinesAllTheSame) {
    RemoveFile("NEUTRON.XML");
    const RunResult result = run({"settings", "read"});
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.lines.size(), 10 + 224);
    EXPECT_EQ(result.lines[0], "result\t4");
    // The failure names the file, in the program's message.
    EXPECT_EQ(result.err.trimmed(), "ERROR! Instrument settings were not read (corrupted file name: "
                                    "\"NEUTRON.XML\")! Check the device connection and repeat.");
}

// --unchecked writes the text as given, though the General page would refuse it.
TEST_F(SettingsCtlTest, WriteChangesTheNamedElement) {
    // Only the first '=' parts the key from the value, so the value is "A=B & Co", and '&' reaches
    // the file as &amp;. With --no-clock the log shows no clock call, only the write period and
    // the apply.
    const RunResult result = run({"settings", "write", "--no-clock", "--unchecked",
                                  "SETTINGS.XML:InstrumentInformation/Owner=A=B & Co"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<Owner>A=B &amp; Co</Owner>"));
    EXPECT_EQ(instrument.LogLines(),
              (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
}

// Every case must leave SETTINGS.XML as the demo file and must not open write access. Bad keys, a
// file this model lacks, and items not written in the chosen mode exit 2; a missing instrument
// file exits 1 and names the file.
TEST_F(SettingsCtlTest, WriteErrors) {
    struct Case {
        const char *argument;
        const char *prepareRemove; // file removed before the run
        bool technological;
        int exitCode;
        const char *message;
    };
    const Case cases[] = {
        {"SETTINGS.XML:InstrumentInformation/Nobody=1", nullptr, false, 2, "unknown settings item"},
        {"Owner", nullptr, false, 2, "unknown settings item"},
        {"Owner=Me", nullptr, false, 2, "FILE.XML:Path=value"},
        // The demo is a gamma-neutron model: it has no GM.XML, and nothing may claim to write it.
        {"GM.XML:DetectorParameters/HV=400", nullptr, true, 2, "KR3950GN has no GM.XML"},
        {"GAMMA.XML:DetectorParameters/Thresholds/T1=5", nullptr, false, 2, "not written in this mode"},
        {"SETTINGS.XML:InstrumentInformation/InstrumentModel=X", nullptr, true, 2,
         "not written in this mode"},
        {"GAMMA.XML:DetectorParameters/Sigma=2.0", "GAMMA.XML", false, 1, "\"GAMMA.XML\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.argument);
        // Only the base SetUp runs: the instrument files are put back, and the runner made by this
        // fixture's SetUp is used again.
        SettingsTest::SetUp();
        if (c.prepareRemove)
            RemoveFile(c.prepareRemove);
        QStringList arguments{"settings", "write", c.argument};
        if (c.technological)
            arguments.prepend("--techno");
        const RunResult result = run(arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), DemoFile("SETTINGS.XML"));
        EXPECT_TRUE(instrument.LogLines().filter("WriteAccess").isEmpty());
    }
}

// A value the settings page that edits the item would refuse, or would store in another form, is
// refused with message 149 naming the item; nothing is written and the instrument is not asked
// for write access. What the page takes is written.
TEST_F(SettingsCtlTest, WriteTakesOnlyWhatTheItemsPageTakes) {
    // Each case must exit 1 with message 149 naming the refused item. prepare edits the demo file
    // first, so a bad value already in the file can be the one named.
    struct Case {
        QStringList arguments;         // after "settings write", techno mode when "--techno" is among them
        const char *refused;           // the item named
        const char *prepare = nullptr; // SETTINGS.XML text replaced before the run: "old=>new"
    };
    // A 10000-character owner, which the page refuses; further down, an owner of kMaxLength
    // characters passes.
    const QString longOwner = "SETTINGS.XML:InstrumentInformation/Owner=" + QString(10000, 'a');
    const Case cases[] = {
        {{"SETTINGS.XML:InstrumentParameters/Volume=abc"}, "SETTINGS.XML:InstrumentParameters/Volume"},
        // Reads as 0, which lies in the range 0 to 9, but it is no number.
        {{"SETTINGS.XML:InstrumentParameters/EffectsVolume=abc"},
         "SETTINGS.XML:InstrumentParameters/EffectsVolume"},
        {{"SETTINGS.XML:InstrumentParameters/Volume=10"}, "SETTINGS.XML:InstrumentParameters/Volume"},
        {{"SETTINGS.XML:InstrumentParameters/Volume=0"}, "SETTINGS.XML:InstrumentParameters/Volume"},
        {{"SETTINGS.XML:InstrumentParameters/HistTimer=99999999999"},
         "SETTINGS.XML:InstrumentParameters/HistTimer"},
        {{"SETTINGS.XML:InstrumentParameters/LabelTimeout=7.5"},
         "SETTINGS.XML:InstrumentParameters/LabelTimeout"},
        // Without a GM counter the thresholds end at 100 microsieverts per hour; two decimals.
        {{"SETTINGS.XML:InstrumentParameters/DERThresholds/DER2=100.01"},
         "SETTINGS.XML:InstrumentParameters/DERThresholds/DER2"},
        {{"SETTINGS.XML:InstrumentParameters/DERThresholds/DER1=0.3"},
         "SETTINGS.XML:InstrumentParameters/DERThresholds/DER1"},
        {{"SETTINGS.XML:IdentificationParameters/Sensitivity=nan"},
         "SETTINGS.XML:IdentificationParameters/Sensitivity"},
        {{longOwner}, "SETTINGS.XML:InstrumentInformation/Owner"},
        {{"SETTINGS.XML:InstrumentInformation/Owner=A_B"}, "SETTINGS.XML:InstrumentInformation/Owner"},
        {{"SETTINGS.XML:InstrumentParameters/BatteryType=Lead"},
         "SETTINGS.XML:InstrumentParameters/BatteryType"},
        {{"SETTINGS.XML:IdentificationParameters/Library=us"},
         "SETTINGS.XML:IdentificationParameters/Library"},
        {{"SETTINGS.XML:IdentificationParameters/MatrixMaterial=unobtainium"},
         "SETTINGS.XML:IdentificationParameters/MatrixMaterial"},
        {{"SETTINGS.XML:InstrumentParameters/InterfaceLanguage=Klingon"},
         "SETTINGS.XML:InstrumentParameters/InterfaceLanguage"},
        {{"SETTINGS.XML:InstrumentParameters/Alarm/Vibro=on"},
         "SETTINGS.XML:InstrumentParameters/Alarm/Vibro"},
        // A good value first, the bad one after it: the whole command is refused.
        {{"SETTINGS.XML:InstrumentParameters/Volume=4", "GAMMA.XML:DetectorParameters/Sigma=12.0"},
         "GAMMA.XML:DetectorParameters/Sigma"},
        // Rows of the pages' own tables that the page does not show at first.
        {{"--techno", "GAMMA.XML:DetectorParameters/Thresholds/T7=x"},
         "GAMMA.XML:DetectorParameters/Thresholds/T7"},
        {{"--techno", "GAMMA.XML:DetectorParameters/Thresholds/T7=100000"},
         "GAMMA.XML:DetectorParameters/Thresholds/T7"},
        {{"GAMMA.XML:CalibrationData/P19/K2=1e999"}, "GAMMA.XML:CalibrationData/P19/K2"},
        {{"GAMMA.XML:AutoCalTable/Source3/AutoCalMax2=12x"}, "GAMMA.XML:AutoCalTable/Source3/AutoCalMax2"},
        // A value of the file that keeps the page from storing is named, as the sheet would mark it.
        {{"SETTINGS.XML:InstrumentInformation/Owner=Bob"},
         "SETTINGS.XML:InstrumentParameters/Volume",
         "<Volume>7</Volume>=><Volume>70</Volume>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').left(120).toStdString());
        SettingsTest::SetUp();
        if (c.prepare) {
            // Splits "old=>new" at "=>" into the text to find and the text that replaces it.
            const QStringList change = QString(c.prepare).split("=>");
            EditFile("SETTINGS.XML",
                     [&](QByteArray &content) { content.replace(change[0].toUtf8(), change[1].toUtf8()); });
        }
        // The copy is taken after prepare, so the comparison below shows what the run itself
        // changed.
        const QByteArray before = instrument.ReadFile("SETTINGS.XML");
        // --no-clock keeps the clock out of the log, so no WriteAccess line there means no write
        // was started.
        const RunResult result = run(QStringList{"settings", "write", "--no-clock"} + c.arguments);
        EXPECT_EQ(result.exitCode, 1);
        // The error text must match exactly, with the refused item in parentheses and the trailing
        // newline.
        EXPECT_EQ(result.err, "ERROR! One or more parameters are out ot range! Check parameters and repeat "
                              "operation. (" +
                                  QString(c.refused) + ")\n");
        EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), before);
        // GAMMA.XML stays as the demo file even in the case where a good SETTINGS.XML value came
        // first and a bad GAMMA.XML value after it.
        EXPECT_EQ(instrument.ReadFile("GAMMA.XML"), DemoFile("GAMMA.XML"));
        EXPECT_TRUE(instrument.LogLines().filter("WriteAccess").isEmpty());
    }

    // What the pages take goes in: values in the pages' own forms, list entries, a table row the
    // page does not show at first, and the longest owner.
    SettingsTest::SetUp();
    // An owner of exactly kMaxLength copies of a non-Latin letter: the longest text the page
    // takes, and not ASCII.
    const QString owner(OwnerParamModel::kMaxLength, QChar(0x0416));
    // Values at the edges the refused cases stopped short of: EffectsVolume 0, where Volume 0 was
    // refused; DER2 at 100.00, where 100.01 was refused; T7 at 99999, where 100000 was refused.
    const RunResult result =
        run({"--techno", "settings", "write", "--no-clock", "SETTINGS.XML:InstrumentParameters/Volume=9",
             "SETTINGS.XML:InstrumentParameters/EffectsVolume=0",
             "SETTINGS.XML:InstrumentInformation/Owner=" + owner,
             "SETTINGS.XML:InstrumentParameters/DERThresholds/DER2=100.00",
             "SETTINGS.XML:IdentificationParameters/Sensitivity=10.0",
             "SETTINGS.XML:InstrumentParameters/BatteryType=NiMH",
             "SETTINGS.XML:InstrumentParameters/InterfaceLanguage=Japanese",
             "SETTINGS.XML:InstrumentParameters/Alarm/Vibro=Disable",
             "GAMMA.XML:DetectorParameters/Thresholds/T7=99999",
             "GAMMA.XML:AutoCalTable/Source3/AutoCalMax2=-12", "GAMMA.XML:DetectorParameters/Shift=-999.00"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Read as UTF-8, so the non-Latin owner compares as text.
    const QString settings = QString::fromUtf8(instrument.ReadFile("SETTINGS.XML"));
    for (const char *element :
         {"<Volume>9</Volume>", "<EffectsVolume>0</EffectsVolume>", "<DER2>100.00</DER2>",
          "<Sensitivity>10.0</Sensitivity>", "<BatteryType>NiMH</BatteryType>",
          "<InterfaceLanguage>Japanese</InterfaceLanguage>", "<Vibro>Disable</Vibro>"})
        EXPECT_TRUE(settings.contains(element)) << element;
    EXPECT_TRUE(settings.contains("<Owner>" + owner + "</Owner>"));
    const QByteArray gamma = instrument.ReadFile("GAMMA.XML");
    EXPECT_TRUE(gamma.contains("<T7>99999</T7>"));
    EXPECT_TRUE(gamma.contains("<AutoCalMax2>-12</AutoCalMax2>"));
    EXPECT_TRUE(gamma.contains("<Shift>-999.00</Shift>"));
}

// --unchecked skips the page checks, so "abc" for Volume and a 10000-character owner both reach
// the file unchanged.
TEST_F(SettingsCtlTest, UncheckedWritesAnyTextOnPurpose) {
    const QString owner(10000, 'a');
    const RunResult result =
        run({"settings", "write", "--no-clock", "--unchecked", "SETTINGS.XML:InstrumentParameters/Volume=abc",
             "SETTINGS.XML:InstrumentInformation/Owner=" + owner});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString settings = QString::fromUtf8(instrument.ReadFile("SETTINGS.XML"));
    EXPECT_TRUE(settings.contains("<Volume>abc</Volume>"));
    EXPECT_TRUE(settings.contains("<Owner>" + owner + "</Owner>"));
}

TEST_F(SettingsCtlTest, RefusedWriteGivesMessage157) {
    // The control text makes the test instrument refuse write access, so the write fails with
    // message 157 and exit 1.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    const RunResult result = run({"settings", "write", "SETTINGS.XML:InstrumentParameters/Volume=3"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith("ERROR! Instrument settings were not written!"))
        << result.err.toStdString();
}

TEST_F(SettingsCtlTest, PagesListsThePagesOfTheSheet) {
    // Each line is a page's class, its title and a number: 1 for the general pages, 2 for the CsI
    // pages, 4 for the neutron page.
    const RunResult result = run({"--techno", "settings", "pages"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.lines,
              (QStringList{"CDevSetGeneral\tGeneral\t1", "CDevSetTimeouts\tTimeouts\t1",
                           "CDevSetHistory\tHistory\t1", "CDevSetPower\tPower\t1",
                           "CDevSetMeasure\tMeasurement\t1", "CDevSetIdentify\tIdentify\t1",
                           "CDevSetCsI\tDetector CsI\t2", "CDevSetTechnoCsI\tDetector CsI Techno\t2",
                           "CDevSetThresholdsCsI\tDetector CsI Thresholds\t2",
                           "CDevSetDERCoeffCsI\tDetector CsI DER Coefficients\t2",
                           "CDevSetAutoCalCsI\tDetector CsI Autocalibration\t2",
                           "CDevSetNeutron\tDetector Neutron\t4"}));
    // Listing the pages never opens write access.
    EXPECT_TRUE(instrument.LogLines().filter("WriteAccess").isEmpty());
}

TEST_F(SettingsCtlTest, PageWithWriteChangesOnlyTheEditedItem) {
    // 1011=7 edits the label timeout. The shown lines are control id, text and state, and spin
    // 1015 follows field 1011. Then "stored 1" and one item line for the single value that
    // changed.
    const RunResult result = run({"settings", "page", "CDevSetTimeouts", "1011=7", "--write"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.lines.mid(0, 4),
              (QStringList{"1010\t20\tshown", "1014\t20\tshown", "1011\t7\tshown", "1015\t7\tshown"}));
    EXPECT_EQ(result.lines.mid(12),
              (QStringList{"stored\t1", "item\tSETTINGS.XML:InstrumentParameters/LabelTimeout\t7"}));
    QByteArray expected = DemoFile("SETTINGS.XML");
    expected.replace("<LabelTimeout>10</LabelTimeout>", "<LabelTimeout>7</LabelTimeout>");
    QByteArray written = instrument.ReadFile("SETTINGS.XML");
    // The 10 skips the characters of Modified=" and the 19 that follow are the stamp; putting the
    // demo stamp back lets the whole file be compared byte for byte.
    const qsizetype stamp = written.indexOf("Modified=\"") + 10;
    written.replace(stamp, 19, "02.01.2010 08:12:02");
    EXPECT_EQ(written, expected);
    const QStringList log = instrument.LogLines().filter(QRegularExpression("Clock|Access|Apply"));
    // Without --no-clock the clock is set first, and its line ends in " 1"; then come the write
    // period and the apply.
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith("SetInstrumentClock ") && log[0].endsWith(" 1")) << log[0].toStdString();
    EXPECT_EQ(log.mid(1), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
}

// No case uses --write, so SETTINGS.XML stays as the demo file. Each case compares only the last
// lines; an empty tail compares nothing, and then only the exit code and the error text count.
TEST_F(SettingsCtlTest, PageEditsAndWhatTheyStore) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QStringList tail; // the last lines printed
        const char *err;
    };
    // Traces: 1011=0 is out of range, so the run exits 1 and prints "invalid 1011". On the
    // Timeouts page, 1013=x reads as 0. On History, "#1" picks the list entry by index and a step
    // down takes HistTimer from 600 to 599; the box unchecked sets HistLoop to Disable and also
    // prints a config value. "#2", "yes", "left" and text for a control that shows a percentage
    // are not taken, and exit 2.
    const Case cases[] = {
        {{"CDevSetTimeouts", "1011=0"},
         1,
         {"1019\t60\tshown", "invalid\t1011"},
         "ERROR! One or more parameters"},
        {{"CDevSetTimeouts"}, 0, {"1019\t60\tshown", "stored\t0"}, ""},
        {{"CDevSetTimeouts", "1017=up", "1013=x"},
         0,
         {"stored\t1", "item\tSETTINGS.XML:InstrumentParameters/IdSkipTimeout\t0"},
         ""},
        {{"CDevSetHistory", "1012=#1", "1004=0", "1014=down"},
         0,
         {"1004\t0\tshown", "stored\t1", "item\tSETTINGS.XML:InstrumentParameters/HistTimer\t599",
          "item\tSETTINGS.XML:InstrumentParameters/HistLoop\tDisable", "config\tsyncInstrumentClock\t0"},
         ""},
        // Choosing the entry shown already and checking a checked box change nothing.
        {{"CDevSetHistory", "1012=Enable", "1004=1"},
         0,
         {"1012\tEnable\tshown", "1004\t1\tshown", "stored\t0"},
         ""},
        {{"CDevSetGM"}, 2, {}, "no such page"},
        {{"CDevSetPower", "1017=1"}, 2, {}, "does not take"},
        {{"CDevSetPower", "1016=50"}, 2, {}, "does not take"},
        {{"CDevSetPower", "1011=3"}, 2, {}, "control 1011 cannot be edited"},
        {{"CDevSetGeneral", "1008=X S/N:1"}, 2, {}, "control 1008 cannot be edited"},
        {{"CDevSetHistory", "1099=1"}, 2, {}, "no control 1099"},
        {{"CDevSetHistory", "1012=Sometimes"}, 2, {}, "does not take"},
        {{"CDevSetHistory", "1012=#2"}, 2, {}, "does not take"},
        {{"CDevSetHistory", "1004=yes"}, 2, {}, "does not take"},
        {{"CDevSetHistory", "1014=left"}, 2, {}, "does not take"},
        {{"CDevSetHistory", "x=1"}, 2, {}, "ID=TEXT"},
        {{"CDevSetHistory", "--no-clock"}, 2, {}, "--no-clock goes with --write"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const RunResult result = run(QStringList{"settings", "page"} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        // Takes as many lines from the end as the case expects.
        EXPECT_EQ(result.lines.mid(result.lines.size() - c.tail.size()), c.tail);
        EXPECT_TRUE(result.err.contains(c.err)) << result.err.toStdString();
        EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), DemoFile("SETTINGS.XML"));
    }
}

// The file with the stamp of the demo file put back.
QByteArray withDemoStamp(QByteArray content) {
    // The 10 skips the characters of Modified=" and the next 19 characters, the stamp, are
    // replaced with the demo file's stamp.
    const qsizetype stamp = content.indexOf("Modified=\"") + 10;
    return content.replace(stamp, 19, "02.01.2010 08:12:02");
}

// Each case lists lines that must be printed in that order, with others allowed between them, and
// the text changes SETTINGS.XML must show. Traces: in R/h, DER1 typed as 0.05 is stored as 0.50;
// an owner with '&' is invalid and exits 1; under --language 1 the sensitivity shows with a
// decimal comma; in English, 7,25 is accepted and stored as 7.3; in techno mode "KR3950GN S/N:
// 4711 " stores the id 4711.
TEST_F(SettingsCtlTest, UserPagesThroughTheCommand) {
    struct Case {
        QStringList arguments;
        int exitCode;
        QStringList lines;                            // printed, in this order (others may come between)
        QList<QPair<QByteArray, QByteArray>> written; // SETTINGS.XML's changes; none: untouched
    };
    const Case cases[] = {
        {{"settings", "page", "CDevSetMeasure", "1012=R/h", "1010=0.05", "--write"},
         0,
         {"1018\tLo Threshold, mR/h\tshown", "1010\t0.05\tshown", "1011\t0.120\tshown", "stored\t1",
          "item\tSETTINGS.XML:InstrumentParameters/Units/DER\tR/h",
          "item\tSETTINGS.XML:InstrumentParameters/DERThresholds/DER1\t0.50", "config\tsievertUnits\t0"},
         {{"<DER>µSv/h</DER>", "<DER>R/h</DER>"}, {"<DER1>0.30</DER1>", "<DER1>0.50</DER1>"}}},
        {{"settings", "page", "CDevSetGeneral", "1009=A&B"},
         1,
         {"1008\tKR3950GN S/N:100234\tdisabled", "1009\tA&B\tshown", "invalid\t1009"},
         {}},
        {{"settings", "page", "CDevSetPower"},
         0,
         {"1011\t5\thidden", "1015\t5\thidden", "1016\t87\tshown", "1017\t87 %\tshown", "stored\t0"},
         {}},
        {{"--language", "1", "settings", "page", "CDevSetIdentify"},
         0,
         {"1010\t5,0\tshown", "1020\tСталь\tshown", "stored\t0"},
         {}},
        {{"--techno", "settings", "page", "CDevSetGeneral", "1008=KR3950GN S/N: 4711 ", "1010=0", "1005=0",
          "--write", "--no-clock"},
         0,
         {"1010\t0\tshown", "1005\t1\tshown", "stored\t1",
          "item\tSETTINGS.XML:InstrumentInformation/InstrumentID\t4711",
          "item\tSETTINGS.XML:InstrumentParameters/Alarm/Sound\tDisable"},
         {{"<InstrumentID>100234</InstrumentID>", "<InstrumentID>4711</InstrumentID>"},
          {"<Sound>Enable</Sound>", "<Sound>Disable</Sound>"}}},
        {{"settings", "page", "CDevSetIdentify", "1012=user", "1010=7,25", "--write", "--no-clock"},
         0,
         {"stored\t1", "item\tSETTINGS.XML:IdentificationParameters/Sensitivity\t7.3",
          "item\tSETTINGS.XML:IdentificationParameters/Library\tuser"},
         {{"<Library>ansi</Library>", "<Library>user</Library>"},
          {"<Sensitivity>5.0</Sensitivity>", "<Sensitivity>7.3</Sensitivity>"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        SettingsTest::SetUp();
        // QFile::copy does not overwrite an existing file, so the old copy is removed first; each
        // case starts with the source material.dat.
        QFile::remove(ctl->folder() + "/material.dat");
        ASSERT_TRUE(
            QFile::copy(KR3950_SOURCE_DIR "/resources/material.dat", ctl->folder() + "/material.dat"));
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err.toStdString();
        qsizetype from = 0;
        for (const QString &line : c.lines) {
            // Each expected line is searched for after the one found before it; a missing line is
            // reported and leaves the search start where it was, so the later lines are still
            // checked.
            const qsizetype at = result.lines.indexOf(line, from);
            EXPECT_GE(at, 0) << line.toStdString() << "\n" << result.lines.join('\n').toStdString();
            from = at < 0 ? from : at + 1;
        }
        QByteArray expected = DemoFile("SETTINGS.XML");
        for (const auto &[before, after] : c.written)
            expected.replace(before, after);
        const QByteArray written = instrument.ReadFile("SETTINGS.XML");
        // Stamps are made equal before comparing, so only the listed changes may differ.
        EXPECT_EQ(withDemoStamp(written), expected);
        // A write always puts a new stamp, so the raw file equals the demo file exactly when the
        // case expects no change.
        EXPECT_EQ(written == expected, c.written.isEmpty()) << "a write stamps the file";
    }
}

TEST_F(SettingsCtlTest, PageReadAndWriteFailures) {
    // With GAMMA.XML damaged, even the Timeouts page cannot be read: nothing is printed, the run
    // exits 1, and the error names that file.
    instrument.WriteFile("GAMMA.XML", "not xml");
    RunResult result = run({"settings", "page", "CDevSetTimeouts"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.lines.isEmpty());
    EXPECT_TRUE(result.err.contains("\"GAMMA.XML\"")) << result.err.toStdString();

    // Restores the damaged GAMMA.XML before the write tests.
    SettingsTest::SetUp();
    // The instrument refuses to set the clock, so a --write that sets the clock fails with message
    // 157 and leaves the file as it was.
    instrument.SetControl("[instrument]\nsetClock=0\n");
    result = run({"settings", "page", "CDevSetTimeouts", "1011=7", "--write"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith("ERROR! Instrument settings were not written!"))
        << result.err.toStdString();
    EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), DemoFile("SETTINGS.XML"));

    // Without the clock the write goes through.
    result = run({"settings", "page", "CDevSetTimeouts", "1011=7", "--write", "--no-clock"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<LabelTimeout>7</LabelTimeout>"));
}

} // namespace
