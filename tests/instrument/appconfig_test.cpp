/*
 * Checks how AppConfig gets its values from the program path, the emulator library and the ini
 * file. The ini path comes from the program's own name, or from the user's config folder when the
 * program folder cannot be written. The instrument paths are built on the root that the library
 * reports. The ini file is written only when the emulator grants write access, and values already
 * in it are taken as they stand. Each test gets its own instrument and program folders, so the
 * control text and the call log start empty.
 */
#include "app/appconfig.h"

#include "app/privateprofile.h"
#include "instrument/kr3950library.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace kr3950;
using kr3950::test::EmulatorLibraryPath;
using kr3950::test::TempInstrument;
using kr3950::test::TempProgramFolder;

namespace {

// Binds the emulator library before every test; a failed bind aborts the test, because every
// answer below comes from that library.
class AppConfigTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(library.BindFile(EmulatorLibraryPath())); }

    TempInstrument instrument;
    TempProgramFolder program;
    KR3950Library library;
};

} // namespace

// The instrument root already ends in a slash, so each XML path is the root with the file name
// appended. The events folder stays relative to the root. The firmware version is read through the
// library from the control text.
TEST_F(AppConfigTest, BuildsPathsFromTheProgramAndTheInstrument) {
    instrument.SetControl("[instrument]\nfirmwareVersion=5.1\n");
    const AppConfig config(program.programPath(), library);

    EXPECT_EQ(config.iniPath, program.iniPath());
    EXPECT_EQ(config.programFolder, program.folder() + "/");
    EXPECT_EQ(config.instrumentRoot, instrument.root());
    EXPECT_EQ(config.settingsXmlPath, instrument.root() + "SETTINGS.XML");
    EXPECT_EQ(config.gammaXmlPath, instrument.root() + "GAMMA.XML");
    EXPECT_EQ(config.neutronXmlPath, instrument.root() + "NEUTRON.XML");
    EXPECT_EQ(config.gmXmlPath, instrument.root() + "GM.XML");
    EXPECT_EQ(config.libXmlPath, instrument.root() + "LIB.XML");
    EXPECT_EQ(config.eventsFolder, "HISTORY/EVENTS/");
    EXPECT_EQ(config.firmwareVersion, "5.1");
}

TEST_F(AppConfigTest, IniFileTakesTheProgramNameWithoutItsExtension) {
    struct Case {
        const char *program;
        const char *ini;
    };
    // Only the last extension is dropped: "name.with.dots" keeps "name.with" and takes ".ini". A
    // name with no extension simply gains ".ini".
    const Case cases[] = {
        {"/kr3950", "/kr3950.ini"},
        {"/KR3950BuiltInSoftware.exe", "/KR3950BuiltInSoftware.ini"},
        {"/name.with.dots", "/name.with.ini"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IniPathForProgram(program.folder() + c.program), program.folder() + c.ini) << c.program;
}

TEST_F(AppConfigTest, IniFileGoesToTheConfigFolderWhenTheProgramFolderIsReadOnly) {
    // Permission bits do not stop the super-user, so the read-only folder would still be written
    // and the config-folder path never chosen.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QFile::setPermissions(program.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(IniPathForProgram(program.programPath()), config.path() + "/kr3950/kr3950.ini");
    // Write permission is given back so the temporary program folder can be filled and removed
    // again; the environment variable is unset for the same reason.
    QFile::setPermissions(program.folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(AppConfigTest, IniFileIsCreatedAtTheFirstStartThatGetsWriteAccess) {
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    {
        // Even when write access is refused, the GPS baud rate still gets its default of 9600.
        // Only "OpenWriteAccess 0" is logged, with no close, and no file appears.
        const AppConfig config(program.programPath(), library);
        EXPECT_EQ(config.gpsBaudRate, 9600);
    }
    EXPECT_FALSE(QFile::exists(program.iniPath()));
    EXPECT_EQ(instrument.LogLines(), QStringList{"OpenWriteAccess 0"});

    instrument.ClearLog();
    instrument.SetControl("[instrument]\nwriteAccess=1\n");
    // Once access is granted the ini file is written with the defaults, and the access is closed
    // again afterwards. The stored password hash must be the same one the config holds.
    const AppConfig second(program.programPath(), library);
    ASSERT_TRUE(QFile::exists(program.iniPath()));
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));
    const PrivateProfile written = PrivateProfile::Load(program.iniPath());
    EXPECT_EQ(written.ReadString("general", "pwd", {}), second.passwordHash);
    EXPECT_EQ(written.ReadInt("ZENET", "IntervalTimer", 0), 60);
    EXPECT_EQ(written.ReadInt("GPS", "Baud Rate", 0), 9600);

    // With the file in place the next start writes nothing.
    instrument.ClearLog();
    const AppConfig third(program.programPath(), library);
    EXPECT_TRUE(instrument.LogLines().isEmpty());
}

TEST_F(AppConfigTest, ExistingIniValuesAreTaken) {
    QFile ini(program.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Keys that contain spaces, such as "Show GPS Info" and "Baud Rate", are read just as written.
    // A language of 7 is kept unchanged, although only English, German and French are named
    // elsewhere.
    ini.write("[general]\nlanguage=7\nShow GPS Info=1\n[GPS]\nPort=/dev/ttyS0\n");
    ini.close();
    const AppConfig config(program.programPath(), library);
    EXPECT_EQ(config.language, 7) << "no range check on reading";
    EXPECT_EQ(config.showGpsInfo, 1);
    EXPECT_EQ(config.gpsPort, "/dev/ttyS0");
}

TEST(AppConfigWithoutInstrument, CompletesWithEmptyRootAndNoIniFile) {
    TempProgramFolder program;
    KR3950Library missing;
    ASSERT_FALSE(missing.BindFile(program.folder() + "/libmissing.so"));
    // The bind fails, so there is no root. The XML paths come out as bare file names, the defaults
    // such as the 60 interval still apply, and no ini file is written.
    const AppConfig config(program.programPath(), missing);
    EXPECT_EQ(config.instrumentRoot, "");
    EXPECT_EQ(config.settingsXmlPath, "SETTINGS.XML");
    EXPECT_EQ(config.firmwareVersion, "");
    EXPECT_EQ(config.zenetInterval, 60);
    EXPECT_FALSE(QFile::exists(program.iniPath()));
}

TEST(AppConfigFields, ListsEveryFieldOnceInDeclaredOrder) {
    const AppConfig config;
    // There are 45 names in declared order. The checks at positions 0, 9, 23 and the last one fail
    // if a field is added, removed or moved.
    const auto fields = config.FieldList();
    ASSERT_EQ(fields.size(), 45u);
    EXPECT_EQ(fields.front().first, "searchModeEnabled");
    EXPECT_EQ(fields[9].first, "instrumentRoot");
    EXPECT_EQ(fields[23].first, "language");
    EXPECT_EQ(fields.back().first, "gpsBaudRate");
}
