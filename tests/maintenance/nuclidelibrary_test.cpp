// The nuclides library LIB.XML: reading with its refusals, the value rules, the writer's layout and
// number forms, and putting the library on the instrument.

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "maintenance/librarynumber.h"
#include "maintenance/nuclidelibrary.h"
#include "maintenance/nuclidelibraryreader.h"
#include "maintenance/nuclidelibrarywriter.h"
#include "support/languagescope.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace kr3950;
using kr3950::test::LanguageScope;
using kr3950::test::TempInstrument;
using kr3950::test::TempProgramFolder;

namespace {

// An empty array means the demo file could not be opened; tests that use it assert it is not
// empty.
QByteArray DemoLibrary() {
    QFile file(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/LIB.XML"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The line of the first (or last) occurrence of the text, counted from 1.
int LineOf(const QByteArray &content, const QByteArray &text, bool last = false) {
    const qsizetype at = last ? content.lastIndexOf(text) : content.indexOf(text);
    return at < 0 ? -1 : int(content.left(at).count('\n')) + 1;
}

// Replaces the first occurrence after `after` (or the very first) of `from` with `to`.
void ReplaceOnce(QByteArray &content, const QByteArray &from, const QByteArray &to,
                 const QByteArray &after = {}) {
    // The search starts where `after` begins, not after it, and falls back to the start of the
    // content when `after` is absent.
    const qsizetype start = after.isEmpty() ? 0 : content.indexOf(after);
    const qsizetype at = content.indexOf(from, start < 0 ? 0 : start);
    // A missing `from` fails the test here, so an edit that no longer matches the demo file cannot
    // silently leave the content unchanged.
    ASSERT_GE(at, 0) << from.toStdString();
    content.replace(at, from.size(), to);
}

// Lists every fault as "line: reason", so a wrong fault count shows what was found.
std::string Reasons(const std::vector<LibraryFault> &faults) {
    std::string text;
    for (const LibraryFault &fault : faults)
        text += std::to_string(fault.line) + ": " + fault.reason.toStdString() + "\n";
    return text;
}

class NuclideLibraryFileTest : public testing::Test {
protected:
    QString Write(const QByteArray &content, const QString &name = QStringLiteral("LIB.XML")) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        // The returned path is used even if the open fails; the EXPECT records the failure and the
        // read that follows then reports its own error.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }
    static QByteArray Read(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
};

TEST_F(NuclideLibraryFileTest, DemoLibraryReadsAndRoundTripsByteForByteInEveryLanguage) {
    const QByteArray demo = DemoLibrary();
    ASSERT_FALSE(demo.isEmpty());
    NuclideLibrary library;
    // Each test writes its content into a fresh temporary folder, so edited copies never touch the
    // demo file.
    const LibraryReadResult read = ReadNuclideLibrary(Write(demo), library);
    ASSERT_TRUE(read.ok) << read.line << ": " << read.reason.toStdString();
    EXPECT_TRUE(library.Faults().empty());
    ASSERT_EQ(library.sets.size(), 3u);
    EXPECT_EQ(library.sets[0].name, "ansi");
    EXPECT_EQ(library.sets[0].nuclides.size(), 23u);
    EXPECT_EQ(library.sets[1].nuclides.size(), 7u);
    EXPECT_EQ(library.sets[2].nuclides.size(), 9u);
    EXPECT_EQ(library.modified, "12.03.2010 11:40:00");
    const Nuclide &first = library.sets[0].nuclides[0];
    EXPECT_EQ(first.name, "Am-241");
    EXPECT_EQ(first.halfLife, "432.6 y");
    EXPECT_EQ(first.sourceLine, 5);
    ASSERT_EQ(first.lines.size(), 2u);
    EXPECT_EQ(first.lines[0].energy, "26.34");
    EXPECT_EQ(first.lines[0].sourceLine, 6);

    // The same library is written under three interface languages, and each output must equal the
    // demo bytes, so number forms and layout do not depend on the language.
    for (int language : {0, 2, 1}) {
        const LanguageScope scope(language);
        const QString out = folder.filePath(QStringLiteral("out%1.xml").arg(language));
        ASSERT_TRUE(WriteNuclideLibrary(library, out, library.modified));
        EXPECT_EQ(Read(out), demo) << "language " << language;
    }
}

// Files that read, and the rules their values break: the line and the entry of each fault.
TEST_F(NuclideLibraryFileTest, FaultsNameTheLineAndTheEntry) {
    const QByteArray demo = DemoLibrary();
    QByteArray thirtyThreeLines;
    // Am-241 already has 2 lines, so adding these 31 before its closing tag gives the 33 that the
    // case expects.
    for (int i = 0; i < 31; ++i)
        thirtyThreeLines +=
            QByteArray("      <Line Energy=\"") + QByteArray::number(100 + i) + "\" Intensity=\"1\"/>\n";
    struct Case {
        const char *name;
        std::function<void(QByteArray &)> edit;
        QByteArray lineText; // text on the line the fault is reported at
        LibraryField field;
        const char *reason;
        bool lastOccurrence = false;
    };
    // Every edit breaks one value rule but keeps the XML valid, so the file still reads and the
    // rule shows up as exactly one fault.
    const Case cases[] = {
        {"name repeated in another letter case",
         [](QByteArray &c) {
             // The rename is searched from the test library onward, and the fault shows that names
             // within a library are compared without regard to letter case.
             ReplaceOnce(c, "Name=\"Ba-133\"", "Name=\"am-241\"", "<Library Name=\"test\">");
         },
         "Name=\"am-241\"", LibraryField::NuclideName, "test: nuclide am-241 repeats Am-241"},
        {"energy 0", [](QByteArray &c) { ReplaceOnce(c, "Energy=\"26.34\"", "Energy=\"0\""); },
         "Energy=\"0\"", LibraryField::Energy,
         "ansi/Am-241: energy \"0\" is not a number from 10 to 3000 keV"},
        {"energy with three decimals",
         [](QByteArray &c) { ReplaceOnce(c, "Energy=\"661.66\"", "Energy=\"661.665\""); },
         "Energy=\"661.665\"", LibraryField::Energy, "ansi/Cs-137: energy \"661.665\""},
        {"energy twice in a nuclide",
         [](QByteArray &c) { ReplaceOnce(c, "Energy=\"32.06\"", "Energy=\"661.660\""); },
         "Energy=\"661.66\" Intensity=\"85.1\"", LibraryField::Energy,
         "ansi/Cs-137: energy 661.66 keV appears twice"},
        {"intensity 250", [](QByteArray &c) { ReplaceOnce(c, "Intensity=\"85.1\"", "Intensity=\"250\""); },
         "Intensity=\"250\"", LibraryField::Intensity,
         "ansi/Cs-137: intensity \"250\" is not a number above 0"},
        {"intensity 0", [](QByteArray &c) { ReplaceOnce(c, "Intensity=\"85.1\"", "Intensity=\"0.00\""); },
         "Intensity=\"0.00\"", LibraryField::Intensity, "intensity \"0.00\""},
        {"intensity with six decimals",
         [](QByteArray &c) { ReplaceOnce(c, "Intensity=\"85.1\"", "Intensity=\"0.000001\""); },
         "Intensity=\"0.000001\"", LibraryField::Intensity, "intensity \"0.000001\""},
        {"33 lines",
         [&](QByteArray &c) { ReplaceOnce(c, "    </Nuclide>", thirtyThreeLines + "    </Nuclide>"); },
         "Name=\"Am-241\"", LibraryField::Lines, "ansi/Am-241: 33 lines; a nuclide has 1 to 32"},
        {"nuclide without lines",
         [](QByteArray &c) {
             ReplaceOnce(c,
                         "      <Line Energy=\"1173.23\" Intensity=\"99.85\"/>\n      <Line "
                         "Energy=\"1332.49\" Intensity=\"99.98\"/>\n",
                         "");
         },
         "Name=\"Co-60\"", LibraryField::Lines, "ansi/Co-60: 0 lines"},
        {"a fourth library name",
         [](QByteArray &c) {
             ReplaceOnce(c, "</NuclidesLibrary>",
                         "  <Library Name=\"mine\">\n  </Library>\n</NuclidesLibrary>");
         },
         "Name=\"mine\"", LibraryField::LibraryName, "library name \"mine\" is not ansi, test or user"},
        {"a library twice",
         [](QByteArray &c) { ReplaceOnce(c, "<Library Name=\"user\">", "<Library Name=\"test\">"); },
         "<Library Name=\"test\">", LibraryField::LibraryName, "library test appears more than once", true},
        {"name with a blank", [](QByteArray &c) { ReplaceOnce(c, "Name=\"Cs-137\"", "Name=\"Cs 137\""); },
         "Name=\"Cs 137\"", LibraryField::NuclideName, "ansi: nuclide name \"Cs 137\" is not 1 to 16"},
        {"name of 17 characters",
         [](QByteArray &c) { ReplaceOnce(c, "Name=\"Cs-137\"", "Name=\"Cs-13712345678901\""); },
         "Name=\"Cs-13712345678901\"", LibraryField::NuclideName, "is not 1 to 16"},
        {"type in another letter case",
         [](QByteArray &c) { ReplaceOnce(c, "Type=\"Industrial\"", "Type=\"industrial\""); },
         "Type=\"industrial\"", LibraryField::Type,
         "ansi/Am-241: type \"industrial\" is not Industrial, Medical"},
        {"half-life of 33 characters",
         [](QByteArray &c) {
             ReplaceOnce(c, "HalfLife=\"432.6 y\"", "HalfLife=\"" + QByteArray(33, 'y') + "\"");
         },
         "HalfLife=\"yyy", LibraryField::HalfLife, "ansi/Am-241: the half-life is not at most 32"},
        {"half-life with a tab",
         [](QByteArray &c) { ReplaceOnce(c, "HalfLife=\"432.6 y\"", "HalfLife=\"432.6&#9;y\""); },
         "HalfLife=\"432.6&#9;y\"", LibraryField::HalfLife, "half-life"},
    };
    // A file with faults still reads, but the writer must refuse it and leave no output file
    // behind.
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray content = demo;
        test.edit(content);
        NuclideLibrary library;
        const LibraryReadResult read = ReadNuclideLibrary(Write(content), library);
        ASSERT_TRUE(read.ok) << read.reason.toStdString();
        const std::vector<LibraryFault> faults = library.Faults();
        ASSERT_EQ(faults.size(), 1u) << Reasons(faults);
        EXPECT_EQ(faults[0].line, LineOf(content, test.lineText, test.lastOccurrence));
        EXPECT_EQ(faults[0].field, test.field);
        EXPECT_TRUE(faults[0].reason.contains(QLatin1String(test.reason))) << faults[0].reason.toStdString();
        // The writer is given the stamp "x", which shows it refuses because of the faults, before
        // the stamp is ever written.
        EXPECT_FALSE(WriteNuclideLibrary(library, folder.filePath("refused.xml"), "x"));
        EXPECT_FALSE(QFile::exists(folder.filePath("refused.xml")));
    }
}

TEST_F(NuclideLibraryFileTest, FaultsLocateTheEntryForAnEditor) {
    NuclideLibrary library;
    library.Set("test").nuclides.push_back(
        {"Co-57", "Industrial", "271.7 d", {{"122.06", "85.6", 0}, {"x", "1", 0}}, 0});
    const std::vector<LibraryFault> faults = library.Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].line, 0);
    EXPECT_EQ(faults[0].set, 0);
    EXPECT_EQ(faults[0].nuclide, 0);
    EXPECT_EQ(faults[0].lineIndex, 1);

    NuclideSet &user = library.Set("user");
    // The loop runs to kMaxNuclidesPerLibrary inclusive, which adds one nuclide more than fits,
    // 257 against 256.
    for (int i = 0; i <= kMaxNuclidesPerLibrary; ++i)
        user.nuclides.push_back({QStringLiteral("N-%1").arg(i), "NORM", "", {{"100", "1", 0}}, 0});
    // The earlier energy fault is corrected so that the size of the user library is the only fault
    // left.
    library.sets[0].nuclides[0].lines[1].energy = "136.47";
    const std::vector<LibraryFault> full = library.Faults();
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].reason, "library user holds 257 nuclides; at most 256 fit");
    user.nuclides.pop_back();
    // With one nuclide removed, the library holds exactly 256 and passes.
    EXPECT_TRUE(library.IsValid());
}

