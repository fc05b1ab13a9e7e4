// The materials list of the Identify page: the reading of material.dat in its two encodings, and
// what a damaged or missing file gives.

#include "settings/materiallist.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// Little-endian UTF-16 after an FF FE mark, low byte then high byte for each UTF-16 unit, e.g. 'A'
// (0x41) gives 41 00.
QByteArray utf16(const QString &text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

// "display=word" per entry after "none".
QStringList pairs(const std::vector<MaterialEntry> &list) {
    QStringList result;
    // Starts at 1 because Parse always puts the none entry first.
    for (std::size_t i = 1; i < list.size(); ++i)
        result << list[i].display + "=" + list[i].word;
    return result;
}

TEST(MaterialListTest, LinesOfTheFile) {
    struct Case {
        const char *name;
        QByteArray bytes;
        int language;
        QStringList expected;
    };
    // The language number picks the display field: 0 the first, 1 the second, 2 the third, 4 the
    // fifth. A line with too few fields gives an empty display, and the first field is always the
    // word.
    const Case cases[] = {
        {"UTF-16, CR LF",
         utf16("Air, Воздух, Luft\r\nLead, Свинец, Blei\r\n"),
         1,
         {"Воздух=Air", "Свинец=Lead"}},
        {"UTF-8 without mark", "Air, Воздух, Luft\nLead, Свинец, Blei", 2, {"Luft=Air", "Blei=Lead"}},
        {"UTF-8 with mark", "\xEF\xBB\xBFSteel,Сталь\n", 0, {"Steel=Steel"}},
        {"blanks around lines and fields",
         "  Lead ,  Свинец  \t\r\n\tIron,Железо  ",
         1,
         {"Свинец=Lead", "Железо=Iron"}},
        {"an empty line ends the list",
         "Air, Воздух\nLead, Свинец\n\nIron, Железо\n",
         1,
         {"Воздух=Air", "Свинец=Lead"}},
        {"a line of blanks too", utf16("Air, Воздух\r\n   \r\nIron, Железо"), 1, {"Воздух=Air"}},
        {"empty file", "", 0, {}},
        {"starts with an empty line", "\nAir", 0, {}},
        {"two fields under Russian", "Wax, Воск\n", 1, {"Воск=Wax"}},
        {"two fields under German", "Wax, Воск\n", 2, {"=Wax"}},
        {"empty fields", "Wax,,\n,Nothing\n", 1, {"=Wax", "Nothing="}},
        {"language out of range", "Air, Воздух, Luft, Air, 空気\n", 5, {"=Air"}},
        {"Japanese", utf16("Air, Воздух, Luft, Air, 空気\r\n"), 4, {"空気=Air"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Even an empty file gives a list holding the none entry.
        const std::vector<MaterialEntry> list = MaterialList::Parse(c.bytes, c.language);
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list[0], (MaterialEntry{"none", "none"}));
        EXPECT_EQ(pairs(list), c.expected);
    }
}

TEST(MaterialListTest, DamagedFilesGiveWhatCanBeRead) {
    // An odd byte count: the last half character is not a material of its own.
    QByteArray odd = utf16("Air, Воздух\r\nLead, Свинец");
    // Dropping the high byte of the last unit leaves an odd byte count; the half unit is
    // discarded, so the last display keeps only the complete characters.
    odd.chop(1);
    std::vector<MaterialEntry> list = MaterialList::Parse(odd, 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1], (MaterialEntry{"Воздух", "Air"}));
    EXPECT_EQ(list[2].word, "Lead");
    EXPECT_TRUE(list[2].display.startsWith("Свине"));

    // Invalid UTF-8 bytes do not stop parsing: both lines still give entries.
    list = MaterialList::Parse(QByteArray("Air, \xFF\xC3\n\xE2\x82, x"), 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].word, "Air");
    EXPECT_EQ(list[2].display, "x");

    // A first field of one mebibyte is kept whole, and the following line is still read.
    QByteArray longLine(1024 * 1024, 'a');
    longLine += ", b\nLead, Свинец\n";
    list = MaterialList::Parse(longLine, 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].word.size(), 1024 * 1024);
    EXPECT_EQ(list[1].display, "b");
    EXPECT_EQ(list[2].display, "Свинец");
}

TEST(MaterialListTest, TheFileBesideTheProgram) {
    QTemporaryDir folder;
    // A missing file gives the none entry alone.
    EXPECT_EQ(MaterialList::Load(folder.path(), 1), std::vector<MaterialEntry>{MaterialList::NoMaterial()})
        << "no file";
    ASSERT_TRUE(QDir(folder.path()).mkdir("material.dat"));
    // A folder named material.dat gives the same result, and a trailing slash on the folder path
    // is accepted.
    EXPECT_EQ(MaterialList::Load(folder.path() + "/", 1).size(), 1u) << "a folder of that name";

    // The shipped list: 21 materials in five languages.
    const QString shipped = QStringLiteral(KR3950_SOURCE_DIR "/resources/");
    for (int language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const std::vector<MaterialEntry> list = MaterialList::Load(shipped, language);
        // 22 counts the none entry; every display is non-empty and no word contains a space, in
        // each language.
        ASSERT_EQ(list.size(), 22u);
        for (const MaterialEntry &entry : list) {
            EXPECT_FALSE(entry.display.isEmpty());
            EXPECT_FALSE(entry.word.contains(' '));
        }
    }
    EXPECT_EQ(MaterialList::Load(shipped, 1)[5], (MaterialEntry{"Сталь", "Steel"}));
    EXPECT_EQ(MaterialList::Load(shipped, 4)[3], (MaterialEntry{"鉛", "Lead"}));
}

} // namespace
