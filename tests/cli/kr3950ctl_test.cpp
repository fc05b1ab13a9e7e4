/*
 * Runs the command-line tool as a child process and checks its exit code, standard output and
 * standard error for each command. CtlTest gives every test a runner bound to the built program,
 * which sits in a folder of its own so that the ini file it reads is the one the test writes.
 * CtlLanguageTest adds links to the translation packs in that folder. Wrong usage exits 2, a
 * well-formed request that cannot be answered exits 1, and success exits 0. The last test needs
 * the super-user and unshare, and skips itself without them.
 */
#include "support/ctlrunner.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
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
    // A runner that could not prepare the program stops each test here, before any case runs
    // against it.
    void SetUp() override { ASSERT_TRUE(ctl.ready()); }

    // Passes only the arguments on to the runner, so the tests here name the instrument with
    // --root inside the arguments.
    CtlResult run(const QStringList &arguments) { return ctl.Run(arguments); }

    // The path macro comes from the build. The runner's folder() and iniPath() are where the tests
    // below write the ini file and link the translation packs.
    CtlRunner ctl{KR3950CTL_PATH};
};

} // namespace

TEST_F(CtlTest, ConfigPrintsTheRootAndTheIniValues) {
    TempInstrument instrument;
    QFile ini(ctl.iniPath());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The ini file is written before the run, so its keys come back under other names: Show GPS
    // Info=1 prints as showGpsInfo 1, and IntervalTimer=15 under [ZENET] prints as zenetInterval
    // 15.
    ini.write("[general]\nShow GPS Info=1\n[ZENET]\nIntervalTimer=15\n");
    ini.close();

    const CtlResult result = run({"--root", instrument.root(), "config"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Each line is a name and a value separated by a tab. There are 45 lines, the first is
    // searchModeEnabled, and a key the ini leaves unset, such as gpsBaudRate, still prints a value
    // (9600).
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
    // Worked cases: 99999.999 rounds to two decimals as 100000.00. 0.123 µSv/h in roentgen units
    // is 12.3, printed as 12 µR/h. -2 prints as the overload mark OL. Language 2 reads and writes
    // a decimal comma. dose-number 150000 moves to mSv/h with a tab between number and unit.
    // Language 1 also uses a comma for neutron rates. The coordinate 4294967295 prints N/A.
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
        // Every case uses the same root. The arguments and standard error go into the failure
        // message, so a failing case names itself.
        const CtlResult result = run(QStringList{"--root", instrument.root()} + c.arguments);
        EXPECT_EQ(result.exitCode, 0) << c.arguments.join(' ').toStdString() << result.err.toStdString();
        EXPECT_EQ(result.out, QString::fromUtf8(c.out)) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CtlTest, WrongUsageExitsWithTwo) {
    TempInstrument instrument;
    // Each entry is wrong usage: no command, an unknown command or format kind, a missing or
    // unparsable value, an unknown unit, a fraction where count wants a whole number, a language
    // outside the known ones, an option without its value, or an extra argument.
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
        // Wrong usage prints only on standard error. Standard output must stay empty, so nothing
        // half-done reaches a caller that parses it.
        EXPECT_TRUE(result.out.isEmpty()) << arguments.join(' ').toStdString();
        EXPECT_FALSE(result.err.isEmpty()) << arguments.join(' ').toStdString();
    }
}

// Every command that --help lists answers its own --help, wherever it stands among the command's
// arguments: its usage lines and what it does, on standard output, exit 0. Nothing of the command
// itself runs (a word that would be wrong usage does not matter).
TEST_F(CtlTest, EveryCommandAnswersItsHelp) {
    TempInstrument instrument;
    const CtlResult listing = run({"--help"});
    ASSERT_EQ(listing.exitCode, 0);
    QStringList commands;
    // The command names are the first word of each line after the commands: heading of the
    // top-level help. A command added to that listing is then checked here without any change to
    // the test.
    for (const QString &line : listing.out.section("commands:\n", 1).split('\n', Qt::SkipEmptyParts))
        commands << line.trimmed().section(' ', 0, 0);
    // Guards the parsing: if the heading changed and no names were found, the loops below would
    // pass without checking anything.
    ASSERT_TRUE(commands.contains("settings") && commands.contains("nuclides")) << listing.out.toStdString();

    // The three tails put --help alone, after an unknown action word, and before an unknown
    // option. None of them may turn the help into an error.
    const QStringList tails[] = {{"--help"}, {"no-such-action", "--help"}, {"--help", "--no-such-option"}};
    for (const QString &command : commands) {
        for (const QStringList &tail : tails) {
            const QStringList arguments = QStringList{"--root", instrument.root(), command} + tail;
            SCOPED_TRACE(arguments.join(' ').toStdString());
            const CtlResult result = run(arguments);
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
            const QStringList lines = result.out.split('\n');
            // The help needs at least a usage line, a blank line and a description. The text after
            // the first blank line is the description and must not be empty.
            ASSERT_GE(lines.size(), 3) << result.out.toStdString();
            EXPECT_TRUE(
                lines[0].startsWith("usage: kr3950ctl [--root DIR] [--language N] [--techno] " + command))
                << result.out.toStdString();
            EXPECT_FALSE(result.out.section("\n\n", 1).trimmed().isEmpty()) << "what the command does";
        }
    }
    // The second usage line of settings write is indented by seven spaces, the width of "usage: ",
    // so it lines up under the first one.
    const CtlResult settings = run({"settings", "write", "--help"});
    EXPECT_TRUE(
        settings.out.contains("       kr3950ctl [--root DIR] [--language N] [--techno] settings write "
                              "[--no-clock] [--unchecked] NAME=VALUE...\n"))
        << settings.out.toStdString();
}

TEST_F(CtlTest, VersionPrintsTheProgramVersion) {
    const CtlResult result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, QStringLiteral("kr3950ctl " KR3950_VERSION "\n"));
    // The version must be dotted numbers, such as 1.2 or 1.2.3, and the output is the program
    // name, a space and that version.
    EXPECT_TRUE(QStringLiteral(KR3950_VERSION).contains(QRegularExpression("^[0-9]+(\\.[0-9]+)+$")));
}

