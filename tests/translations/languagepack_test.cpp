#include "app/englishstrings.h"
#include "app/interfacelanguage.h"
#include "app/languagepack.h"
#include "app/stringtable.h"

#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

namespace kr3950 {
namespace {

const QString kPackFolder = QStringLiteral(KR3950_PACK_FOLDER);

struct PackCase {
    int language;
    const char *packName;
};

const PackCase kPacks[] = {
    {InterfaceLanguage::Russian, "res_russ.qm"},
    {InterfaceLanguage::German, "res_de.qm"},
    {InterfaceLanguage::French, "res_fr.qm"},
    {InterfaceLanguage::Japanese, "res_ja.qm"},
};

// Words the program writes into the instrument's settings files and compares with what it reads
// back: battery types, language words, check-box words, dose-rate units, the "no material" word.
const int kInstrumentWords[] = {153, 154, 185, 186, 187, 188, 189, 190, 216, 220, 221, 222};

// What a translation must keep of its English text, one line per feature: the "%1" markers (any
// order), the printf conversions (in order), every percent sign, the line structure, the menu
// accelerator and the patterns of a "description|pattern|...||" file filter.
QStringList StructureOf(const QString &text) {
    static const QRegularExpression printfConversion(
        QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?l*[diouxXfFeEgGcs]"));
    static const QRegularExpression argumentMarker(QStringLiteral("%\\d{1,2}"));
    static const QRegularExpression accelerator(QStringLiteral("&(?=\\S)"));
    QString rest = text;
    rest.remove(QStringLiteral("%%"));
    QStringList conversions;
    for (const QRegularExpressionMatch &match : printfConversion.globalMatch(rest))
        conversions << match.captured();
    rest.remove(printfConversion);
    QStringList arguments;
    for (const QRegularExpressionMatch &match : argumentMarker.globalMatch(rest))
        arguments << match.captured();
    arguments.sort();
    QString withoutEscapedAmpersands = text;
    withoutEscapedAmpersands.remove(QStringLiteral("&&"));
    QStringList patterns;
    const QStringList fields = text.split(QLatin1Char('|'));
    for (qsizetype i = 1; i < fields.size(); i += 2)
        patterns << fields[i];
    return {
        QStringLiteral("arguments ") + arguments.join(QLatin1Char(' ')),
        QStringLiteral("conversions ") + conversions.join(QLatin1Char(' ')),
        QStringLiteral("percent signs %1").arg(text.count(QLatin1Char('%'))),
        QStringLiteral("LF %1, CR %2, tabs %3")
            .arg(text.count(QLatin1Char('\n')))
            .arg(text.count(QLatin1Char('\r')))
            .arg(text.count(QLatin1Char('\t'))),
        QStringLiteral("accelerators %1").arg(withoutEscapedAmpersands.count(accelerator)),
        QStringLiteral("filter patterns ") + patterns.join(QLatin1Char(' ')),
    };
}

QString PackTranslation(const QTranslator &pack, const StringEntry &entry) {
    return pack.translate(kStringTableContext, entry.text, QByteArray::number(entry.id).constData());
}

// Every test ends with the English texts, whatever it loaded.
class LanguagePack : public testing::Test {
protected:
    void TearDown() override { LoadLanguagePack(InterfaceLanguage::English, QString()); }
};

TEST_F(LanguagePack, EveryTextHasATranslationThatKeepsTheEnglishPlaceholders) {
    for (const PackCase &pack : kPacks) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(kPackFolder).filePath(QLatin1String(pack.packName))))
            << pack.packName;
        for (std::size_t i = 0; i < kEnglishStringCount; ++i) {
            const StringEntry &entry = kEnglishStrings[i];
            const QString translation = PackTranslation(translator, entry);
            SCOPED_TRACE(testing::Message() << pack.packName << " id " << entry.id);
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(StructureOf(translation), StructureOf(QString::fromUtf8(entry.text)));
        }
    }
}

