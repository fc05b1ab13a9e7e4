/*
 * Tests writing settings back to a temporary instrument through WriteInstrumentSettings,
 * ReplaceInstrumentFile and InstrumentTempFile. The fixture reads the demo files in normal mode,
 * and a test changes item values or files. write then builds the write maps and writes the files
 * named by a bit mask, using short timing. The checks cover file content with the Modified stamp
 * made neutral, the emulator's call log (clock, write access, apply per file), the private TMPDIR
 * being empty afterwards, and stray hidden copies in the instrument root.
 */
#include "settings/instrumenttempfile.h"
#include "settings/readinstrumentsettings.h"
#include "settings/writeinstrumentsettings.h"
#include "settingstestinstrument.h"

#include "support/qtprinters.h"

#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

using namespace kr3950;
using kr3950::test::SettingsTest;

namespace {

const QString kOwner = QStringLiteral("InstrumentInformation/Owner");
// Short delays keep the retries of the failure cases quick.
const FileReplaceTiming kFastTiming{3, std::chrono::milliseconds(1), std::chrono::milliseconds(0)};
// The exact stamp attribute of the demo files, replaced so they can be compared with freshly
// written files.
const QByteArray kDemoStamp = "Modified=\"02.01.2010 08:12:02\"";

// The file with its stamp time replaced by a placeholder, after checking the stamp's form.
QByteArray withoutStamp(QByteArray content) {
    static const QRegularExpression stamp(
        QStringLiteral("<Parameters Modified=\"\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\">"));
    QString text = QString::fromUtf8(content);
    EXPECT_EQ(text.count(stamp), 1) << text.left(200).toStdString();
    text.replace(stamp, QStringLiteral("<Parameters STAMP>"));
    return text.toUtf8();
}

class WriteSettingsTest : public SettingsTest {
protected:
    // Every test starts from a successful normal-mode read and an empty log.
    void SetUp() override {
        SettingsTest::SetUp();
        config->technologicalMode = 0;
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        instrument.ClearLog();
    }
    bool write(int mask) {
        // The maps must be rebuilt from the current values and mode before each write.
        BuildWriteMaps(settings, config->technologicalMode != 0);
        return WriteInstrumentSettings(settings, mask, *config, library, kFastTiming).ok;
    }
    QByteArray demoWithoutStamp(const char *name) const {
        // Turns <Parameters Modified="02.01.2010 08:12:02"> into <Parameters STAMP>, the same text
        // withoutStamp makes of a written file.
        return DemoFile(name).replace(kDemoStamp, "STAMP");
    }
    InstrumentSettings settings;
};

TEST_F(WriteSettingsTest, ChangedOwnerIsTheOnlyChangeBesidesTheStamp) {
    settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("Test & Co");
    ASSERT_TRUE(write(kSettingsXmlBit));

    QByteArray expected = demoWithoutStamp("SETTINGS.XML");
    // The writer escapes & as &amp;, and re-reading gives "Test & Co" back.
    expected.replace("<Owner>Port Authority, St. John's</Owner>", "<Owner>Test &amp; Co</Owner>");
    EXPECT_EQ(withoutStamp(instrument.ReadFile("SETTINGS.XML")), expected);
    // GAMMA.XML is not in the mask and must stay byte-identical.
    EXPECT_EQ(instrument.ReadFile("GAMMA.XML"), DemoFile("GAMMA.XML"));
    const QStringList log = instrument.LogLines();
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].startsWith("SetInstrumentClock ")) << log[0].toStdString();
    EXPECT_TRUE(log[0].endsWith(" 1"));
    EXPECT_EQ(log.mid(1), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
    EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join(' ').toStdString();

    InstrumentSettings again;
    ASSERT_EQ(ReadInstrumentSettings(again, *config, library), 0);
    EXPECT_EQ(again.item(kSettingsXmlBit, kOwner).value, "Test & Co");
}

