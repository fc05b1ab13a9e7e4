/*
 * Tests saving a read spectrum under another name and deleting spectrum files, both through
 * library calls and through the command-line tool. The pure rules come first: the format follows
 * only the final extension of the file name, a typed name without an extension takes the chosen
 * filter's extension, and a pipe-separated filter string splits into descriptions and extensions.
 * SpectrumFileTest binds the emulator library to a temporary instrument folder. It uses the
 * instrument log to check that targets inside that folder are written only within an
 * OpenWriteAccess/CloseWriteAccess period, and that failed writes keep the old file and leave no
 * temporary one. SpectrumCtlTest drives the same actions and the plot model through the tool's
 * printed output and exit codes.
 */
#include "spectrum/spectrumsaveas.h"

#include "instrument/kr3950library.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumdelete.h"
#include "spectrum/spectrumrecord.h"
#include "support/ctlrunner.h"
#include "support/filesizelimit.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// The path is relative to the instrument root; the fixtures copy this demo file in before use.
constexpr char kSpectrum[] = "SPECTRUM/CS137_CHECK.xml";

// Only the part after the last dot of the last path part counts, compared without case. A folder
// named x.spe.d, an inner .spe before .xml, a bare name spe and .spex therefore all give N42.
TEST(SpectrumSaveRulesTest, FormatFollowsTheFileNamesOwnExtension) {
    struct Case {
        const char *path;
        SpectrumSaveFormat format;
    };
    const Case cases[] = {
        {"/tmp/a.spe", SpectrumSaveFormat::Spe},     {"/tmp/A.SPE", SpectrumSaveFormat::Spe},
        {"/tmp/a.Spe", SpectrumSaveFormat::Spe},     {"/tmp/x.spe.d/a.xml", SpectrumSaveFormat::N42},
        {"/tmp/a.spe.xml", SpectrumSaveFormat::N42}, {"/tmp/a.xml", SpectrumSaveFormat::N42},
        {"/tmp/spe", SpectrumSaveFormat::N42},       {"/tmp/a.spex", SpectrumSaveFormat::N42},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SaveFormatForPath(c.path), c.format) << c.path;
}