TEST_F(LanguagePack, TextAnswersThePackWhileInstrumentWordsStayEnglish) {
    for (const PackCase &pack : kPacks) {
        SCOPED_TRACE(pack.packName);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(kPackFolder).filePath(QLatin1String(pack.packName))));
        ASSERT_TRUE(LoadLanguagePack(pack.language, kPackFolder));
        EXPECT_EQ(InterfaceLanguage::Current(), pack.language);
        for (std::size_t i = 0; i < kEnglishStringCount; ++i)
            EXPECT_EQ(Text(kEnglishStrings[i].id), PackTranslation(translator, kEnglishStrings[i]))
                << "id " << kEnglishStrings[i].id;
        for (int id : kInstrumentWords)
            EXPECT_EQ(Text(id), QString::fromUtf8(EnglishText(id))) << "id " << id;
        // Same English text, different numbers: the display names are translated, the file words not.
        EXPECT_NE(Text(141), Text(185));
        EXPECT_NE(Text(151), Text(188));
    }
}

TEST_F(LanguagePack, EachLanguageGetsItsOwnPack) {
    struct Case {
        int language;
        int id;
        const char *expected;
    };
    const Case cases[] = {
        {InterfaceLanguage::Russian, 119, "мкЗв/ч"},
        {InterfaceLanguage::Russian, 113, "имп/с"},
        {InterfaceLanguage::Russian, 184, "\t\t\t\tЭнергия =  %.2f кэВ\tПШПВ = %.2f кэВ\r\n"},
        {InterfaceLanguage::German, 57665, "&Beenden"},
        {InterfaceLanguage::German, 32786, "Textdatei (*.txt)|*.txt|Alle Dateien (*.*)|*.*||"},
        {InterfaceLanguage::French, 142, "Anglais"},
        {InterfaceLanguage::French, 207, "Taux de comptage, %1 :\t\t%2\r\n"},
        {InterfaceLanguage::Japanese, 225, "日本語"},
        {InterfaceLanguage::Japanese, 32802, "マーカー位置を基準にスペクトルを拡大します\n拡大"},
    };
    for (const Case &testCase : cases) {
        ASSERT_TRUE(LoadLanguagePack(testCase.language, kPackFolder));
        EXPECT_EQ(Text(testCase.id), QString::fromUtf8(testCase.expected))
            << "language " << testCase.language << " id " << testCase.id;
    }
}

TEST_F(LanguagePack, NoUsablePackLeavesEnglishTextsButTheLanguagesNumbers) {
    test::TempProgramFolder folder;
    const QString russianPack = QDir(kPackFolder).filePath(QStringLiteral("res_russ.qm"));
    // Names a translator would fall back to for a missing res_de.qm must not stand in for it.
    ASSERT_TRUE(QFile::copy(russianPack, QDir(folder.folder()).filePath(QStringLiteral("res.qm"))));
    ASSERT_TRUE(QFile::copy(russianPack, QDir(folder.folder()).filePath(QStringLiteral("res_de"))));
    QFile broken(QDir(folder.folder()).filePath(QStringLiteral("res_fr.qm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a language pack");
    broken.close();

    struct Case {
        int language;
        QChar decimalPoint;
    };
    const Case cases[] = {
        {InterfaceLanguage::German, QLatin1Char(',')}, // pack missing
        {InterfaceLanguage::French, QLatin1Char(',')}, // pack unreadable
    };
    for (const Case &testCase : cases) {
        // A pack loaded before must not stay in use.
        ASSERT_TRUE(LoadLanguagePack(InterfaceLanguage::Russian, kPackFolder));
        EXPECT_FALSE(LoadLanguagePack(testCase.language, folder.folder())) << testCase.language;
        EXPECT_EQ(Text(151), QStringLiteral("Enable"));
        EXPECT_EQ(Text(57665), QStringLiteral("E&xit"));
        EXPECT_EQ(InterfaceLanguage::Current(), testCase.language);
        EXPECT_EQ(InterfaceLanguage::DecimalPoint(), testCase.decimalPoint);
    }
}

TEST_F(LanguagePack, EnglishAndUnknownLanguagesUseNoPack) {
    for (int language : {0, 7, -1, 5}) {
        ASSERT_TRUE(LoadLanguagePack(InterfaceLanguage::Japanese, kPackFolder));
        EXPECT_FALSE(LoadLanguagePack(language, kPackFolder)) << language;
        EXPECT_EQ(LanguagePackName(language), QString());
        EXPECT_EQ(Text(119), QString::fromUtf8("µSv/h"));
        EXPECT_EQ(Text(225), QStringLiteral("Japanese"));
        EXPECT_EQ(InterfaceLanguage::Current(), InterfaceLanguage::English);
    }
}

} // namespace
} // namespace kr3950