// Files refused as a whole, with the line and the reason.
TEST_F(NuclideLibraryFileTest, RefusalsNameTheLineAndTheReason) {
    const QByteArray demo = DemoLibrary();
    struct Case {
        const char *name;
        std::function<void(QByteArray &)> edit;
        // A line of -1 is looked up as the last occurrence of the text, so edits that add lines
        // need no hand-counted numbers.
        int line; // -1: the line of `lineText` in the edited file
        QByteArray lineText;
        const char *reason;
    };
    // Unlike faults, each of these stops the read, and the reason names the line where reading
    // stopped.
    const Case cases[] = {
        {"unknown element",
         [](QByteArray &c) { ReplaceOnce(c, "    </Nuclide>", "      <Note>x</Note>\n    </Nuclide>"); }, -1,
         "<Note>", "unknown element <Note>"},
        {"unknown attribute",
         [](QByteArray &c) { ReplaceOnce(c, "Intensity=\"85.1\"", "Intensity=\"85.1\" Source=\"x\""); }, -1,
         "Source=", "unknown attribute Source of <Line>"},
        {"line directly in a library",
         [](QByteArray &c) {
             ReplaceOnce(c, "<Library Name=\"test\">",
                         "<Library Name=\"test\">\n<Line Energy=\"1\" Intensity=\"1\"/>");
         },
         -1, "<Line Energy=\"1\"", "<Line> cannot stand in <Library>"},
        {"missing attribute", [](QByteArray &c) { ReplaceOnce(c, " HalfLife=\"432.6 y\"", ""); }, -1,
         "Name=\"Am-241\" Type=\"Industrial\">", "<Nuclide> lacks the attribute HalfLife"},
        {"another root",
         [](QByteArray &c) { c = "<Library Name=\"ansi\"/>\n"; },
         1,
         {},
         "<Library> cannot be the root element"},
        {"version 4",
         [](QByteArray &c) { ReplaceOnce(c, "Version=\"3\"", "Version=\"4\""); },
         3,
         {},
         "library version \"4\" is not supported"},
        {"text in a nuclide",
         [](QByteArray &c) { ReplaceOnce(c, "    </Nuclide>", "      661\n    </Nuclide>"); }, -1, "661\n",
         "text is not allowed in <Nuclide>"},
        {"document type declaration",
         [](QByteArray &c) {
             ReplaceOnce(c, "<!--", "<!DOCTYPE NuclidesLibrary [<!ENTITY e \"x\">]>\n<!--");
         },
         2,
         {},
         "a document type declaration is not allowed"},
        {"processing instruction",
         [](QByteArray &c) { ReplaceOnce(c, "<Library", "<?keep it?><Library"); },
         4,
         {},
         "processing instruction <?keep?> is not allowed"},
        {"truncated", [](QByteArray &c) { c.truncate(c.indexOf("<Library Name=\"test\">") + 12); }, -1,
         "<Library Nam", "Premature end of document"},
        {"not well-formed",
         [](QByteArray &c) { ReplaceOnce(c, "</Nuclide>", "</Nuclid>"); },
         8,
         {},
         "tag mismatch"},
        {"empty file", [](QByteArray &c) { c.clear(); }, 1, {}, "Premature end of document"},
        {"1 MiB + 1 byte",
         [](QByteArray &c) {
             c.append("<!--" + QByteArray(kMaxNuclideLibraryFileSize + 1 - c.size() - 7, 'x') + "-->");
         },
         0,
         {},
         "the file is larger than 1 MiB"},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        QByteArray content = demo;
        test.edit(content);
        NuclideLibrary library;
        const LibraryReadResult read = ReadNuclideLibrary(Write(content), library);
        EXPECT_FALSE(read.ok);
        EXPECT_EQ(read.line, test.line >= 0 ? test.line : LineOf(content, test.lineText, true));
        EXPECT_TRUE(read.reason.contains(QLatin1String(test.reason))) << read.reason.toStdString();
        // A refused read leaves the library empty, so nothing from a partly read file survives.
        EXPECT_TRUE(library.sets.empty());
    }

    // Exactly 1 MiB still reads.
    QByteArray full = demo;
    full.append("<!--" + QByteArray(kMaxNuclideLibraryFileSize - full.size() - 7, 'x') + "-->");
    ASSERT_EQ(full.size(), kMaxNuclideLibraryFileSize);
    NuclideLibrary library;
    EXPECT_TRUE(ReadNuclideLibrary(Write(full), library).ok);

    // The same library object is reused; a missing file is refused with its own reason, not as a
    // parse error.
    const LibraryReadResult missing = ReadNuclideLibrary(folder.filePath("none.xml"), library);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, "the file does not exist");
}

