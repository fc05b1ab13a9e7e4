/*
 * Tests ReadProgramSettings and WriteProgramSettings, which move AppConfig's fields to and from
 * the ini file at config.iniPath. Reading fills defaults for anything the file lacks. Writing goes
 * through a KR3950Library bound to the emulator, which must grant a write period before the file
 * changes and close it afterwards, as the emulator's log records. The tests cover defaults, a full
 * round trip, a refused write period, the exact text and key order of a written file, and an
 * owner-only file mode.
 */
#include "app/programsettings.h"

#include "app/appconfig.h"
#include "app/md5capi.h"
#include "app/privateprofile.h"
#include "instrument/kr3950library.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

using namespace kr3950;
using kr3950::test::EmulatorLibraryPath;
using kr3950::test::TempInstrument;
using kr3950::test::TempProgramFolder;

namespace {

void writeIni(const QString &path, const QByteArray &text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// This is the digest of the default password, which the defaults tests compare against.
const QString kDefaultDigest = Cmd5Capi().HashText(QLatin1String(kDefaultPassword));

} // namespace

TEST(ProgramSettings, MissingFileGivesTheDefaults) {
    TempProgramFolder program;
    AppConfig config;
    config.iniPath = program.iniPath();
    // Non-default values are set first, so the checks show that reading overwrites them: language
    // 9 becomes 0, and an interval of 1 becomes 60.
    config.language = 9;
    config.zenetInterval = 1;
    ReadProgramSettings(config);

    EXPECT_EQ(config.language, 0);
    EXPECT_EQ(config.passwordHash, kDefaultDigest);
    EXPECT_EQ(config.passwordHash.size(), 32);
    EXPECT_EQ(config.showGpsInfo, 0);
    EXPECT_EQ(config.technologicalMode, 0);
    EXPECT_EQ(config.useZenet, 0);
    EXPECT_EQ(config.zenetSendOnAlarm, 0);
    EXPECT_EQ(config.zenetSendOnTimer, 0);
    EXPECT_EQ(config.zenetInterval, 60);
    EXPECT_EQ(config.zenetAddress, "");
    EXPECT_EQ(config.zenetPassword, "");
    EXPECT_EQ(config.gpsPort, "");
    EXPECT_EQ(config.gpsBaudRate, 9600);
    EXPECT_EQ(config.gpsExternal, 0);
}

TEST(ProgramSettings, LanguageAloneKeepsEveryOtherDefault) {
    TempProgramFolder program;
    // A file with only the language key changes that field alone.
    writeIni(program.iniPath(), "[general]\nlanguage=1\n");
    AppConfig config;
    config.iniPath = program.iniPath();
    ReadProgramSettings(config);

    EXPECT_EQ(config.language, 1);
    EXPECT_EQ(config.passwordHash, kDefaultDigest);
    EXPECT_EQ(config.zenetInterval, 60);
    EXPECT_EQ(config.gpsBaudRate, 9600);
}

TEST(ProgramSettings, WriteThenReadGivesTheSameValues) {
    TempInstrument instrument;
    TempProgramFolder program;
    KR3950Library library;
    // Writing needs the library bound to the emulator, which logs each write-access call into the
    // temporary instrument.
    ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));

    AppConfig written;
    written.iniPath = program.iniPath();
    written.instrumentRoot = instrument.root();
    written.language = 2;
    written.passwordHash = Cmd5Capi().HashText("geheim");
    written.showGpsInfo = 1;
    written.technologicalMode = 1;
    written.useZenet = 1;
    written.zenetSendOnAlarm = 1;
    written.zenetSendOnTimer = 1;
    written.zenetInterval = 15;
    written.zenetAddress = "reports.example:8080/zenet";
    // Spaces, ';' and '=' in the value must survive the round trip, which relies on only the first
    // '=' splitting a line.
    written.zenetPassword = "pass word; with = signs";
    written.gpsPort = "/dev/ttyUSB0";
    written.gpsBaudRate = 4800;
    written.gpsExternal = 1;
    ASSERT_TRUE(WriteProgramSettings(written, library));

    AppConfig read;
    read.iniPath = program.iniPath();
    read.instrumentRoot = instrument.root();
    ReadProgramSettings(read);
    // Comparing FieldList checks every stored field at once.
    EXPECT_EQ(read.FieldList(), written.FieldList());

    // A successful write opens one write period, which the emulator grants with result 1, and
    // closes it once.
    const QStringList expectedLog = {"OpenWriteAccess 1", "CloseWriteAccess"};
    EXPECT_EQ(instrument.LogLines(), expectedLog);
}

TEST(ProgramSettings, RefusedWritePeriodWritesNothing) {
    TempInstrument instrument;
    // The control file makes the emulator refuse write access.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    TempProgramFolder program;
    writeIni(program.iniPath(), "[general]\nShow GPS Info=0\n");
    KR3950Library library;
    ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));

    AppConfig config;
    config.iniPath = program.iniPath();
    config.instrumentRoot = instrument.root();
    config.showGpsInfo = 1;
    EXPECT_FALSE(WriteProgramSettings(config, library));

    // The old value 0 is still in the file, so nothing was written after the refusal.
    EXPECT_EQ(PrivateProfile::Load(program.iniPath()).ReadInt("general", "Show GPS Info", -1), 0);
    EXPECT_EQ(instrument.LogLines(), QStringList{"OpenWriteAccess 0"}) << "no close without an open";
}

TEST(ProgramSettings, WritesTheThirteenKeysInTableOrder) {
    TempInstrument instrument;
    TempProgramFolder program;
    KR3950Library library;
    ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
    AppConfig config;
    config.iniPath = program.iniPath();
    config.instrumentRoot = instrument.root();
    ReadProgramSettings(config);
    ASSERT_TRUE(WriteProgramSettings(config, library));

    QFile file(program.iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Three sections in a fixed order, with the keys spelled exactly as shown. A default read
    // followed by a write yields this text byte for byte.
    const QString expected = "[general]\n"
                             "language=0\n"
                             "pwd=" +
                             kDefaultDigest +
                             "\n"
                             "Show GPS Info=0\n"
                             "Technological mode=0\n"
                             "[ZENET]\n"
                             "Use ZENET=0\n"
                             "ZENET Send On Alarm=0\n"
                             "ZENET Send On Timer=0\n"
                             "IntervalTimer=60\n"
                             "ZENET Address=\n"
                             "ZENET Password=\n"
                             "[GPS]\n"
                             "Port=\n"
                             "Baud Rate=9600\n"
                             "External=0\n";
    EXPECT_EQ(QString::fromUtf8(file.readAll()), expected);
}

// The file holds the reporting password in plain text: only its owner may read it.
TEST(ProgramSettings, TheIniFileIsWrittenForItsOwnerOnly) {
    TempInstrument instrument;
    TempProgramFolder program;
    KR3950Library library;
    ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
    AppConfig config;
    config.iniPath = program.iniPath();
    config.instrumentRoot = instrument.root();
    config.zenetPassword = QStringLiteral("secret");
    // With umask 0, a file created with a default mode would be readable by everyone, so 0600
    // shows the mode is set explicitly.
    const mode_t oldMask = ::umask(0);

    ASSERT_TRUE(WriteProgramSettings(config, library));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(program.iniPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);

    // A file that others can read (left by an earlier version) is closed to them at the next write.
    ASSERT_EQ(::chmod(QFile::encodeName(program.iniPath()).constData(), 0644), 0);
    ASSERT_TRUE(WriteProgramSettings(config, library));
    ASSERT_EQ(::stat(QFile::encodeName(program.iniPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    ::umask(oldMask);
}
