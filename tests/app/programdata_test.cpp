// Where the program finds its data files and its ini file: beside itself in a program folder of
// its own, in share/kr3950/ of an installation (programs in lib/kr3950/).

#include "app/appconfig.h"
#include "app/programdata.h"
#include "settings/materiallist.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// Parent folders are created first so a path deep inside a prefix can be written. A failed ASSERT
// here returns only from this helper.
void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A scratch installation prefix: <prefix>/lib/kr3950/ for the programs, <prefix>/share/kr3950/ for
// the data when `withData`.
class InstallPrefix {
public:
    // The whole prefix lives in a QTemporaryDir and goes away with this object.
    explicit InstallPrefix(bool withData) {
        QDir(prefix_.path()).mkpath(QStringLiteral("lib/kr3950"));
        if (withData)
            QDir(prefix_.path()).mkpath(QStringLiteral("share/kr3950"));
    }
    QString programFolder() const { return prefix_.filePath(QStringLiteral("lib/kr3950")); }
    QString dataFolder() const { return prefix_.filePath(QStringLiteral("share/kr3950")); }
    // The program file is never created; the tests below decide from the folders alone.
    QString program() const { return programFolder() + QStringLiteral("/kr3950"); }

private:
    QTemporaryDir prefix_;
};

} // namespace

TEST(ProgramDataFile, BesideTheProgramFirstThenTheInstallationsThenBesideAsTheExpectedPlace) {
    struct Case {
        const char *name;
        bool beside;
        bool installed;
        const char *expected; // "beside" or "installed"
    };
    const Case cases[] = {
        {"both present: the program's own copy wins", true, true, "beside"},
        {"only the installation's", false, true, "installed"},
        {"only beside", true, false, "beside"},
        {"none: the place beside the program", false, false, "beside"},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh prefix with a data folder, so files from one case never show up
        // in the next.
        const InstallPrefix prefix(true);
        if (c.beside)
            writeFile(prefix.programFolder() + "/material.dat", "beside");
        if (c.installed)
            writeFile(prefix.dataFolder() + "/material.dat", "installed");
        // Even with no copy anywhere, the answer is the place beside the program, not an empty
        // string.
        const QString expected = QString(c.expected) == "beside" ? prefix.programFolder() + "/material.dat"
                                                                 : prefix.dataFolder() + "/material.dat";
        // The program folder is passed with a trailing slash here and without one below, and both
        // forms work.
        EXPECT_EQ(ProgramDataFile(prefix.programFolder() + "/", "material.dat"), expected) << c.name;
    }
}

TEST(ProgramDataFile, TheInstallationIsFoundByARelativePathSoAMovedPrefixStillWorks) {
    QTemporaryDir scratch;
    const QString first = scratch.filePath("first");
    writeFile(first + "/share/kr3950/material.dat", "Steel, Сталь, Stahl, Acier, 鋼\n");
    QDir().mkpath(first + "/lib/kr3950");
    // The prefix is renamed after the files are made, so the share folder must be found relative
    // to the program folder rather than from a stored absolute path.
    ASSERT_TRUE(QDir().rename(first, scratch.filePath("moved")));
    const QString folder = scratch.filePath("moved/lib/kr3950");
    EXPECT_EQ(ProgramDataFile(folder, "material.dat"), scratch.filePath("moved/share/kr3950/material.dat"));
    EXPECT_EQ(InstalledDataFolder(folder), scratch.filePath("moved/share/kr3950"));
    // The materials list and the language packs take the same rule.
    const std::vector<MaterialEntry> materials = MaterialList::Load(folder, 2);
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[1].display, "Stahl");
}

TEST(InstalledProgram, OnlyAProgramFolderWithAnInstallationsDataFolder) {
    const InstallPrefix installed(true);
    const InstallPrefix bare(false);
    EXPECT_TRUE(IsInstalledProgram(installed.program()));
    EXPECT_FALSE(IsInstalledProgram(bare.program()));
    // A prefix without share/kr3950 gives an empty folder, as does an empty program folder.
    EXPECT_EQ(InstalledDataFolder(bare.programFolder()), "");
    EXPECT_EQ(InstalledDataFolder(""), "");
}

TEST(InstalledProgram, KeepsItsIniFileInTheUsersConfigFolderThoughItsFolderIsWritable) {
    QTemporaryDir config;
    // XDG_CONFIG_HOME points the user's config folder into the scratch folder, and it is unset at
    // the end of the test.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const InstallPrefix installed(true);
    const InstallPrefix bare(false);
    // An installed program's ini goes under the config folder, while a bare one keeps it in its
    // own program folder.
    EXPECT_EQ(IniPathForProgram(installed.program()), config.path() + "/kr3950/kr3950.ini");
    EXPECT_EQ(IniPathForProgram(bare.program()), bare.programFolder() + "/kr3950.ini");
    qunsetenv("XDG_CONFIG_HOME");
}
