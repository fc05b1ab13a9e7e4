// kr3950ctl nuclides on a copy of the demo instrument's LIB.XML.

#include "support/ctlrunner.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QFile>

#include <memory>

using kr3950::test::CtlResult;
using kr3950::test::CtlRunner;
using kr3950::test::TempInstrument;

namespace {

// Each test starts from the demo LIB.XML copied into a temporary instrument; `demo` keeps its
// bytes so a test can derive broken variants from it and compare the file afterwards byte for
// byte.
class NuclidesCtlTest : public testing::Test {
protected:
    void SetUp() override {
        // KR3950_SOURCE_DIR is joined to the rest of the path by string literal concatenation, so
        // it must expand to a string literal.
        QFile file(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/LIB.XML"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        demo = file.readAll();
        instrument.WriteFile("LIB.XML", demo);
        ctl = std::make_unique<CtlRunner>(KR3950CTL_PATH);
        // A fatal failure in SetUp skips the test body, so no test reaches Run with a runner that
        // is not ready.
        ASSERT_TRUE(ctl->ready());
        // The first run writes the program's ini file (in a write period of its own).
        ASSERT_EQ(Run({"nuclides", "validate"}).exitCode, 0);
        // Clearing the log after that run means each test's LogLines show only the write periods
        // its own commands open.
        instrument.ClearLog();
    }
    // Runs kr3950ctl with the given arguments against the temporary instrument's root; the result
    // carries the exit code, out and err.
    CtlResult Run(const QStringList &arguments) const { return ctl->Run(arguments, instrument.root()); }

    TempInstrument instrument;
    QByteArray demo;
    std::unique_ptr<CtlRunner> ctl;
};

TEST_F(NuclidesCtlTest, ListPrintsTheNuclidesOfALibraryInFileOrder) {
    // Each row holds library, name, type, half-life and the energy:intensity pairs, separated by
    // tabs; the test library holds seven nuclides.
    const CtlResult result = Run({"nuclides", "list", "--library", "test"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.lines();
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "test\tAm-241\tIndustrial\t432.6 y\t26.34:2.4 59.54:35.9");
    EXPECT_EQ(
        lines[1],
        "test\tBa-133\tIndustrial\t10.55 y\t81.00:32.9 276.40:7.16 302.85:18.34 356.01:62.05 383.85:8.94");
    EXPECT_TRUE(lines[6].startsWith("test\tTh-232\tNORM\t1.40E10 y\t238.63:43.6 "));

    // A half-life at fault with a tab and a line end keeps to its column.
    QByteArray tabbed = demo;
    // Only the first "432.6 y", the one in ansi, is replaced: 432.6, an XML tab entity, y, a
    // newline entity and one backslash. The list escapes these as \t, \n and \\, so the row keeps
    // its five columns.
    tabbed.replace(tabbed.indexOf("432.6 y"), 7, "432.6&#9;y&#10;\\");
    instrument.WriteFile("copy.xml", tabbed);
    EXPECT_EQ(Run({"nuclides", "list", "--file", instrument.path("copy.xml")}).lines().value(0),
              "ansi\tAm-241\tIndustrial\t432.6\\ty\\n\\\\\t26.34:2.4 59.54:35.9");

    // Without --library every library is listed in file order: 23 rows of ansi, then test's 7 and
    // user's 9. The user count shows again when a nuclide is added and lands at index 9.
    const CtlResult all = Run({"nuclides", "list"});
    EXPECT_EQ(all.lines().size(), 23 + 7 + 9);
    EXPECT_TRUE(all.lines().value(0).startsWith("ansi\tAm-241\t"));
}

TEST_F(NuclidesCtlTest, ValidateNamesTheLineOfEveryFault) {
    // The demo file passes with exit 0 and the single line valid.
    const CtlResult valid = Run({"nuclides", "validate"});
    EXPECT_EQ(valid.exitCode, 0);
    EXPECT_EQ(valid.out, "valid\n");

    QByteArray broken = demo;
    // The first 26.34, on Am-241 in ansi, becomes energy 0, and the ansi Cs-137 intensity becomes
    // 250. Each fault line starts with the file line number and a tab, so the first starts with 6.
    broken.replace(broken.indexOf("26.34"), 5, "0");
    broken.replace(broken.indexOf("Intensity=\"85.1\""), 16, "Intensity=\"250\"");
    instrument.WriteFile("copy.xml", broken);
    const CtlResult faults = Run({"nuclides", "validate", "--file", instrument.path("copy.xml")});
    EXPECT_EQ(faults.exitCode, 1);
    ASSERT_EQ(faults.lines().size(), 2);
    EXPECT_TRUE(faults.lines()[0].startsWith("6\tansi/Am-241: energy \"0\""));
    EXPECT_TRUE(faults.lines()[1].contains("\tansi/Cs-137: intensity \"250\""));

    // The first 300 bytes cut the XML short; the parser's own message comes back as a single line
    // with exit 1.
    instrument.WriteFile("copy.xml", demo.left(300));
    const CtlResult truncated = Run({"nuclides", "validate", "--file", instrument.path("copy.xml")});
    EXPECT_EQ(truncated.exitCode, 1);
    EXPECT_EQ(truncated.lines().size(), 1);
    EXPECT_TRUE(truncated.out.contains("\tPremature end of document")) << truncated.out.toStdString();
}

TEST_F(NuclidesCtlTest, AddAndRemoveRoundTripInOneWritePeriodEach) {
    // 10,680 is read with a comma decimal as 10.68. Listed energies carry two decimals, while
    // intensities print without trailing zeros (85.6, 10.68, 1).
    const CtlResult added =
        Run({"nuclides", "add", "user", "Co-57", "Industrial", "271.7 d", "122.06:85.6", "136.47:10,680"});
    ASSERT_EQ(added.exitCode, 0) << added.err.toStdString();
    // An add opens write access once and closes it once.
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));
    EXPECT_EQ(Run({"nuclides", "list", "--library", "user"}).lines().value(9),
              "user\tCo-57\tIndustrial\t271.7 d\t122.06:85.6 136.47:10.68");