TEST(LibraryNumberTest, ParsesTheFileFormsOnly) {
    struct Case {
        const char *text;
        int decimals;
        std::optional<qint64> value;
    };
    // Parse returns the value scaled by 10 to the given decimals, for example 661.66 with 2
    // decimals gives 66166; extra decimals pass only when they are zeros (81.000), and signs,
    // exponents, blanks, commas and non-ASCII digits are refused.
    const Case cases[] = {
        {"661.66", 2, 66166}, {"81", 2, 8100},      {"81.", 2, 8100},    {".5", 2, 50},
        {"81.000", 2, 8100},  {"661.665", 2, {}},   {"0.00155", 5, 155}, {"85.10", 5, 8510000},
        {"0.000001", 5, {}},  {"200", 5, 20000000}, {"", 2, {}},         {".", 2, {}},
        {"-5", 2, {}},        {"+5", 2, {}},        {"1e3", 2, {}},      {" 5", 2, {}},
        {"5 ", 2, {}},        {"1.2.3", 2, {}},     {"66,5", 2, {}},     {"9999999999999", 2, {}},
        {"\xd9\xa3", 2, {}}, // an Arabic-Indic digit is no digit of the file
    };
    for (const Case &test : cases)
        EXPECT_EQ(LibraryNumber::Parse(QString::fromUtf8(test.text), test.decimals), test.value) << test.text;
}

