// Settings files that change on the instrument between the read for the sheet and its OK, and the
// account of a write that stopped part-way.

#include "settings/readinstrumentsettings.h"
#include "settings/settingsedits.h"
#include "settings/settingsfilechanges.h"
#include "settings/settingssheetclose.h"
#include "settings/settingswritetexts.h"
#include "settings/writeinstrumentsettings.h"
#include "settingstestinstrument.h"

#include "support/qtprinters.h"

#include <QDir>

using namespace kr3950;
using kr3950::test::SettingsTest;

namespace {

const QString kOwner = QStringLiteral("InstrumentInformation/Owner");
const QString kVolume = QStringLiteral("InstrumentParameters/Volume");
const QString kHistTimer = QStringLiteral("InstrumentParameters/HistTimer");
const QString kNeutronSigma = QStringLiteral("DetectorParameters/Sigma");
// The files of the demo instrument's model (gamma and neutron detectors).
constexpr int kModelFiles = kSettingsXmlBit | kGammaXmlBit | kNeutronXmlBit;
const QByteArray kNotWritten =
    "ERROR! Instrument settings were not written! Check the device connection and repeat.";

class SettingsChangesTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        config->technologicalMode = 0;
        settings = InstrumentSettings();
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
    }
    // Another program writes one value through its own read, as `kr3950ctl settings write` does:
    // the file gets the value and a new stamp.
    void writeElsewhere(const QString &path, const QString &value) {
        AppConfig other(program.programPath(), library);
        InstrumentSettings theirs;
        ASSERT_EQ(ReadInstrumentSettings(theirs, other, library), 0);
        theirs.item(kSettingsXmlBit, path).value = value;
        theirs.changedSettingsFiles = kSettingsXmlBit;
        ASSERT_TRUE(CloseInstrumentSettingsSheet(true, theirs, other, library));
        ASSERT_FALSE(instrument.ReadFile("SETTINGS.XML").contains("02.01.2010 08:12:02")) << "a new stamp";
        instrument.ClearLog();
    }
    InstrumentSettings settings;
};

// A file counts as changed by its content, stamp or not; a file written again with the same bytes
// did not change.
TEST_F(SettingsChangesTest, FilesAreComparedWithWhatWasRead) {
    struct Case {
        const char *name;
        const char *file;
        std::function<void(const QString &path)> change;
        int asked;
        int changed;
    };
    const auto replaceIn = [this](const char *from, const char *to) {
        return [this, from, to](const QString &name) {
            EditFile(name, [&](QByteArray &content) {
                ASSERT_TRUE(content.contains(from)) << from;
                content.replace(from, to);
            });
        };
    };
    const Case cases[] = {
        {"nothing", "SETTINGS.XML", [](const QString &) {}, kModelFiles, 0},
        {"same bytes written again", "SETTINGS.XML",
         [this](const QString &name) { instrument.WriteFile(name, instrument.ReadFile(name)); }, kModelFiles,
         0},
        {"value changed under the old stamp", "SETTINGS.XML",
         replaceIn("<HistTimer>600</HistTimer>", "<HistTimer>1200</HistTimer>"), kSettingsXmlBit,
         kSettingsXmlBit},
        {"only a new stamp", "SETTINGS.XML", replaceIn("02.01.2010 08:12:02", "03.01.2010 08:12:02"),
         kSettingsXmlBit, kSettingsXmlBit},
        {"one blank more", "SETTINGS.XML", replaceIn("<Volume>7</Volume>", "<Volume>7</Volume> "),
         kSettingsXmlBit, kSettingsXmlBit},
        {"detector file changed, not asked", "GAMMA.XML", replaceIn("<Sigma>", "<Sigma> "), kSettingsXmlBit,
         0},
        {"detector file changed, asked", "GAMMA.XML", replaceIn("<Sigma>", "<Sigma> "), kModelFiles,
         kGammaXmlBit},
        {"file gone", "SETTINGS.XML", [this](const QString &name) { RemoveFile(name); }, kSettingsXmlBit,
         kSettingsXmlBit},
        {"folder in the file's place", "SETTINGS.XML",
         [this](const QString &name) {
             RemoveFile(name);
             QDir(instrument.root()).mkdir(name);
         },
         kSettingsXmlBit, kSettingsXmlBit},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(QString::fromLatin1(c.file));
        EXPECT_EQ(SettingsFilesChangedSinceRead(settings, *config, c.asked), c.changed);
        QDir(instrument.root()).rmdir(QString::fromLatin1(c.file));
    }
}

TEST_F(SettingsChangesTest, SettingsNeverReadCountAsChanged) {
    EXPECT_EQ(SettingsFilesChangedSinceRead(InstrumentSettings(), *config, kSettingsXmlBit | kGammaXmlBit),
              kSettingsXmlBit | kGammaXmlBit);
}