// text and calendar answer in the language of --language or of the ini file, with the packs
// beside the program.
class CtlLanguageTest : public CtlTest {
protected:
    void SetUp() override {
        CtlTest::SetUp();
        // The packs are built next to the program. Linking them into the runner's folder puts them
        // beside the copy the test runs, where the tool looks for them.
        const QString built = QFileInfo(QStringLiteral(KR3950CTL_PATH)).absolutePath();
        for (const char *pack : {"res_russ.qm", "res_de.qm", "res_fr.qm", "res_ja.qm"}) {
            ASSERT_TRUE(QFile::link(built + QLatin1Char('/') + QLatin1String(pack),
                                    ctl.folder() + QLatin1Char('/') + QLatin1String(pack)))
                << pack;
        }
    }

    // Truncates the ini file and writes only a [general] language key, so each call replaces the
    // language set by the previous one.
    void writeIniLanguage(const char *language) {
        QFile ini(ctl.iniPath());
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[general]\nlanguage=") + language + "\n");
    }

    TempInstrument instrument;
};

TEST_F(CtlLanguageTest, TextPrintsTheNumberedTextOfTheLanguage) {
    struct Case {
        const char *language;
        const char *id;
        const char *out;
    };
    // The language numbers 0 to 4 give English, Russian, German, French and Japanese, as the
    // outputs show. Text 182 follows the language, while 153, 189, 220 and 216 stay English
    // because the instrument reads them back.
    const Case cases[] = {
        {"2", "182", "Programmeinstellungen\n"},
        {"1", "182", "Настройки программы\n"},
        {"0", "182", "Program Settings\n"},
        // Control characters of the text come out as they are.
        {"0", "167", "SPECTRUM INFORMATION\r\n\r\n\n"},
        {"3", "207", "Taux de comptage, %1 :\t\t%2\r\n\n"},
        {"4", "57665", "終了(&X)\n"},
        // The words the instrument reads back stay English in every language.
        {"0", "153", "Alkaline\n"},
        {"1", "153", "Alkaline\n"},
        {"2", "189", "R/h\n"},
        {"3", "220", "German\n"},
        {"4", "216", "none\n"},
    };
    for (const Case &c : cases) {
        const CtlResult result = run({"--root", instrument.root(), "--language", c.language, "text", c.id});
        EXPECT_EQ(result.exitCode, 0) << c.language << " " << c.id << result.err.toStdString();
        EXPECT_EQ(result.out, QString::fromUtf8(c.out)) << c.language << " " << c.id;
    }
    for (const char *language : {"0", "1", "2", "3", "4"}) {
        // An id with no text exits 1 in every language, with empty output and a message on
        // standard error. It is a well-formed request that cannot be answered, not wrong usage.
        const CtlResult unknown = run({"--root", instrument.root(), "--language", language, "text", "99999"});
        EXPECT_EQ(unknown.exitCode, 1) << language;
        EXPECT_TRUE(unknown.out.isEmpty());
        EXPECT_FALSE(unknown.err.isEmpty());
    }
    // A missing id, an id that is not a number, and a second id are wrong usage and exit 2.
    for (const QStringList &wrong :
         {QStringList{"text"}, QStringList{"text", "1x"}, QStringList{"text", "1", "2"}})
        EXPECT_EQ(run(QStringList{"--root", instrument.root()} + wrong).exitCode, 2)
            << wrong.join(' ').toStdString();
}