TEST(LibraryNumberTest, WritesEnergiesWithTwoDecimalsAndIntensitiesWithoutTrailingZeros) {
    // Energies always get two decimals, so 1005 hundredths gives 10.05 and 8100 gives 81.00.
    EXPECT_EQ(LibraryNumber::FormatEnergy(8100), "81.00");
    EXPECT_EQ(LibraryNumber::FormatEnergy(300000), "3000.00");
    EXPECT_EQ(LibraryNumber::FormatEnergy(1005), "10.05");
    EXPECT_EQ(LibraryNumber::FormatIntensity(155), "0.00155");
    // Intensities are in units of 10 to the minus 5 and lose trailing zeros: 8510000 gives
    // 85.10000, written 85.1, and 20000000 gives 200.
    EXPECT_EQ(LibraryNumber::FormatIntensity(18070000), "180.7");
    EXPECT_EQ(LibraryNumber::FormatIntensity(8510000), "85.1");
    EXPECT_EQ(LibraryNumber::FormatIntensity(20000000), "200");
    // Blanks around an entry are dropped and a decimal comma becomes the file's dot.
    EXPECT_EQ(LibraryNumber::NormalizeEntry(" 661,66 "), "661.66");
}

TEST_F(NuclideLibraryFileTest, WriterPutsNumbersInTheirFileFormsAndEscapesTexts) {
    // The language is German, yet the writer still uses dots and the fixed file layout.
    const LanguageScope german(2);
    NuclideLibrary library;
    // The user library is created first but written after ansi, because libraries take their place
    // by name order.
    library.Set("user").nuclides.push_back(
        {"F-18", "Medical", "109.7 \"min\" & <more>", {{"511", "193.46", 0}, {"10.5", "0.00155", 0}}, 0});
    library.Set("ansi").nuclides.push_back(
        {"X-1", "SNM", "", {{"100.0", "85.10", 0}, {"3000", "180.7", 0}}, 0});
    const QString path = folder.filePath("out.xml");
    ASSERT_TRUE(WriteNuclideLibrary(library, path, "01.02.2024 03:04:05"));
    EXPECT_EQ(Read(path),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!-- Nuclides library. Energy in keV, Intensity in photons per 100 decays. -->\n"
              "<NuclidesLibrary Version=\"3\" Modified=\"01.02.2024 03:04:05\">\n"
              "  <Library Name=\"ansi\">\n"
              "    <Nuclide Name=\"X-1\" Type=\"SNM\" HalfLife=\"\">\n"
              "      <Line Energy=\"100.00\" Intensity=\"85.1\"/>\n"
              "      <Line Energy=\"3000.00\" Intensity=\"180.7\"/>\n"
              "    </Nuclide>\n"
              "  </Library>\n"
              "  <Library Name=\"user\">\n"
              "    <Nuclide Name=\"F-18\" Type=\"Medical\" HalfLife=\"109.7 &quot;min&quot; &amp; "
              "&lt;more&gt;\">\n"
              "      <Line Energy=\"511.00\" Intensity=\"193.46\"/>\n"
              "      <Line Energy=\"10.50\" Intensity=\"0.00155\"/>\n"
              "    </Nuclide>\n"
              "  </Library>\n"
              "</NuclidesLibrary>\n");
    NuclideLibrary back;
    ASSERT_TRUE(ReadNuclideLibrary(path, back).ok);
    // The read-back library lists ansi first, so the user library is sets[1].
    EXPECT_EQ(back.sets[1].nuclides[0].halfLife, "109.7 \"min\" & <more>");
}