// The sheet's OK after another program wrote a new stamp: with the old stamp in every path key
// the old write would have matched no element and dropped the user's value silently.
TEST_F(SettingsChangesTest, OkWritesNothingOverANewStampAndTheEditSurvivesAReadAgain) {
    settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("Harbour Office");
    settings.changedSettingsFiles = kSettingsXmlBit;
    writeElsewhere(kVolume, QStringLiteral("3"));
    const QByteArray theirs = instrument.ReadFile("SETTINGS.XML");

    const SheetWriteResult refused = WriteSheetSettings(settings, *config, library);
    EXPECT_EQ(refused.changedOutside, kSettingsXmlBit);
    EXPECT_FALSE(refused.write.ok);
    EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), theirs);
    EXPECT_TRUE(instrument.LogLines().isEmpty()) << "neither the clock nor a write period";

    const SettingsRereadResult reread = ReadSettingsKeepingEdits(settings, *config, library);
    EXPECT_EQ(reread.failedFile, 0);
    EXPECT_EQ(reread.editedFiles, kSettingsXmlBit);
    EXPECT_EQ(settings.item(kSettingsXmlBit, kOwner).value, "Harbour Office");
    EXPECT_EQ(settings.item(kSettingsXmlBit, kVolume).value, "3");

    settings.changedSettingsFiles = 0; // a new sheet starts a new mask: the edit counts by itself
    const SheetWriteResult written = WriteSheetSettings(settings, *config, library);
    EXPECT_EQ(written.changedOutside, 0);
    EXPECT_TRUE(written.write.ok);
    const QByteArray file = instrument.ReadFile("SETTINGS.XML");
    EXPECT_TRUE(file.contains("<Owner>Harbour Office</Owner>"));
    EXPECT_TRUE(file.contains("<Volume>3</Volume>"));
}

// A page rewrites every value it shows in its own form; only real changes are edits, so a value
// another program changed meanwhile is not put back to the old one.
TEST_F(SettingsChangesTest, ReadAgainKeepsOnlyRealEditsOverOutsideChanges) {
    struct Case {
        const char *path;
        const char *stored;
        const char *outside; // the file's new value
        const char *expected;
    };
    const Case cases[] = {
        {"InstrumentParameters/HistTimer", "600", "1200", "1200"},
        {"InstrumentParameters/DERThresholds/DER1", "0.3", "0.45", "0.45"},
        {"IdentificationParameters/Sensitivity", "5.00", "6.0", "6.0"},
        {"InstrumentParameters/Volume", "5", "3", "5"},
        {"InstrumentInformation/Owner", "Harbour Office", "Port Authority", "Harbour Office"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        SetUp();
        const QString path = QString::fromLatin1(c.path);
        settings.item(kSettingsXmlBit, path).value = QString::fromLatin1(c.stored);
        EditFile("SETTINGS.XML", [&](QByteArray &content) {
            const QByteArray leaf = path.section('/', -1).toLatin1();
            const qsizetype start = content.indexOf("<" + leaf + ">") + leaf.size() + 2;
            const qsizetype end = content.indexOf("</" + leaf + ">", start);
            content.replace(start, end - start, c.outside);
        });
        ASSERT_EQ(ReadSettingsKeepingEdits(settings, *config, library).failedFile, 0);
        EXPECT_EQ(settings.item(kSettingsXmlBit, path).value, c.expected);
    }
}

// The model changed outside to one without a neutron detector: the neutron edit has no item left.
TEST_F(SettingsChangesTest, EditsOfItemsThatNoLongerExistAreDropped) {
    settings.item(kNeutronXmlBit, kNeutronSigma).value = QStringLiteral("4.5");
    settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("Harbour Office");
    EditFile("SETTINGS.XML", [](QByteArray &content) {
        content.replace("<InstrumentModel>KR3950GN<", "<InstrumentModel>KR3950<");
    });
    const SettingsRereadResult reread = ReadSettingsKeepingEdits(settings, *config, library);
    EXPECT_EQ(reread.failedFile, 0);
    EXPECT_EQ(reread.editedFiles, kSettingsXmlBit);
    EXPECT_EQ(reread.droppedEdits, 1);
    EXPECT_EQ(settings.item(kNeutronXmlBit, kNeutronSigma).value, "");
    EXPECT_EQ(settings.item(kSettingsXmlBit, kOwner).value, "Harbour Office");
    EXPECT_EQ(FilesWithEdits(settings), kSettingsXmlBit);
}

// Message 157 goes on with one line per file the write was to write.
TEST_F(SettingsChangesTest, FailedWriteTellsWhichFilesWereWritten) {
    struct Case {
        const char *name;
        std::function<void()> harm;
        int mask;
        int written;
        const char *lines;
    };
    const Case cases[] = {
        {"detector file damaged after the read",
         [this] { instrument.WriteFile("GAMMA.XML", "<Parameters><broken"); }, kSettingsXmlBit | kGammaXmlBit,
         kSettingsXmlBit, "\nSETTINGS.XML was written.\nGAMMA.XML was not written."},
        {"third file damaged", [this] { instrument.WriteFile("NEUTRON.XML", "<Parameters><broken"); },
         kAllSettingsFileBits, kSettingsXmlBit | kGammaXmlBit,
         "\nSETTINGS.XML was written.\nGAMMA.XML was written.\nNEUTRON.XML was not written."},
        {"write period refused", [this] { instrument.SetControl("[instrument]\nwriteAccess=0\n"); },
         kSettingsXmlBit | kNeutronXmlBit, 0,
         "\nSETTINGS.XML was not written.\nNEUTRON.XML was not written."},
        {"clock refused", [this] { instrument.SetControl("[instrument]\nsetClock=0\n"); }, kGammaXmlBit, 0,
         "\nGAMMA.XML was not written."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.harm();
        BuildWriteMaps(settings, false);
        const SettingsWriteResult result = WriteInstrumentSettings(settings, c.mask, *config, library);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.writtenFiles, c.written);
        EXPECT_EQ(SettingsNotWrittenText(result), QString::fromLatin1(kNotWritten + c.lines));
    }
}

} // namespace