TEST_F(CtlLanguageTest, CalendarPrintsTheDateTreeNodesOfADate) {
    struct Case {
        const char *language;
        const char *date;
        const char *out;
    };
    // Each output has three tab-separated nodes: the year, the month name, and the zero-padded day
    // with its weekday. For example 2010-01-02 gives Year 2010, January, 02, Saturday. The leap
    // day 2024-02-29 is accepted.
    const Case cases[] = {
        {"0", "2010-01-02", "Year 2010\tJanuary\t02, Saturday\n"},
        {"1", "2010-01-02", "Год 2010\tянварь\t02, суббота\n"},
        {"2", "2010-01-02", "Jahr 2010\tJanuar\t02, Samstag\n"},
        {"3", "2010-01-02", "Année 2010\tjanvier\t02, samedi\n"},
        {"4", "2010-01-02", "年 2010\t1月\t02, 土曜日\n"},
        {"2", "2024-02-29", "Jahr 2024\tFebruar\t29, Donnerstag\n"},
        {"1", "2026-12-31", "Год 2026\tдекабрь\t31, четверг\n"},
        {"3", "1999-08-15", "Année 1999\taoût\t15, dimanche\n"},
        {"4", "2000-03-05", "年 2000\t3月\t05, 日曜日\n"},
    };
    for (const Case &c : cases) {
        const CtlResult result =
            run({"--root", instrument.root(), "--language", c.language, "calendar", c.date});
        EXPECT_EQ(result.exitCode, 0) << c.language << " " << c.date << result.err.toStdString();
        EXPECT_EQ(result.out, QString::fromUtf8(c.out)) << c.language << " " << c.date;
    }
    // Languages the program does not know, from the ini file, are English.
    for (const char *language : {"7", "-1"}) {
        // No --language is given here, so the language comes from the ini file. The unknown values
        // 7 and -1 fall back to English rather than failing.
        writeIniLanguage(language);
        const CtlResult result = run({"--root", instrument.root(), "calendar", "2010-01-02"});
        EXPECT_EQ(result.exitCode, 0) << language;
        EXPECT_EQ(result.out, QStringLiteral("Year 2010\tJanuary\t02, Saturday\n")) << language;
    }
    // A day that does not exist (30 February, 29 February of 2011, month 13 or 0), a date not
    // written as zero-padded yyyy-MM-dd, trailing characters, and a word all exit 1 with nothing
    // printed. Only a missing date argument is wrong usage.
    for (const char *impossible : {"2010-02-30", "2011-02-29", "2010-13-01", "2010-00-10", "2010-1-2",
                                   "20100102", "2010-01-02x", "yesterday"}) {
        const CtlResult result = run({"--root", instrument.root(), "calendar", impossible});
        EXPECT_EQ(result.exitCode, 1) << impossible;
        EXPECT_TRUE(result.out.isEmpty()) << impossible;
    }
    EXPECT_EQ(run({"--root", instrument.root(), "calendar"}).exitCode, 2);
}

// The instrument's volume is found among the mounted file systems when no root is named. The test
// mounts a small file system in a mount namespace of its own, which needs the super-user.
TEST_F(CtlTest, MountedInstrumentVolumeComesBeforeTheDemoCopy) {
    // The mount needs the super-user and the unshare tool, so the test skips when either is
    // missing.
    if (geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
        GTEST_SKIP() << "mounting needs the super-user and unshare";
    QTemporaryDir mountPoint;
    QTemporaryDir data;
    // Inside the new mount namespace the shell mounts a tmpfs on the temporary folder, gives it a
    // HISTORY folder and a SETTINGS.XML file, then execs config with no --root. Private
    // propagation keeps the mount inside that namespace, and it goes away with the namespace.
    const QString script = QStringLiteral("mount -t tmpfs kr3950test '%1' && mkdir '%1/HISTORY' && "
                                          "touch '%1/SETTINGS.XML' && exec '%2' config")
                               .arg(mountPoint.path(), ctl.folder() + "/kr3950ctl");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing KR3950_ROOT makes the tool search the mounts. XDG_DATA_HOME points into a temporary
    // folder, so a demo copy, if one were made, would land where the test looks for it.
    environment.remove("KR3950_ROOT");
    environment.insert("XDG_DATA_HOME", data.path());
    process.setProcessEnvironment(environment);
    process.start("unshare", {"--mount", "--propagation", "private", "sh", "-c", script});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // A failed process with no output means no namespace could be made here, so the test skips
    // instead of failing.
    if (process.exitCode() != 0 && out.isEmpty())
        GTEST_SKIP() << "no mount namespace here: " << process.readAllStandardError().toStdString();
    // The root found on the volume is printed with a trailing slash.
    EXPECT_TRUE(out.split('\n').contains("instrumentRoot\t" + mountPoint.path() + "/")) << out.toStdString();
    EXPECT_FALSE(QFile::exists(data.path() + "/kr3950/demo-instrument"))
        << "no demo copy when a volume is found";
}