TEST(NuclideLibraryTest, NewLibrariesTakeTheirPlaceInTheOrderOfTheNames) {
    NuclideLibrary library;
    library.Set("user");
    library.Set("mine");
    library.Set("ansi");
    library.Set("test");
    // A second Set("user") returns the existing library and adds none, so four names remain: the
    // three known ones in their order, then the other name.
    library.Set("user");
    QStringList names;
    for (const NuclideSet &set : library.sets)
        names << set.name;
    EXPECT_EQ(names, (QStringList{"ansi", "test", "user", "mine"}));
    // A name that is not in the library gives -1.
    EXPECT_EQ(library.sets[0].IndexOf("x"), -1);
}

// The instrument's LIB.XML is replaced inside one write period, or stays as it was.
class PutNuclideLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // Temporary files go to a folder of this test, so the tests can check that none are left;
        // TearDown restores the previous TMPDIR.
        previousTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
        ASSERT_TRUE(binding.BindFile(kr3950::test::EmulatorLibraryPath()));
        // The demo LIB.XML is in place before AppConfig is built, and the log is cleared
        // afterwards, so the tests see only the calls made by PutNuclideLibrary.
        instrument.WriteFile("LIB.XML", DemoLibrary());
        config = std::make_unique<AppConfig>(program.programPath(), binding);
        instrument.ClearLog();
        ASSERT_TRUE(ReadNuclideLibrary(config->libXmlPath, library).ok);
    }
    void TearDown() override { qputenv("TMPDIR", previousTmp_); }

    TempInstrument instrument;
    TempProgramFolder program;
    QTemporaryDir tempFolder;
    KR3950Library binding;
    std::unique_ptr<AppConfig> config;
    NuclideLibrary library;
    QByteArray previousTmp_;
};