// An extension is added only when the typed name has none. One already present is kept even when
// it differs from the filter. A dot in a folder name does not count as an extension, and an empty
// name stays empty.
TEST(SpectrumSaveRulesTest, NameWithoutExtensionTakesTheChosenFilters) {
    struct Case {
        const char *typed;
        SpectrumSaveFormat filter;
        const char *path;
    };
    const Case cases[] = {
        {"/d/a", SpectrumSaveFormat::Spe, "/d/a.spe"},     {"/d/a", SpectrumSaveFormat::N42, "/d/a.xml"},
        {"/d.x/a", SpectrumSaveFormat::N42, "/d.x/a.xml"}, {"/d/a.SPE", SpectrumSaveFormat::N42, "/d/a.SPE"},
        {"/d/a.txt", SpectrumSaveFormat::Spe, "/d/a.txt"}, {"", SpectrumSaveFormat::Spe, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PathWithFilterExtension(c.typed, c.filter), c.path) << c.typed;
}

// The string alternates description and pattern between pipes and ends with an empty pair.
// Descriptions are the odd-numbered parts and extensions are the patterns without their star and
// dot, so both lists have the same length.
TEST(SpectrumSaveRulesTest, FilterStringsSplitIntoDescriptionsAndExtensions) {
    const QString both =
        "GBS Elektronik Identify Spectrum File (*.spe)|*.spe|ANSI 42_42 Spectrum File (*.xml)|*.xml||";
    EXPECT_EQ(NameFiltersOf(both), (QStringList{"GBS Elektronik Identify Spectrum File (*.spe)",
                                                "ANSI 42_42 Spectrum File (*.xml)"}));
    EXPECT_EQ(FilterExtensionsOf(both), (QStringList{"spe", "xml"}));
    EXPECT_EQ(NameFiltersOf("ANSI 42_42 Spectrum File (*.xml)|*.xml||"),
              QStringList{"ANSI 42_42 Spectrum File (*.xml)"});
    EXPECT_TRUE(NameFiltersOf("").isEmpty());
}

class SpectrumFileTest : public testing::Test {
protected:
    // The log is cleared after the demo file is copied and read, so each test sees only the calls
    // made by the save or delete under test.
    void SetUp() override {
        ASSERT_TRUE(library.BindFile(EmulatorLibraryPath()));
        CopyDemoFiles(instrument, {kSpectrum});
        ASSERT_TRUE(ReadN42Spectrum(instrument.path(kSpectrum), record));
        instrument.ClearLog();
    }
    // Saves the fixture's record with a fixed title; the instrument root decides which targets lie
    // on the instrument and need a write period.
    SpectrumSaveResult Save(const QString &target) {
        return SaveSpectrumAs(record, "KR3950GN N100234", target, library, instrument.root());
    }

    TempInstrument instrument;
    KR3950Library library;
    SpectrumRecord record;
    // A temporary folder outside the instrument root, for targets that need no write period.
    QTemporaryDir outside;
};

// Outside the instrument no write period is asked for; inside one is, and a refusal fails the save.
TEST_F(SpectrumFileTest, SaveAsWritesTheChosenFormatAndBracketsInstrumentTargets) {
    struct Case {
        QString target;
        const char *control;
        bool saved;
        SpectrumSaveFormat format;
        QStringList log;
    };
    // The two-dot path still resolves inside the instrument, so it gets a write period. With
    // writeAccess=0 the open is refused, no close follows and nothing is written. A target in a
    // folder that does not exist fails with an empty log.
    const Case cases[] = {
        {outside.filePath("a.spe"), "", true, SpectrumSaveFormat::Spe, {}},
        {outside.filePath("A.SPE"), "", true, SpectrumSaveFormat::Spe, {}},
        {outside.filePath("copy.xml"), "", true, SpectrumSaveFormat::N42, {}},
        {instrument.path("SPECTRUM/out.spe"),
         "",
         true,
         SpectrumSaveFormat::Spe,
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
        {instrument.path("SPECTRUM/../SPECTRUM/copy.xml"),
         "[instrument]\nwriteAccess=0\n",
         false,
         SpectrumSaveFormat::N42,
         {"OpenWriteAccess 0"}},
        // Onto the file it was read from: nothing to copy, the file stays.
        {instrument.path(kSpectrum),
         "",
         true,
         SpectrumSaveFormat::N42,
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
        {outside.filePath("missing/a.spe"), "", false, SpectrumSaveFormat::Spe, {}},
    };
    // N42 saves are expected to be byte copies of the file the record was read from, so that
    // file's content is kept for comparison.
    const QByteArray original = instrument.ReadFile(kSpectrum);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        instrument.SetControl(c.control);
        instrument.ClearLog();
        const SpectrumSaveResult result = Save(c.target);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_EQ(result.format, c.format);
        EXPECT_EQ(instrument.LogLines(), c.log);
        EXPECT_EQ(QFile::exists(c.target), c.saved);
        if (c.saved && c.format == SpectrumSaveFormat::N42) {
            QFile copy(c.target);
            ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
            EXPECT_EQ(copy.readAll(), original);
        }
    }
    // No case, including the save onto the source itself, may change the source file.
    EXPECT_EQ(instrument.ReadFile(kSpectrum), original);
}

// Each writer fails after the old file was found: a title the code page cannot hold, a full disk
// (a file size limit that a small file passes at its only write, a large copy midway), a folder
// that cannot be written (not for root, who may write anywhere). The old file stays as it was and
// no temporary file is left beside it.
TEST_F(SpectrumFileTest, FailedSaveKeepsTheOldFile) {
    // All old files share this folder, so FolderEntries shows any temporary file left beside them.
    const QString folder = outside.filePath("old");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString largeSource = outside.filePath("large.xml");
    QFile large(largeSource);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // A 1 MiB source, which the 256 KiB limit cuts off part way through the copy.
    large.write(QByteArray(1024 * 1024, ' '));
    large.close();
    // Marks cases run in this process without a size limit; these must fail for another reason.
    constexpr long long kNoLimit = -1;
    struct Case {
        const char *name;
        QString title;
        long long fileSizeLimit;
        bool largeSource;
        bool lockFolder;
    };
    const Case cases[] = {
        {"old.spe", QString::fromUtf8("\u6e2c\u5b9a\u5668"), kNoLimit, false, false},
        {"full.spe", "KR3950", 16, false, false},
        {"full.xml", "KR3950", 16, false, false},
        {"fullmidway.xml", "KR3950", 256 * 1024, true, false},
        {"locked.spe", "KR3950", kNoLimit, false, true},
        {"locked.xml", "KR3950", kNoLimit, false, true},
    };
    // Names of every old file created so far; after each case the folder must hold exactly these.
    QStringList written;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Root ignores the folder's permissions, so the locked case could succeed. It is skipped
        // before its old file is made, which keeps the written list accurate.
        if (c.lockFolder && ::geteuid() == 0)
            continue;
        const QString target = folder + "/" + c.name;
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // This is the content the failed save must leave as it was; at 44 bytes it is longer than
        // the 16-byte limit.
        old.write("old, a little longer than the smallest limit");
        old.close();
        written << c.name;
        // A copy, so pointing path at the large file does not change the fixture's record for
        // later cases.
        SpectrumRecord source = record;
        if (c.largeSource)
            source.path = largeSource;
        // The save is wrapped so it can run either directly or inside the size-limit helper.
        const auto save = [&] {
            return SaveSpectrumAs(source, c.title, target, library, instrument.root()).saved;
        };
        if (c.lockFolder)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        if (c.fileSizeLimit == kNoLimit)
            EXPECT_FALSE(save());
        else
            EXPECT_EQ(ExitCodeUnderFileSizeLimit(c.fileSizeLimit, [&] { return save() ? 1 : 0; }), 0);
        // Write permission is restored before any check, so a failed assertion cannot leave the
        // folder locked when the temporary directory is removed.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "old, a little longer than the smallest limit");
        written.sort();
        EXPECT_EQ(FolderEntries(folder), written);
    }
}

// Every delete, even of a missing file, runs inside a write period; only a refusal skips the
// close.
TEST_F(SpectrumFileTest, DeleteRunsInsideAWritePeriod) {
    struct Case {
        const char *name;
        const char *control;
        bool readOnly;
        bool missing;
        SpectrumDeleteResult result;
        QStringList log;
    };
    const Case cases[] = {
        {"refused",
         "[instrument]\nwriteAccess=0\n",
         false,
         false,
         SpectrumDeleteResult::Refused,
         {"OpenWriteAccess 0"}},
        {"missing file",
         "",
         false,
         true,
         SpectrumDeleteResult::NotDeleted,
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
        {"read-only file",
         "",
         true,
         false,
         SpectrumDeleteResult::Deleted,
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
        {"granted",
         "",
         false,
         false,
         SpectrumDeleteResult::Deleted,
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The demo file is copied again in each case because earlier cases delete it.
        CopyDemoFiles(instrument, {kSpectrum});
        const QString path = instrument.path(kSpectrum);
        // A file's own read-only permission does not stop the delete, because removing a name on
        // POSIX depends on the folder's permissions.
        if (c.readOnly)
            QFile::setPermissions(path, QFile::ReadOwner);
        if (c.missing)
            QFile::remove(path);
        instrument.SetControl(c.control);
        instrument.ClearLog();
        EXPECT_EQ(DeleteSpectrumFile(library, instrument.root(), path), c.result);
        // The file remains only after a refusal; in the missing case it is absent either way.
        EXPECT_EQ(QFile::exists(path), c.result == SpectrumDeleteResult::Refused);
        EXPECT_EQ(instrument.LogLines(), c.log);
    }
}

class SpectrumCtlTest : public testing::Test {
protected:
    void SetUp() override {
        // The tool is an external program built at KR3950CTL_PATH; each run gets the instrument
        // root of a full demo copy.
        ctl = std::make_unique<CtlRunner>(KR3950CTL_PATH);
        ASSERT_TRUE(ctl->ready());
        CopyDemoInstrument(instrument);
    }
    CtlResult Run(const QStringList &arguments) const { return ctl->Run(arguments, instrument.root()); }
    // Returns the rest of the first output line that starts with the name and a tab. A missing
    // name returns (none), so the comparison fails visibly instead of matching an empty value.
    QString Value(const CtlResult &result, const QString &name) const {
        for (const QString &line : result.lines()) {
            if (line.startsWith(name + '\t'))
                return line.mid(name.size() + 1);
        }
        return "(none)";
    }

    TempInstrument instrument;
    std::unique_ptr<CtlRunner> ctl;
};

TEST_F(SpectrumCtlTest, PlotPrintsTheModelAfterTheSteps) {
    struct Case {
        const char *steps;
        const char *window;
    };
    // The window is the first and last shown channel around marker 500. One zoom in gives 250 to
    // 762 and six give 490 to 510. Further ins keep that 21-channel window, and one out from there
    // widens it to 470 to 530.
    const Case cases[] = {
        {"marker:500,in", "250\t762"},
        {"marker:500,in,in,in,in,in,in", "490\t510"},
        {"marker:500,in,in,in,in,in,in,in,in,in", "490\t510"},
        {"marker:500,in,in,in,in,in,in,out", "470\t530"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.steps);
        const CtlResult result = Run({"spectrum", "plot", kSpectrum, "--size", "500x300", "--do", c.steps});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(Value(result, "window"), c.window);
        // The plot rectangle for a 500 by 300 size stays the same across zoom steps.
        EXPECT_EQ(Value(result, "plotRect"), "55\t5\t495\t265");
        EXPECT_EQ(Value(result, "markerChannel"), "500");
    }
    const CtlResult whole = Run({"spectrum", "plot", instrument.path(kSpectrum), "--energy", "--log"});
    ASSERT_EQ(whole.exitCode, 0);
    const QStringList lines = whole.lines();
    // The tool prints these 17 lines in this order, then one line per point, so the total is names
    // plus points.
    const QStringList names = {"plotRect",   "window",        "xScale",   "yScale",      "minimum",
                               "maximum",    "markerChannel", "markerX",  "markerLabel", "countLabel",
                               "firstLabel", "lastLabel",     "maxLabel", "minLabel",    "xTicks",
                               "yTicks",     "points"};
    ASSERT_GT(lines.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(names[i] + '\t')) << lines[i].toStdString();
    EXPECT_EQ(Value(whole, "plotRect"), "69\t5\t635\t283"); // 640 × 320 by default
    const int points = Value(whole, "points").toInt();
    EXPECT_EQ(lines.size(), names.size() + points);
    // There is at most one point per pixel column of the plot rectangle: 635 − 69 + 1 = 567.
    EXPECT_LE(points, 635 - 69 + 1);
    EXPECT_TRUE(Value(whole, "firstLabel").contains('.')) << "energy labels";
}

TEST_F(SpectrumCtlTest, PlotRefusesBadArguments) {
    // Usage errors exit with 2: a size without a height, an unknown step, an unknown option and a
    // missing file argument.
    for (const QStringList &arguments :
         {QStringList{"spectrum", "plot", kSpectrum, "--size", "500"},
          QStringList{"spectrum", "plot", kSpectrum, "--do", "zoom"},
          QStringList{"spectrum", "plot", kSpectrum, "--frobnicate"}, QStringList{"spectrum", "plot"}}) {
        EXPECT_EQ(Run(arguments).exitCode, 2) << arguments.join(' ').toStdString();
    }
    // A well-formed call for a spectrum file that does not exist exits with 1 instead of 2.
    EXPECT_EQ(Run({"spectrum", "plot", "SPECTRUM/NOPE.xml"}).exitCode, 1);
}

// On a full disk (a write past the file size limit fails) spectrum save says 173 and exits 1; the
// old file keeps its content and no temporary file is left.
TEST_F(SpectrumCtlTest, SaveOnAFullDiskFailsAndKeepsTheOldFile) {
    for (const char *name : {"old.spe", "old.xml"}) {
        SCOPED_TRACE(name);
        QTemporaryDir out;
        const QString target = out.filePath(name);
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old, a little longer than the limit");
        old.close();
        const CtlResult result =
            ctl->RunWithFileSizeLimit({"spectrum", "save", kSpectrum, target}, instrument.root(), 16);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.trimmed(), "ERROR! Cannot save the spectrum!");
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old, a little longer than the limit");
        // Only the old file is in the folder, so no temporary file remains.
        EXPECT_EQ(FolderEntries(out.path()), QStringList{name});
    }
}

TEST_F(SpectrumCtlTest, SaveAndDeleteFollowTheWindowsRules) {
    QTemporaryDir out;
    ASSERT_TRUE(QDir().mkpath(out.filePath("x.spe.d")));
    struct Case {
        QString target;
        int exitCode;
        QString printed;
    };
    // The tool prints the format it chose: out.SPE gives spe despite the upper case, and a.xml
    // inside x.spe.d gives n42. A missing target folder gives exit code 1 and the error line.
    const Case cases[] = {
        {out.filePath("out.SPE"), 0, "spe\n"},
        {out.filePath("x.spe.d/a.xml"), 0, "n42\n"},
        {out.filePath("none/a.spe"), 1, ""},
    };
    for (const Case &c : cases) {
        const CtlResult result = Run({"spectrum", "save", kSpectrum, c.target});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.target.toStdString();
        EXPECT_EQ(result.out, c.printed);
        EXPECT_EQ(result.err.trimmed(), c.exitCode == 0 ? "" : "ERROR! Cannot save the spectrum!");
    }
    // When write access is refused, the delete exits with 1, prints not deleted and leaves the
    // file. An empty control grants access again.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    CtlResult result = Run({"spectrum", "delete", kSpectrum});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "not deleted\n");
    EXPECT_TRUE(QFile::exists(instrument.path(kSpectrum)));
    instrument.SetControl("");
    result = Run({"spectrum", "delete", kSpectrum});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "deleted\n");
    EXPECT_FALSE(QFile::exists(instrument.path(kSpectrum)));
}

} // namespace