    // Names compare without regard to case, so co-57 clashes with the stored Co-57, and the
    // message uses the stored spelling. An empty half-life is accepted.
    const CtlResult duplicate = Run({"nuclides", "add", "user", "co-57", "Medical", "", "100:1"});
    EXPECT_EQ(duplicate.exitCode, 1);
    EXPECT_TRUE(duplicate.err.contains("user already holds Co-57")) << duplicate.err.toStdString();
    // With --replace the entry keeps its place at index 9 but takes the new spelling, type, empty
    // half-life and single line.
    const CtlResult replaced = Run({"nuclides", "add", "user", "co-57", "Medical", "", "100:1", "--replace"});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
    EXPECT_EQ(Run({"nuclides", "list", "--library", "user"}).lines().value(9),
              "user\tco-57\tMedical\t\t100.00:1");

    // A library the file does not have yet is made; one nuclide in it.
    QByteArray withoutTest = demo;
    // Cuts from the start of the test library up to the start of user, so the file no longer has
    // test at all.
    withoutTest.remove(withoutTest.indexOf("  <Library Name=\"test\">"),
                       withoutTest.indexOf("  <Library Name=\"user\">") -
                           withoutTest.indexOf("  <Library Name=\"test\">"));
    instrument.WriteFile("LIB.XML", withoutTest);
    ASSERT_EQ(Run({"nuclides", "add", "test", "Na-22", "Industrial", "2.6 y", "511:180.7", "1274.54:99.94"})
                  .exitCode,
              0);
    // The new library is written before user, indented two spaces per level, with energies given
    // two decimals (511 becomes 511.00).
    EXPECT_TRUE(instrument.ReadFile("LIB.XML").contains(
        "  <Library Name=\"test\">\n    <Nuclide Name=\"Na-22\" Type=\"Industrial\" HalfLife=\"2.6 y\">\n"
        "      <Line Energy=\"511.00\" Intensity=\"180.7\"/>\n      <Line Energy=\"1274.54\" "
        "Intensity=\"99.94\"/>\n"
        "    </Nuclide>\n  </Library>\n  <Library Name=\"user\">"));