TEST_F(PutNuclideLibraryTest, ReplacesTheFileStampedWithTheTime) {
    library.Set("user").nuclides.push_back({"Co-57", "Industrial", "271.7 d", {{"122.06", "85.6", 0}}, 0});
    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
    // The write happens inside one write period, and the file is stamped with the given time: 6
    // May 2024 07:08:09 becomes 06.05.2024 07:08:09.
    ASSERT_TRUE(PutNuclideLibrary(library, *config, binding, when));
    EXPECT_EQ(instrument.LogLines(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess"}));
    NuclideLibrary back;
    ASSERT_TRUE(ReadNuclideLibrary(config->libXmlPath, back).ok);
    EXPECT_EQ(back.modified, "06.05.2024 07:08:09");
    EXPECT_EQ(back.FindSet("user")->nuclides.back().name, "Co-57");
    // No temporary file is left behind after the replacement.
    EXPECT_TRUE(QDir(tempFolder.path()).isEmpty());
}

TEST_F(PutNuclideLibraryTest, RefusedWriteOrInvalidLibraryLeavesTheFile) {
    // When the instrument refuses write access, only the attempt is logged and LIB.XML keeps the
    // demo content.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    EXPECT_FALSE(PutNuclideLibrary(library, *config, binding));
    EXPECT_EQ(instrument.LogLines(), QStringList{"OpenWriteAccess 0"});
    EXPECT_EQ(instrument.ReadFile("LIB.XML"), DemoLibrary());

    instrument.SetControl("");
    instrument.ClearLog();
    // An energy of 9.99 lies below the 10 keV floor, so the library is refused before any write
    // period is opened: the log stays empty and no temporary file remains.
    library.sets[0].nuclides[0].lines[0].energy = "9.99";
    EXPECT_FALSE(PutNuclideLibrary(library, *config, binding));
    EXPECT_TRUE(instrument.LogLines().isEmpty());
    EXPECT_EQ(instrument.ReadFile("LIB.XML"), DemoLibrary());
    EXPECT_TRUE(QDir(tempFolder.path()).isEmpty());
}

} // namespace