TEST_F(WriteSettingsTest, UnchangedValuesLeaveEveryFileAsItWasButTheStamp) {
    config->technologicalMode = 1;
    ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
    instrument.ClearLog();
    // With every bit set, unchanged values rewrite each file read except for its stamp.
    ASSERT_TRUE(write(kAllSettingsFileBits));
    for (const char *name : {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML"}) {
        SCOPED_TRACE(name);
        QByteArray expected = demoWithoutStamp(name);
        EXPECT_EQ(withoutStamp(instrument.ReadFile(name)), demoWithoutStamp(name));
    }
    // GM.XML was not read, so it is neither written nor applied.
    EXPECT_EQ(instrument.ReadFile("GM.XML"), DemoFile("GM.XML")); // the model has no GM counter
    const QStringList applied = instrument.LogLines().filter("ApplySettingsFile");
    EXPECT_EQ(applied,
              (QStringList{"ApplySettingsFile 1 1", "ApplySettingsFile 2 1", "ApplySettingsFile 4 1"}));
}

TEST_F(WriteSettingsTest, ApplyingStopsAtTheFirstRefusal) {
    // write still reports success when the instrument refuses to apply, but applying stops after
    // the first file.
    instrument.SetControl("[instrument]\napplySettings=0\n");
    ASSERT_TRUE(write(kSettingsXmlBit | kGammaXmlBit));
    EXPECT_EQ(instrument.LogLines().filter("ApplySettingsFile"), QStringList{"ApplySettingsFile 1 0"});
}

// A file that fails after another was written: the written one is still taken into use.
TEST_F(WriteSettingsTest, FilesWrittenBeforeAFailureAreTakenIntoUse) {
    settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("Partial");
    // Unparsable content makes the GAMMA.XML write fail after SETTINGS.XML has been written.
    instrument.WriteFile("GAMMA.XML", "<Parameters><broken");
    EXPECT_FALSE(write(kSettingsXmlBit | kGammaXmlBit));
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<Owner>Partial</Owner>"));
    EXPECT_EQ(instrument.ReadFile("GAMMA.XML"), "<Parameters><broken");
    EXPECT_EQ(instrument.LogLines().filter("ApplySettingsFile"), QStringList{"ApplySettingsFile 1 1"});
    // The apply of the written file is the last call, so nothing runs after the failure.
    EXPECT_EQ(instrument.LogLines().last(), "ApplySettingsFile 1 1");
    EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join(' ').toStdString();
}

TEST_F(WriteSettingsTest, EmptyMaskOnlySetsTheClock) {
    // An empty mask still sets the clock while clock sync is on, and with sync off it makes no
    // call at all.
    ASSERT_TRUE(write(0));
    const QStringList log = instrument.LogLines();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith("SetInstrumentClock "));

    instrument.ClearLog();
    config->syncInstrumentClock = false;
    ASSERT_TRUE(write(0));
    EXPECT_TRUE(instrument.LogLines().isEmpty());
}

TEST_F(WriteSettingsTest, RefusalsLeaveTheFilesAndNoTemporaryFiles) {
    struct Case {
        const char *control;
        const char *lastLogLine;
    };
    const Case cases[] = {
        {"[instrument]\nsetClock=0\n", "SetInstrumentClock"},
        {"[instrument]\nwriteAccess=0\n", "OpenWriteAccess 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        SetUp();
        instrument.SetControl(c.control);
        // The emulator's log file appears in the root during the call, so it belongs in the
        // expected listing. The list is sorted to match the directory listing.
        QStringList rootBefore = RootFiles() << ".emulator.log";
        rootBefore.sort();
        settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("changed");
        EXPECT_FALSE(write(kSettingsXmlBit));
        // A refusal before writing leaves the file byte-identical and leaves no temporary or
        // hidden copy.
        EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), DemoFile("SETTINGS.XML"));
        EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join(' ').toStdString();
        EXPECT_EQ(RootFiles(), rootBefore);
        EXPECT_TRUE(instrument.LogLines().last().startsWith(c.lastLogLine));
        EXPECT_TRUE(instrument.LogLines().filter("ApplySettingsFile").isEmpty());
    }
}

TEST_F(WriteSettingsTest, ReadOnlyFileIsMadeWritableAndReplaced) {
    const QByteArray path = QFile::encodeName(instrument.path("SETTINGS.XML"));
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);
    settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("New Owner");
    ASSERT_TRUE(write(kSettingsXmlBit));
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<Owner>New Owner</Owner>"));
    struct stat status {};
    ASSERT_EQ(::stat(path.constData(), &status), 0);
    // After the replacement the file is writable by its owner again, with mode 0644.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(WriteSettingsTest, ValueGoesIntoEmptyElementsAndEveryDuplicate) {
    struct Case {
        const char *from;
        const char *to;
        const char *path;
        const char *written;
    };
    // An empty element gets the value as its content, and whitespace-only content keeps the
    // whitespace before the value. Every duplicate is written, although the reader takes only the
    // first.
    const Case cases[] = {
        {"<Owner>Port Authority, St. John's</Owner>", "<Owner/>", "InstrumentInformation/Owner",
         "<Owner>9</Owner>"},
        {"<Owner>Port Authority, St. John's</Owner>", "<Owner>\n    </Owner>", "InstrumentInformation/Owner",
         "<Owner>\n    9</Owner>"},
        {"<Volume>7</Volume>", "<Volume>7</Volume><Volume>3</Volume>", "InstrumentParameters/Volume",
         "<Volume>9</Volume><Volume>9</Volume>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.to);
        SettingsTest::SetUp();
        EditFile("SETTINGS.XML", [&](QByteArray &content) { content.replace(c.from, c.to); });
        // SettingsTest::SetUp restores the files without reading, so the settings are reset and
        // read here from the edited file.
        settings = InstrumentSettings();
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        settings.item(kSettingsXmlBit, QString::fromUtf8(c.path)).value = QStringLiteral("9");
        ASSERT_TRUE(write(kSettingsXmlBit));
        EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains(c.written));
    }
}