    instrument.ClearLog();
    // Removal also matches NA-22 without regard to case and takes one write period.
    ASSERT_EQ(Run({"nuclides", "remove", "test", "NA-22"}).exitCode, 0);
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));
    // With its only nuclide gone, test lists nothing, yet --library still accepts the name.
    EXPECT_TRUE(Run({"nuclides", "list", "--library", "test"}).out.isEmpty());
    // A second removal finds nothing and fails with exit 1.
    const CtlResult gone = Run({"nuclides", "remove", "test", "Na-22"});
    EXPECT_EQ(gone.exitCode, 1);
    EXPECT_TRUE(gone.err.contains("no nuclide Na-22 in library test"));
}

TEST_F(NuclidesCtlTest, InvalidResultsAndRefusedWritesChangeNothing) {
    struct Case {
        const char *name;
        const char *control; // emulator control file
        QStringList arguments;
        int exitCode;
        const char *err;
    };
    // Exit code 2 marks argument errors: a wrong count, a pair without its colon, an unknown
    // action or an unknown --library. Exit 1 marks refused values or a refused write. In every
    // case LIB.XML must stay byte for byte the demo.
    const Case cases[] = {
        {"energy out of range",
         "",
         {"add", "user", "X-1", "NORM", "1 y", "5:1"},
         1,
         "user/X-1: energy \"5\""},
        {"fourth library", "", {"add", "mine", "X-1", "NORM", "1 y", "50:1"}, 1, "library name \"mine\""},
        {"unknown type", "", {"add", "user", "X-1", "Natural", "1 y", "50:1"}, 1, "type \"Natural\""},
        {"no lines", "", {"add", "user", "X-1", "NORM", "1 y"}, 2, "nuclides add takes"},
        {"line without intensity", "", {"add", "user", "X-1", "NORM", "1 y", "50"}, 2, "ENERGY:INTENSITY"},
        {"write refused",
         "[instrument]\nwriteAccess=0\n",
         {"add", "user", "X-1", "NORM", "1 y", "50:1"},
         1,
         "ERROR! Cannot save nuclides library file!"},
        {"remove refused",
         "[instrument]\nwriteAccess=0\n",
         {"remove", "ansi", "Cs-137"},
         1,
         "ERROR! Cannot save nuclides library file!"},
        {"unknown action", "", {"rename"}, 2, "unknown nuclides action"},
        {"list of an unknown library", "", {"list", "--library", "mine"}, 2, "--library takes"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each case sets its own control text, so a refusal set by one case does not carry into
        // the next.
        instrument.SetControl(test.control);
        const CtlResult result = Run(QStringList{"nuclides"} + test.arguments);
        EXPECT_EQ(result.exitCode, test.exitCode);
        EXPECT_TRUE(result.err.contains(test.err)) << result.err.toStdString();
        EXPECT_EQ(instrument.ReadFile("LIB.XML"), demo);
    }

    // A file the reader refuses is never written over.
    instrument.SetControl("");
    QByteArray unknown = demo;
    unknown.replace("<Line Energy=\"26.34\"", "<Line Source=\"x\" Energy=\"26.34\"");
    instrument.WriteFile("LIB.XML", unknown);
    const CtlResult refused = Run({"nuclides", "add", "user", "X-1", "NORM", "1 y", "50:1"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(":6: unknown attribute Source of <Line>")) << refused.err.toStdString();
    EXPECT_EQ(instrument.ReadFile("LIB.XML"), unknown);
}

TEST_F(NuclidesCtlTest, AddToAnInstrumentWithoutALibraryStartsOne) {
    // With LIB.XML gone, add starts a new file that holds just the ansi library with this one
    // nuclide.
    QFile::remove(instrument.path("LIB.XML"));
    ASSERT_EQ(Run({"nuclides", "add", "ansi", "Cs-137", "Industrial", "30.08 y", "661.66:85.1"}).exitCode, 0);
    EXPECT_EQ(Run({"nuclides", "list"}).out, "ansi\tCs-137\tIndustrial\t30.08 y\t661.66:85.1\n");
}

} // namespace
