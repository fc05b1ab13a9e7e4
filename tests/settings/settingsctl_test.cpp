#include "settingstestinstrument.h"

#include "support/ctlrunner.h"
#include "support/qtprinters.h"

#include <memory>

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::SettingsTest;

namespace {

struct RunResult {
    int exitCode = -1;
    QStringList lines;
    QString err;
};

// Runs a copy of kr3950ctl in the test's program folder, so that its ini file is the test's.
class SettingsCtlTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ctl = std::make_unique<CtlRunner>(KR3950CTL_PATH, program.folder());
        ASSERT_TRUE(ctl->ready());
    }
    RunResult run(const QStringList &arguments) {
        const CtlResult result = ctl->Run(arguments, instrument.root());
        return {result.exitCode, result.lines(), result.err};
    }
    std::unique_ptr<CtlRunner> ctl;
};

TEST_F(SettingsCtlTest, ReadPrintsResultIdentityAndEveryItemEscaped) {
    EditFile("SETTINGS.XML", [](QByteArray &c) { c.replace("St. John's", "a\\b&#9;c"); });
    const RunResult result = run({"--techno", "settings", "read"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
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

TEST_F(SettingsCtlTest, WriteChangesTheNamedElement) {
    const RunResult result =
        run({"settings", "write", "--no-clock", "SETTINGS.XML:InstrumentInformation/Owner=A=B & Co"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<Owner>A=B &amp; Co</Owner>"));
    EXPECT_EQ(instrument.LogLines(),
              (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
}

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

TEST_F(SettingsCtlTest, RefusedWriteGivesMessage157) {
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    const RunResult result = run({"settings", "write", "SETTINGS.XML:InstrumentParameters/Volume=3"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.startsWith("ERROR! Instrument settings were not written!"))
        << result.err.toStdString();
}

} // namespace
