/*
 * Drives the command-line tool's history commands (days, show, clear, export and track) against a
 * copy of the demo instrument, checking what they print, what they write and what they refuse.
 * HistoryCommandTest copies the demo instrument for each test and passes the copy's root with
 * every run. clear() feeds the program's default password on standard input. Some tests deny write
 * access through the instrument's control settings and compare the instrument's log of write
 * periods. Exported GPX and GeoJSON files are read back with Python (gpxpy, json) and with
 * gpsbabel, so those must be present.
 */
#include "app/programsettings.h"
#include "history/crc8.h"
#include "support/ctlrunner.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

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
        // The root is read once after the copy. It ends in a slash, which paths built below such
        // as root + "HISTORY/..." depend on.
        root = instrument.root();
    }

    // Passes the copy's root as the runner's second argument, so tests do not repeat --root.
    CtlResult run(const QStringList &arguments) { return ctl.Run(arguments, root); }
    // history clear with the program's password on standard input.
    CtlResult clear(const QStringList &arguments) {
        // The password ends in a newline, as a typed line would. --password-stdin comes before the
        // caller's own arguments.
        return ctl.RunWithInput(QStringList{"history", "clear", "--password-stdin"} + arguments,
                                QByteArray(kr3950::kDefaultPassword) + '\n', root);
    }

    CtlRunner ctl{KR3950CTL_PATH};
    TempInstrument instrument;
    QString root;
};

} // namespace