TEST_F(WriteSettingsTest, FailedReplacementKeepsTheTargetAndRemovesEveryTemporaryFile) {
    // A folder in place of the file: every attempt to put the new file there fails.
    QDir(instrument.root()).mkdir("BUSY.XML");
    QFile::copy(instrument.path("SETTINGS.XML"), instrument.path("BUSY.XML/inside"));
    const InstrumentTempFile tempFile;
    const QString temp = tempFile.path();
    ASSERT_FALSE(temp.isEmpty());
    QFile(temp).open(QIODevice::WriteOnly);
    // The replacement fails, removes the temporary file, leaves the folder in place and leaves no
    // ".new-" copy. Write access is opened and closed, but nothing is applied.
    EXPECT_FALSE(ReplaceInstrumentFile(instrument.path("BUSY.XML"), temp, *config, library, kFastTiming));
    EXPECT_FALSE(QFile::exists(temp));
    EXPECT_TRUE(QFileInfo(instrument.path("BUSY.XML")).isDir());
    EXPECT_EQ(RootFiles().filter(".new-"), QStringList());
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));
}

// A write killed before its rename leaves a hidden partial copy beside the file; the next write of
// the same file clears it, and nothing that merely looks alike.
TEST_F(WriteSettingsTest, LeftoverCopiesOfTheSameFileAreRemovedBeforeTheWrite) {
    // Only a dot, the same file name, ".new-" and exactly six letters or digits mark a leftover. A
    // different file, length, character, case or a missing dot is kept, and so is a folder.
    const QStringList leftovers = {".SETTINGS.XML.new-Ab12Cd", ".SETTINGS.XML.new-000000"};
    const QStringList kept = {".GAMMA.XML.new-Ab12Cd",     ".SETTINGS.XML.new-Ab12C",
                              ".SETTINGS.XML.new-Ab12Cd7", ".SETTINGS.XML.new-Ab_2Cd",
                              "SETTINGS.XML.new-Ab12Cd",   ".settings.xml.new-Ab12Cd"};
    for (const QString &name : leftovers + kept) {
        QFile file(instrument.path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<Parameters>partial");
    }
    QDir(instrument.root()).mkdir(".SETTINGS.XML.new-folder");
    settings.item(kSettingsXmlBit, kOwner).value = QStringLiteral("New Owner");

    ASSERT_TRUE(write(kSettingsXmlBit));

    const QStringList hidden = RootFiles().filter(".new-");
    for (const QString &name : leftovers)
        EXPECT_FALSE(hidden.contains(name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(hidden.contains(name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(instrument.path(".SETTINGS.XML.new-folder")).isDir());
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<Owner>New Owner</Owner>"));
}

// Two objects get different paths. Each file is empty, lies in the private TMPDIR, has a name
// starting with the prefix and the process id, and is deleted when its object goes out of scope.
TEST_F(WriteSettingsTest, TemporaryCopyIsANewEmptyFileNamedForItsWriterAndGoneAfterIt) {
    QString kept;
    {
        const InstrumentTempFile first;
        const InstrumentTempFile second;
        ASSERT_FALSE(first.path().isEmpty());
        EXPECT_NE(first.path(), second.path());
        EXPECT_TRUE(QFileInfo(first.path()).fileName().startsWith(QStringLiteral("kr3950-%1-").arg(getpid())))
            << first.path().toStdString();
        EXPECT_EQ(QFileInfo(first.path()).size(), 0);
        EXPECT_EQ(QFileInfo(first.path()).absolutePath(), QDir(tempFolder.path()).absolutePath());
        kept = first.path();
    }
    EXPECT_FALSE(QFileInfo::exists(kept));
}

} // namespace