TEST_F(HistoryCommandTest, DaysListEveryDayFileInDateOrder) {
    // Adds a lower-case twin of a day file and a file whose month is not a month. Both must be
    // listed: the twin right after its upper-case original with the same date, and the other dated
    // 2010-00-05, sorted just after 30DEC09.
    QFile::copy(root + "HISTORY/02JAN10.LOG", root + "HISTORY/02jan10.log");
    QFile(root + "HISTORY/05xyz10.log").open(QIODevice::WriteOnly);
    const CtlResult result = run({"history", "days"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split('\n', Qt::SkipEmptyParts);
    // The count includes the two files added above.
    ASSERT_EQ(lines.size(), 76);
    EXPECT_EQ(lines.first(), "2009-06-09\t09JUN09.LOG");
    EXPECT_EQ(lines.last(), "2010-06-17\t17JUN10.LOG");
    const qsizetype january = lines.indexOf("2010-01-02\t02JAN10.LOG");
    ASSERT_GE(january, 0);
    EXPECT_EQ(lines.value(january + 1), "2010-01-02\t02jan10.log");
    EXPECT_EQ(lines.indexOf("2010-00-05\t05xyz10.log"), lines.indexOf("2009-12-30\t30DEC09.LOG") + 1);
    // Only the ten-character date prefix is compared, so the order within a date is left to the
    // checks above.
    for (qsizetype i = 1; i < lines.size(); ++i)
        EXPECT_LE(lines[i - 1].left(10), lines[i].left(10));
}

TEST_F(HistoryCommandTest, ShowPrintsTheTableRowsOfADayWithEveryCode) {
    QFile expectedFile(KR3950_SOURCE_DIR "/tests/fixtures/history/02JAN10.rows");
    ASSERT_TRUE(expectedFile.open(QIODevice::ReadOnly));
    // The fixture writes the attachment paths with a <root>/ placeholder. Replacing it with the
    // copy's root makes them match this run.
    const QString expected = QString::fromUtf8(expectedFile.readAll()).replace("<root>/", root);
    // Filter 15 sets all four bits, so every code's rows show, together with coordinates, colours
    // and attachment paths.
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
    // With writeAccess=0 the instrument refuses writes. clear then fails with exit 1 and leaves
    // the day files in place.
    control.write("[instrument]\nwriteAccess=0\n");
    control.close();
    CtlResult result = clear({"--spectra"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        result.err.trimmed(),
        "ERROR! History was not removed from the instrument! Check the instrument connection and repeat.");
    EXPECT_TRUE(QFile::exists(root + "HISTORY/02JAN10.LOG"));

    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("[instrument]\nwriteAccess=1\n");
    control.close();
    // With write access on, clear without --spectra empties the HISTORY files but keeps
    // HISTORY/EVENTS and the saved spectra. days then prints nothing.
    result = clear({});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QDir(root + "HISTORY").entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(root + "HISTORY/EVENTS").exists());
    EXPECT_TRUE(QFile::exists(root + "SPECTRUM/BKG_OFFICE.xml"));
    EXPECT_EQ(run({"history", "days"}).out, "");

    EXPECT_EQ(run({"history", "show", "NOPE.LOG"}).exitCode, 1);
    // A missing day exits 1. A missing subcommand or day, a name that climbs out of HISTORY, a
    // filter that is not a number, and unknown units are wrong usage.
    for (const QStringList &bad : {QStringList{"history"}, QStringList{"history", "show"},
                                   QStringList{"history", "show", "../SETTINGS.XML"},
                                   QStringList{"history", "show", "X.LOG", "--filter", "many"},
                                   QStringList{"history", "days", "--units", "k"}})
        EXPECT_EQ(run(bad).exitCode, 2) << bad.join(' ').toStdString();
}

TEST_F(HistoryCommandTest, ClearNeedsTheProgramPassword) {
    struct Case {
        const char *name;
        bool onStdin;      // --password-stdin
        const char *input; // standard input; nullptr leaves it open and empty, not a terminal
        int exitCode;
        const char *error; // the start of standard error
    };
    // Each run passes --spectra, so a success also removes the saved spectra. The first line is
    // trimmed of blanks and CR and the rest of the input is ignored, which makes " 1 \r\nmore"
    // pass while a line of blanks alone does not.
    const Case cases[] = {
        {"no terminal, no option", false, nullptr, 2, "kr3950ctl: history clear needs the program password"},
        {"option, input ends at once", true, "", 2, "kr3950ctl: history clear needs the program password"},
        {"wrong password", true, "11\n", 1, "ERROR! Incorrect password!\n"},
        {"only blanks", true, "  \n", 1, "ERROR! Incorrect password!\n"},
        {"right password with blanks and CR LF", true, " 1 \r\nmore\n", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList arguments = c.onStdin
                                          ? QStringList{"history", "clear", "--spectra", "--password-stdin"}
                                          : QStringList{"history", "clear", "--spectra"};
        const CtlResult result =
            c.input == nullptr ? run(arguments) : ctl.RunWithInput(arguments, c.input, root);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(*c.error == 0 ? result.err.isEmpty() : result.err.startsWith(c.error))
            << result.err.toStdString();
        // Both files are gone exactly when clear succeeded, and kept on every refusal.
        EXPECT_EQ(QFile::exists(root + "HISTORY/02JAN10.LOG"), c.exitCode != 0);
        EXPECT_EQ(QFile::exists(root + "SPECTRUM/BKG_OFFICE.xml"), c.exitCode != 0);
    }
}

// On a terminal the password is asked for and typed without echo; the terminal gets its echo back.
TEST_F(HistoryCommandTest, ClearAsksForThePasswordOnATerminalWithoutEcho) {
    // The slave side of a pseudo-terminal becomes the child's standard input, so the program sees
    // a terminal and prompts. The test keeps the master side to read the terminal settings and to
    // type the password.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    QProcess process;
    process.setStandardInputFile(QString::fromLocal8Bit(ptsname(terminal)));
    process.start(ctl.program(), {"--root", root, "history", "clear"});
    ASSERT_TRUE(process.waitForStarted());
    process.setReadChannel(QProcess::StandardError);
    QByteArray prompt;
    // The prompt comes on standard error. Reading stops once it arrives, or after 5 s without new
    // data.
    while (!prompt.contains("Enter Password:") && process.waitForReadyRead(5000))
        prompt += process.readAllStandardError();
    ASSERT_TRUE(prompt.contains("Enter Password:")) << prompt.toStdString();
    termios settings{};
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    // While the prompt waits, echo is off on the terminal.
    EXPECT_FALSE(settings.c_lflag & ECHO);
    ASSERT_EQ(write(terminal, "1\n", 2), 2);
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_FALSE(QFile::exists(root + "HISTORY/02JAN10.LOG"));

    // Nothing came back on the terminal: the password was not echoed.
    const int flags = fcntl(terminal, F_GETFL);
    // A non-blocking read from the master shows anything echoed back at once. A result of -1 or 0
    // bytes means nothing was echoed.
    fcntl(terminal, F_SETFL, flags | O_NONBLOCK);
    char screen[64];
    EXPECT_LE(read(terminal, screen, sizeof screen), 0);
    ASSERT_EQ(tcgetattr(terminal, &settings), 0);
    // After the program exits the echo flag is set again, so the terminal was restored.
    EXPECT_TRUE(settings.c_lflag & ECHO) << "terminal left without echo";
    close(terminal);
}

// A FIFO would make the read wait for a writer for ever, a link to /dev/zero would never end.
TEST_F(HistoryCommandTest, OnlyRegularDayFilesAreListedAndRead) {
    // A FIFO and a symbolic link to /dev/zero get day-file names. The 10 s limit on each run makes
    // a hang fail the test instead of blocking the suite.
    ASSERT_EQ(mkfifo(QFile::encodeName(root + "HISTORY/05MAR10.LOG").constData(), 0644), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", root + "HISTORY/06MAR10.LOG"));
    const CtlResult days = ctl.Run({"history", "days"}, root, 10000);
    EXPECT_EQ(days.exitCode, 0) << days.err.toStdString();
    EXPECT_FALSE(days.out.contains("05MAR10.LOG") || days.out.contains("06MAR10.LOG"))
        << days.out.toStdString();
    EXPECT_TRUE(days.out.contains("02JAN10.LOG"));
    for (const char *name : {"05MAR10.LOG", "06MAR10.LOG"}) {
        const CtlResult show = ctl.Run({"history", "show", name}, root, 10000);
        EXPECT_EQ(show.exitCode, 1) << name;
        EXPECT_TRUE(show.err.startsWith("kr3950ctl: cannot read")) << show.err.toStdString();
    }
}

TEST_F(HistoryCommandTest, AMissingOrUnreadableInstrumentIsAnError) {
    instrument.WriteFile("plain-file", "not a folder");
    // The bad roots are a folder that does not exist, a plain file, and the copy itself with
    // HISTORY left writable only by its owner. That last one is added only when not running as the
    // super-user.
    QStringList roots{root + "no-such-folder", root + "plain-file"};
    QFile::Permissions history = QFile::permissions(root + "HISTORY");
    if (geteuid() != 0) { // the superuser reads a folder whatever its permissions
        QFile::setPermissions(root + "HISTORY", QFile::WriteOwner);
        roots << root;
    }
    for (const QString &bad : roots) {
        for (const QStringList &arguments :
             {QStringList{"history", "days"}, QStringList{"history", "show", "02JAN10.LOG"}}) {
            const CtlResult result = ctl.Run(arguments, bad);
            EXPECT_EQ(result.exitCode, 1) << bad.toStdString() << " " << arguments.join(' ').toStdString();
            EXPECT_TRUE(result.err.startsWith("kr3950ctl: cannot read the instrument at "))
                << result.err.toStdString();
        }
    }
    // Restores the permissions, so the temporary folder can be removed afterwards.
    QFile::setPermissions(root + "HISTORY", history);
}

TEST_F(HistoryCommandTest, DayNamesMatchInAnyLetterCase) {
    // The exact-case run is the reference. The other spellings must give identical output.
    const CtlResult exact = run({"history", "show", "02JAN10.LOG", "--filter", "15"});
    ASSERT_EQ(exact.exitCode, 0) << exact.err.toStdString();
    ASSERT_FALSE(exact.out.isEmpty());
    for (const char *name : {"02jan10.log", "02Jan10.Log"}) {
        const CtlResult other = run({"history", "show", name, "--filter", "15"});
        EXPECT_EQ(other.exitCode, 0) << name << ": " << other.err.toStdString();
        EXPECT_EQ(other.out, exact.out) << name;
    }
}

TEST_F(HistoryCommandTest, HelpExplainsTheFilterBits) {
    // The root does not exist, which shows that --help answers before the instrument is read.
    const CtlResult result = ctl.Run({"history", "show", "--help"}, root + "no-such-folder");
    EXPECT_EQ(result.exitCode, 0);
    for (const char *line :
         {"--filter N", "1  count-rate rows", "2  alarms", "4  background", "8  system", "--password-stdin"})
        EXPECT_TRUE(result.out.contains(line)) << line << "\n" << result.out.toStdString();
}

namespace {

// A missing or unreadable file reads as empty, so a comparison fails on content rather than
// aborting the test.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(HistoryCommandTest, ExportWritesTheShownRowsAndCopiesEveryAttachment) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // The default name is the text file's first line followed by the day's date as 02_01_2010. The
    // text goes to name.txt and the attachments into a folder of the same name.
    const QString name = "KR3950GN N100234_02_01_2010";
    const QString text = out.path() + "/" + name + ".txt";
    const QString folder = out.path() + "/" + name + "/";
    const CtlResult shown = run({"history", "show", "02JAN10.LOG"});
    ASSERT_EQ(shown.exitCode, 0);

    // Twice: the second export replaces the file and the copies of the first.
    for (int pass = 0; pass < 2; ++pass) {
        const CtlResult result = run({"history", "export", "02JAN10.LOG", out.path()});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        QStringList printed = result.lines();
        ASSERT_FALSE(printed.isEmpty());
        // The output is one copied line per attachment, then the success message naming the text
        // file and the folder.
        EXPECT_EQ(printed.takeLast(), QString("History was successfully saved into %1 file. All additional "
                                              "information files (if exists) were saved into %2 folder.")
                                          .arg(text, folder));
        ASSERT_EQ(printed.size(), 7) << result.out.toStdString();
        QStringList copies;
        for (const QString &line : printed) {
            const QStringList fields = line.split('\t');
            ASSERT_EQ(fields.size(), 3) << line.toStdString();
            EXPECT_EQ(fields[0], "copied");
            EXPECT_TRUE(fields[1].startsWith(root)) << line.toStdString();
            EXPECT_EQ(fields[2], folder + QFileInfo(fields[1]).fileName());
            // Each copy keeps its source file name inside the attachments folder and must match
            // the source byte for byte.
            EXPECT_EQ(readAll(fields[2]), readAll(fields[1])) << line.toStdString();
            copies << fields[2];
        }

        const QStringList lines = QString::fromLatin1(readAll(text)).split("\r\n");
        // The text uses CR LF line ends: a header line, the 27 rows that show prints, and the
        // empty part after the last CR LF, 29 parts in all.
        ASSERT_EQ(lines.size(), 29);
        EXPECT_EQ(lines.first(), "KR3950GN N100234");
        EXPECT_EQ(lines.last(), "");
        const QStringList rows = shown.lines();
        QStringList references;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList cells = lines[i + 1].split('\t');
            const QStringList shownCells = rows[i].split('\t');
            EXPECT_EQ(cells.mid(0, 3), shownCells.mid(0, 3)) << i;
            // The first three cells match the shown row. A row marked + in show has more cells,
            // which are attachment paths.
            EXPECT_EQ(cells.size() > 3, shownCells.value(3) == "+") << i;
            references += cells.mid(3);
        }
        references.removeDuplicates();
        // The distinct paths, in order of first use, must be exactly the files copied.
        EXPECT_EQ(references, copies);
    }
}

TEST_F(HistoryCommandTest, ExportRefusesWhatItCannotNameOrWrite) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // A copy without a valid date leaves no default name. --file supplies one, and the cases show
    // .txt added only to a name without an extension.
    QFile::copy(root + "HISTORY/02JAN10.LOG", root + "HISTORY/05xyz10.log");
    struct Case {
        QStringList arguments;
        int exitCode;
        const char *written; // relative to the output folder; empty: nothing
    };
    const Case cases[] = {
        {{"05xyz10.log", out.path()}, 1, ""}, // no date to name the file after
        {{"05xyz10.log", out.path(), "--file", "day"}, 0, "day.txt"},
        {{"02JAN10.LOG", out.path(), "--file", "day.log", "--gps", "--filter", "2"}, 0, "day.log"},
        {{"02JAN10.LOG", out.path() + "/missing"}, 1, ""},
        {{"02JAN10.LOG", out.path(), "--filter", "x"}, 2, ""},
        {{"02JAN10.LOG"}, 2, ""},
        {{"NOSUCH.LOG", out.path(), "--file", "n"}, 1, ""},
    };
    for (const Case &c : cases) {
        const CtlResult result = run(QStringList{"history", "export"} + c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode)
            << c.arguments.join(' ').toStdString() << result.err.toStdString();
        const QStringList files = QDir(out.path()).entryList(QDir::Files);
        // Each case must leave exactly its own file, or none. Files are removed after each case so
        // later cases do not see them.
        EXPECT_EQ(files, *c.written == 0 ? QStringList() : QStringList{c.written})
            << c.arguments.join(' ').toStdString();
        for (const QString &file : files)
            QFile::remove(out.path() + "/" + file);
    }
    // With coordinates five cells, alarms only.
    const CtlResult gps =
        run({"history", "export", "02JAN10.LOG", out.path(), "--file", "g", "--gps", "--filter", "2"});
    ASSERT_EQ(gps.exitCode, 0) << gps.err.toStdString();
    const QStringList lines = QString::fromLatin1(readAll(out.path() + "/g.txt")).split("\r\n");
    ASSERT_GE(lines.size(), 3);
    // --gps adds the coordinates, so a row has at least five cells. With filter 2 the first row is
    // the first-threshold alarm.
    EXPECT_EQ(lines[1].split('\t').mid(0, 5).size(), 5);
    EXPECT_EQ(lines[1].split('\t').value(1), "First Threshold DER");
}

TEST_F(HistoryCommandTest, ExportWarnsWhenAttachmentsCannotBeCopied) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QFile blocker(out.path() + "/day");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the attachments folder would go
    blocker.close();
    // The plain file day blocks the attachments folder day/. The text is still written, each of
    // the 7 attachments prints a failed line, and the run exits 1 with the warning.
    const CtlResult result = run({"history", "export", "02JAN10.LOG", out.path(), "--file", "day.txt"});
    EXPECT_EQ(result.exitCode, 1);
    const QStringList printed = result.lines();
    EXPECT_EQ(printed.size(), 7);
    for (const QString &line : printed)
        EXPECT_TRUE(line.startsWith("failed\t" + root)) << line.toStdString();
    EXPECT_EQ(result.err.trimmed(),
              QString("History was saved into %1 file, but not all additional information files could be "
                      "saved into %2 folder. Files not saved: 7.")
                  .arg(out.path() + "/day.txt", out.path() + "/day/"));
    const QString text = QString::fromLatin1(readAll(out.path() + "/day.txt"));
    EXPECT_FALSE(text.contains(out.path() + "/day/")) << "no reference without the attachments folder";
    // The file still has 28 CR LF line ends: the header and the 27 rows.
    EXPECT_EQ(text.count("\r\n"), 28);
}

TEST_F(HistoryCommandTest, ExportIntoTheInstrumentNeedsAWritePeriod) {
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    // With write access denied, an export into the instrument's own root fails and leaves no file.
    CtlResult result = run({"history", "export", "02JAN10.LOG", root, "--file", "day.txt", "--units", "sv"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err.trimmed(), "ERROR! Cannot save the history!");
    EXPECT_FALSE(QFile::exists(root + "day.txt"));

    // One write period more than the same export outside the instrument opens (after a first run
    // that does the program's once-only start-up work).
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    instrument.SetControl("");
    ASSERT_EQ(run({"history", "export", "02JAN10.LOG", out.path(), "--file", "day.txt"}).exitCode, 0);
    // The first run does the once-only start-up, so the log compared next holds only the export's
    // own write periods.
    instrument.ClearLog();
    result = run({"history", "export", "02JAN10.LOG", out.path(), "--file", "day.txt", "--units", "sv"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList outside = instrument.LogLines();
    instrument.ClearLog();
    result = run({"history", "export", "02JAN10.LOG", root, "--file", "day.txt", "--units", "sv"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(root + "day.txt"));
    const QStringList inside = instrument.LogLines();
    // Writing inside the instrument adds exactly one more OpenWriteAccess 1 and one more
    // CloseWriteAccess than the same export written outside.
    EXPECT_EQ(inside.count("OpenWriteAccess 1"), outside.count("OpenWriteAccess 1") + 1)
        << inside.join('\n').toStdString();
    EXPECT_EQ(inside.count("CloseWriteAccess"), outside.count("CloseWriteAccess") + 1);
}

namespace {

// The waypoints of a GPX file as gpxpy reads them, or the Point features of a GeoJSON file as
// Python's json reads them: latitude, longitude, time, name, description, one line each.
constexpr const char *kReadTrack = R"(
import json, sys
path, kind = sys.argv[1], sys.argv[2]
rows = []
if kind == "gpx":
    import gpxpy
    with open(path, encoding="utf-8") as f:
        gpx = gpxpy.parse(f)
    for p in gpx.waypoints:
        t = p.time.strftime("%Y-%m-%dT%H:%M:%SZ") if p.time else ""
        rows.append((p.latitude, p.longitude, t, p.name, p.description))
else:
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    assert data["type"] == "FeatureCollection"
    for feature in data["features"]:
        assert feature["type"] == "Feature" and feature["geometry"]["type"] == "Point"
        lon, lat = feature["geometry"]["coordinates"]
        props = feature["properties"]
        assert len(props["code"]) == 1
        rows.append((lat, lon, props.get("time", ""), props["name"], props["desc"]))
for lat, lon, t, name, desc in rows:
    print(f"{lat:.7f}\t{lon:.7f}\t{t}\t{name}\t{desc}")
)";

// Runs the Python reader on the file and returns its lines. A failing reader records a test
// failure with its standard error and returns an empty list.
QStringList readTrack(const QString &path, const QString &kind) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", kReadTrack, path, kind});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST_F(HistoryCommandTest, TrackWritesTheLocatedRecordsAsGpxAndGeoJson) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    // With the alarm filter every record has one row: the located rows are the expected points.
    const CtlResult shown = run({"history", "show", "02JAN10.LOG", "--gps", "--filter", "2"});
    ASSERT_EQ(shown.exitCode, 0);
    QStringList expected;
    for (const QString &row : shown.lines()) {
        const QStringList cells = row.split('\t');
        if (cells.value(3) == "N/A" || cells.value(4) == "N/A")
            continue;
        // The local time on 2 January 2010 is turned into UTC, as the exported times are, so the
        // test holds in any time zone.
        const QDateTime local(QDate(2010, 1, 2), QTime::fromString(cells[0], "HH:mm:ss"), Qt::LocalTime);
        expected << QStringList{cells[4], cells[3], local.toUTC().toString("yyyy-MM-ddTHH:mm:ssZ"), cells[1],
                                cells[2]}
                        .join('\t');
    }
    ASSERT_GE(expected.size(), 3);

    for (const QString kind : {"gpx", "geojson"}) {
        const QString path = out.path() + "/day." + kind;
        const CtlResult result = run({"history", "track", "02JAN10.LOG", path, "--filter", "2"});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        // The program reports how many points it wrote, which must equal the located rows.
        EXPECT_EQ(result.out, QString("points\t%1\n").arg(expected.size()));
        EXPECT_EQ(readTrack(path, kind), expected) << kind.toStdString();
    }

    QProcess gpsbabel;
    // gpsbabel converts the GPX to unicsv on standard output, as a check that another reader
    // accepts the file.
    gpsbabel.start("gpsbabel", {"-i", "gpx", "-f", out.path() + "/day.gpx", "-o", "unicsv", "-F", "-"});
    ASSERT_TRUE(gpsbabel.waitForFinished(30000));
    EXPECT_EQ(gpsbabel.exitCode(), 0) << gpsbabel.readAllStandardError().toStdString();
    const QStringList csv =
        QString::fromUtf8(gpsbabel.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(csv.size(), expected.size() + 1) << "a header and one line per point";
    for (qsizetype i = 0; i < expected.size(); ++i) {
        // No, Latitude, Longitude, Name, Description, ... with six decimals.
        const QStringList point = expected[i].split('\t');
        const QStringList fields = csv[i + 1].split(',');
        ASSERT_GE(fields.size(), 4) << csv[i + 1].toStdString();
        // gpsbabel prints six decimals, so coordinates are compared within 1e-6. The name is
        // compared in its quoted form.
        EXPECT_NEAR(fields[1].toDouble(), point[0].toDouble(), 1e-6) << csv[i + 1].toStdString();
        EXPECT_NEAR(fields[2].toDouble(), point[1].toDouble(), 1e-6) << csv[i + 1].toStdString();
        EXPECT_EQ(fields[3], '"' + point[3] + '"');
    }
}

namespace {

// The GPX file as gpxpy reads it: the creator, then per track its segments and their points.
constexpr const char *kReadRoute = R"(
import sys
import gpxpy
with open(sys.argv[1], encoding="utf-8") as f:
    gpx = gpxpy.parse(f)
print("creator\t" + gpx.creator)
for track in gpx.tracks:
    print("trk")
    for segment in track.segments:
        print("trkseg")
        for p in segment.points:
            print(f"{p.latitude:.7f}\t{p.longitude:.7f}\t{p.time.strftime('%Y-%m-%dT%H:%M:%SZ')}")
)";

// Same as readTrack, but with the route reader, which prints the creator and the track structure.
QStringList readRoute(const QString &path) {
    QProcess python;
    python.start("/usr/bin/python3", {"-c", kReadRoute, path});
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// A day-log line with its checksum: the fields after the first character, up to the mark.
QByteArray dayLine(const QByteArray &fields) {
    // The checksum is written after the * as two upper-case hex digits, zero-padded (10 prints as
    // 0A), and the line ends in CR LF like the day files.
    return fields + QByteArray("*") +
           QByteArray::number(kr3950::DallasCrc8(fields.mid(1).toStdString()), 16)
               .toUpper()
               .rightJustified(2, '0') +
           "\r\n";
}

} // namespace

// The GPX of a day holds its route: one trk of one trkseg with the located records that have a
// time, in time order, beside the waypoints; its creator is the program and its version; a
// background record with gamma and neutron values keeps both in its description.
TEST_F(HistoryCommandTest, TrackGpxHasTheRouteTheCreatorAndEveryValueOfARecord) {
    QFile day(root + "HISTORY/02JAN10.LOG");
    ASSERT_TRUE(day.open(QIODevice::Append));
    // A located record whose time is no time of day: a waypoint without time, not on the route.
    day.write(dayLine("25:10:00,B,0.10,45,0.17,,59.875220,30.215740,,,,"));
    day.close();
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString path = out.path() + "/day.gpx";
    const CtlResult result = run({"history", "track", "02JAN10.LOG", path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    QStringList timed;
    QString background;
    for (const QString &point : readTrack(path, "gpx")) {
        const QStringList fields = point.split('\t');
        // Only points with a time can be on the route. The background record at 08:30 local time
        // is found by its UTC time.
        if (!fields[2].isEmpty())
            timed << fields.mid(0, 3).join('\t');
        const QDateTime local(QDate(2010, 1, 2), QTime(8, 30), Qt::LocalTime);
        if (fields[2] == local.toUTC().toString("yyyy-MM-ddTHH:mm:ssZ"))
            background = fields[4];
    }
    ASSERT_GE(timed.size(), 3);
    EXPECT_LT(timed.size(), readTrack(path, "gpx").size()) << "the record without a time is a waypoint";
    // stable_sort keeps the file order for equal times, and the route must keep that order too.
    std::stable_sort(timed.begin(), timed.end(), [](const QString &a, const QString &b) {
        return a.section('\t', 2) < b.section('\t', 2);
    });
    // The route reader prints the creator line, one trk, one trkseg, then the timed points in
    // sorted order.
    EXPECT_EQ(readRoute(path),
              QStringList({QStringLiteral("creator\tkr3950 " KR3950_VERSION), "trk", "trkseg"}) + timed);
    // The background description holds the gamma value followed by the neutron background value.
    EXPECT_EQ(background, QString::fromUtf8("0.12 µSv/h; Neutron background 0.31 cps"));
}

TEST_F(HistoryCommandTest, TrackOfADayWithoutCoordinatesIsEmptyButValid) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    for (const QString kind : {"gpx", "geojson"}) {
        const QString path = out.path() + "/day." + kind;
        // This day has no located record, so both formats are written with zero points and still
        // parse.
        const CtlResult result = run({"history", "track", "01DEC09.LOG", path});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out, "points\t0\n");
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(readTrack(path, kind), QStringList());
    }
    // An unknown extension is wrong usage. A folder that does not exist is a failure to write.
    EXPECT_EQ(run({"history", "track", "01DEC09.LOG", out.path() + "/day.kml"}).exitCode, 2);
    EXPECT_EQ(run({"history", "track", "01DEC09.LOG", out.path() + "/missing/day.gpx"}).exitCode, 1);
}

TEST_F(HistoryCommandTest, TrackIntoTheInstrumentNeedsAWritePeriod) {
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    CtlResult result = run({"history", "track", "02JAN10.LOG", root + "day.gpx"});
    EXPECT_EQ(result.exitCode, 1);
    // With write access denied, a track into the root fails with a cannot write message.
    EXPECT_EQ(result.err.trimmed(), "kr3950ctl: cannot write " + root + "day.gpx");
    EXPECT_FALSE(QFile::exists(root + "day.gpx"));

    instrument.SetControl("");
    instrument.ClearLog();
    result = run({"history", "track", "02JAN10.LOG", root + "day.gpx"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(QFile::exists(root + "day.gpx"));
    const QStringList log = instrument.LogLines();
    const qsizetype opened = log.lastIndexOf("OpenWriteAccess 1");
    ASSERT_GE(opened, 0) << log.join('\n').toStdString();
    // The last write period opened must be closed after it, so the file was written inside an open
    // period.
    EXPECT_GT(log.indexOf("CloseWriteAccess", opened), opened) << log.join('\n').toStdString();

    // Outside the instrument the track needs no period.
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    instrument.ClearLog();
    ASSERT_EQ(run({"history", "track", "02JAN10.LOG", out.path() + "/day.gpx"}).exitCode, 0);
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    // Outside the instrument, denied write access does not matter and the GeoJSON is still
    // written.
    result = run({"history", "track", "02JAN10.LOG", out.path() + "/day.geojson"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
}
