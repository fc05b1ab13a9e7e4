/*
 * Tests the compiled language packs and their sources against the English string table. The .qm
 * packs are loaded with QTranslator and compared, text by text, with the English entries for
 * placeholders and layout. They are also loaded through LoadLanguagePack to check what Text
 * answers, and the current language and decimal point after a load, a failed load or a replaced
 * load. The .ts sources read by ReadPackSource are checked for being in their language unless
 * kKeptTexts lists them, for copied misspellings and for distinct menu accelerators. The fixture's
 * TearDown reloads English after every test.
 */
#include "app/englishstrings.h"
#include "app/interfacelanguage.h"
#include "app/languagepack.h"
#include "app/stringtable.h"

#include "packsource.h"
#include "support/qtprinters.h"
#include "support/tempinstrument.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <vector>

namespace kr3950 {
namespace {

using test::PackMessage;
using test::ReadPackSource;

// Folder of the built packs, fixed at build time by the KR3950_PACK_FOLDER macro.
const QString kPackFolder = QStringLiteral(KR3950_PACK_FOLDER);

struct PackCase {
    int language;
    const char *packName;
};

// Each compiled pack with the language it serves; the pack tests run their checks once per row.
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
    // Matches a printf conversion such as "%.2f", "%-5d" or "%ld": flags, width, optional
    // precision, any number of l length letters, then the conversion letter.
    static const QRegularExpression printfConversion(
        QStringLiteral("%[-+ #0]*\\d*(?:\\.\\d+)?l*[diouxXfFeEgGcs]"));
    // Matches Qt's "%1" to "%99" markers; it is used only on text with the printf conversions
    // already removed.
    static const QRegularExpression argumentMarker(QStringLiteral("%\\d{1,2}"));
    static const QRegularExpression accelerator(QStringLiteral("&(?=\\S)"));
    QString rest = text;
    // The escaped "%%" is dropped first so it is not read as a conversion or marker. It still
    // counts in the percent-sign total, which is taken from the unchanged text.
    rest.remove(QStringLiteral("%%"));
    QStringList conversions;
    for (const QRegularExpressionMatch &match : printfConversion.globalMatch(rest))
        conversions << match.captured();
    // Conversions are removed before markers are searched, so "%2d" is counted once as a
    // conversion and not also as marker "%2".
    rest.remove(printfConversion);
    QStringList arguments;
    for (const QRegularExpressionMatch &match : argumentMarker.globalMatch(rest))
        arguments << match.captured();
    // The markers are sorted because a translation may reorder them: "%2 of %1" and "%1 of %2"
    // both give "arguments %1 %2".
    arguments.sort();
    QString withoutEscapedAmpersands = text;
    // Only this copy drops "&&", the literal ampersand; the accelerator pattern also needs a
    // non-space after the "&", so "A & B" counts none.
    withoutEscapedAmpersands.remove(QStringLiteral("&&"));
    QStringList patterns;
    const QStringList fields = text.split(QLatin1Char('|'));
    // The odd-indexed fields are the patterns. "A|*.txt|B|*.*||" splits into six fields, and
    // indexes 1, 3 and 5 give "*.txt", "*.*" and the empty field between the last two bars. A text
    // without bars gives no patterns.
    for (qsizetype i = 1; i < fields.size(); i += 2)
        patterns << fields[i];
    // Each line names its feature, so the gtest diff of two lists shows which feature a
    // translation broke.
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

// The lookup uses the table's context, the English text and the id as disambiguation, so equal
// English texts with different ids can translate differently.
QString PackTranslation(const QTranslator &pack, const StringEntry &entry) {
    return pack.translate(kStringTableContext, entry.text, QByteArray::number(entry.id).constData());
}

// Every test ends with the English texts, whatever it loaded.
class LanguagePack : public testing::Test {
protected:
    // GoogleTest calls TearDown even after a failed ASSERT ends the body early, so no pack stays
    // loaded into the next test.
    void TearDown() override { LoadLanguagePack(InterfaceLanguage::English, QString()); }
};

TEST_F(LanguagePack, EveryTextHasATranslationThatKeepsTheEnglishPlaceholders) {
    for (const PackCase &pack : kPacks) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(kPackFolder).filePath(QLatin1String(pack.packName))))
            << pack.packName;
        for (std::size_t i = 0; i < kEnglishStringCount; ++i) {
            const StringEntry &entry = kEnglishStrings[i];
            // QTranslator answers an empty string for a text it lacks, which the isEmpty check
            // then reports.
            const QString translation = PackTranslation(translator, entry);
            SCOPED_TRACE(testing::Message() << pack.packName << " id " << entry.id);
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(StructureOf(translation), StructureOf(QString::fromUtf8(entry.text)));
        }
    }
}

// Message 158 counts the attachments that could not be copied, one or many: the count stands as a
// value after a colon at the end, with no word after it that would have to agree with it ("1 files").
TEST_F(LanguagePack, TheCountOfFailedCopiesNeedsNoPluralForm) {
    // After the colon there may be one space, then "%3", then an optional Latin or ideographic
    // full stop, and nothing after it.
    static const QRegularExpression countAtTheEnd(QStringLiteral(":\\s?%3[.\u3002]?$"));
    const int failedCopies = 158;
    EXPECT_TRUE(countAtTheEnd.match(QString::fromUtf8(EnglishText(failedCopies))).hasMatch())
        << EnglishText(failedCopies);
    for (const PackCase &pack : kPacks) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(kPackFolder).filePath(QLatin1String(pack.packName))));
        // The entry is built from the id and the English text, so the pack is asked exactly as it
        // is for the table entry.
        const StringEntry entry{failedCopies, EnglishText(failedCopies)};
        const QString translation = PackTranslation(translator, entry);
        EXPECT_TRUE(countAtTheEnd.match(translation).hasMatch())
            << pack.packName << ": " << translation.toStdString();
    }
}

TEST_F(LanguagePack, TextAnswersThePackWhileInstrumentWordsStayEnglish) {
    for (const PackCase &pack : kPacks) {
        SCOPED_TRACE(pack.packName);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QDir(kPackFolder).filePath(QLatin1String(pack.packName))));
        // The QTranslator loaded next to it gives the expected text for each id without relying on
        // LoadLanguagePack.
        ASSERT_TRUE(LoadLanguagePack(pack.language, kPackFolder));
        EXPECT_EQ(InterfaceLanguage::Current(), pack.language);
        for (std::size_t i = 0; i < kEnglishStringCount; ++i)
            EXPECT_EQ(Text(kEnglishStrings[i].id), PackTranslation(translator, kEnglishStrings[i]))
                << "id " << kEnglishStrings[i].id;
        // These ids must answer the English text under every pack, however the pack itself
        // translates them.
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
    // One expected text per language, chosen to show that tabs, CR LF, printf conversions, "%1"
    // markers, accelerators and a file filter survive the pack.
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
        // Packs are loaded one after another without resetting, so each row also checks that a
        // load replaces the pack before it.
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
    // An existing file that is not a pack gives the unreadable case for French.
    QFile broken(QDir(folder.folder()).filePath(QStringLiteral("res_fr.qm")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a language pack");
    broken.close();

    struct Case {
        int language;
        QChar decimalPoint;
    };
    // Both rows expect ',' although the texts fall back to English: the language number is kept,
    // and the decimal point follows it.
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
        // Current answers the requested language even though the load failed.
        EXPECT_EQ(InterfaceLanguage::Current(), testCase.language);
        EXPECT_EQ(InterfaceLanguage::DecimalPoint(), testCase.decimalPoint);
    }
}

// Qt's own texts (here the Yes button) follow the language from Qt's translations folder; a folder
// without them, English, or a missing program pack leave Qt's English.
TEST_F(LanguagePack, QtTextsFollowTheLanguageWhereQtHasThem) {
    test::TempProgramFolder emptyFolder;
    struct Case {
        int language;
        QString packFolder;
        QString qtFolder;
        const char *yes;
    };
    const Case cases[] = {
        {InterfaceLanguage::German, kPackFolder, QtTranslationsFolder(), "&Ja"},
        {InterfaceLanguage::Russian, kPackFolder, QtTranslationsFolder(), "&Да"},
        {InterfaceLanguage::French, kPackFolder, QtTranslationsFolder(), "&Oui"},
        {InterfaceLanguage::Japanese, kPackFolder, QtTranslationsFolder(), "はい(&Y)"},
        {InterfaceLanguage::German, kPackFolder, emptyFolder.folder(), "&Yes"},
        {InterfaceLanguage::German, emptyFolder.folder(), QtTranslationsFolder(), "&Yes"},
        {InterfaceLanguage::English, kPackFolder, QtTranslationsFolder(), "&Yes"},
    };
    for (const Case &c : cases) {
        // German with Qt's folder is loaded first, so a Qt translator left over from it would show
        // "&Ja" where "&Yes" is expected.
        ASSERT_TRUE(LoadLanguagePack(InterfaceLanguage::German, kPackFolder, QtTranslationsFolder()));
        // The result is not checked: rows with English or an empty pack folder return false, and
        // only Qt's text is under test.
        LoadLanguagePack(c.language, c.packFolder, c.qtFolder);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes))
            << c.language << " " << c.packFolder.toStdString() << " " << c.qtFolder.toStdString();
    }
}

TEST_F(LanguagePack, EnglishAndUnknownLanguagesUseNoPack) {
    for (int language : {0, 7, -1, 5}) {
        // Japanese is loaded first, so a pack left in use would show as Japanese text for ids 119
        // and 225.
        ASSERT_TRUE(LoadLanguagePack(InterfaceLanguage::Japanese, kPackFolder));
        EXPECT_FALSE(LoadLanguagePack(language, kPackFolder)) << language;
        EXPECT_EQ(LanguagePackName(language), QString());
        EXPECT_EQ(Text(119), QString::fromUtf8("µSv/h"));
        // In English, id 225 reads "Japanese"; the Japanese pack gave "日本語" in
        // EachLanguageGetsItsOwnPack.
        EXPECT_EQ(Text(225), QStringLiteral("Japanese"));
        EXPECT_EQ(InterfaceLanguage::Current(), InterfaceLanguage::English);
    }
}

struct PackSource {
    const char *file;
    const char *language; // column of the reviewed list below
};

// Each pack source with the language code that kKeptTexts uses in its language lists.
const PackSource kPackSources[] = {
    {"res_russ.ts", "ru"},
    {"res_de.ts", "de"},
    {"res_fr.ts", "fr"},
    {"res_ja.ts", "ja"},
};

// Translations reviewed to stand as the English text in the languages named: the words the
// instrument reads back (KEEP rows), names, unit symbols, the instrument's own parameter names, and
// words that are spelled the same in that language. Numbered texts by number, window texts by
// context and text.
struct KeptText {
    const char *key; // "102" or "context|English text"
    const char *languages;
};

const KeptText kKeptTexts[] = {
    // Never shown, names, words the instrument reads back.
    {"102", "ru de fr ja"},
    {"128", "ru de fr ja"},
    {"57344", "ru de fr ja"},
    {"153", "ru de fr ja"},
    {"154", "ru de fr ja"},
    {"185", "ru de fr ja"},
    {"186", "ru de fr ja"},
    {"187", "ru de fr ja"},
    {"188", "ru de fr ja"},
    {"189", "ru de fr ja"},
    {"190", "ru de fr ja"},
    {"200", "ru de fr ja"},
    {"216", "ru de fr ja"},
    {"219", "ru de fr ja"},
    {"220", "ru de fr ja"},
    {"221", "ru de fr ja"},
    {"222", "ru de fr ja"},
    {"349", "ru de fr ja"},
    {"kr3950::CProgramSettZENET|ZENET", "ru de fr ja"},
    // Unit symbols and abbreviations written the same way.
    {"113", "ja"},
    {"114", "de fr ja"},
    {"115", "de fr ja"},
    {"116", "de fr ja"},
    {"117", "de fr ja"},
    {"118", "de fr ja"},
    {"119", "de fr ja"},
    {"134", "ja"},
    {"214", "de fr ja"},
    {"kr3950::PropertySheet|OK", "de fr ja"},
    // The same word in that language.
    {"106", "fr"},
    {"107", "fr"},
    {"212", "de fr"},
    {"213", "de fr"},
    {"32778", "de"},
    {"32791", "fr"},
    {"CDevSetGeneral|Alarm:", "de"},
    {"CDevSetIdentify|Absorber:", "de"},
    {"CDevSetIdentify|Matrix:", "de"},
    {"CDevSetIdentify|Material:", "de"},
    {"kr3950::NuclideTableModel|Type", "fr"},
    // The instrument's own parameter names.
    {"CDevSetAutoCalCsI|AutoCalSigma:", "ru de fr ja"},
    {"CDevSetAutoCalCsI|AutoCalUp:", "ru de fr ja"},
    {"CDevSetAutoCalCsI|AutoCalDown:", "ru de fr ja"},
    {"CDevSetGM|arg_A", "ru de fr ja"},
    {"CDevSetGM|arg_C", "ru de fr ja"},
    {"CDevSetGM|delta", "ru de fr ja"},
    {"CDevSetGM|xDER", "ru de fr ja"},
    {"CDevSetGM|xAlfa", "ru de fr ja"},
    {"CDevSetGM|xBeta", "ru de fr ja"},
    {"CDevSetTechnoCsI|L1", "ru de fr ja"},
    {"CDevSetTechnoCsI|L2", "ru de fr ja"},
    {"CDevSetTechnoCsI|K_Am241", "ru de fr ja"},
    {"CDevSetTechnoCsI|K_Co60", "ru de fr ja"},
    {"CDevSetTechnoCsI|K_Temp", "ru de fr ja"},
    {"CDevSetTechnoCsI|NegSpikeThres:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalMin1:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalMax1:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalEner1:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalMin2:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalMax2:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalEner2:", "ru de fr ja"},
    {"CDevSetTechnoCsI|AutoCalFWHMcoef:", "ru de fr ja"},
};

QString KeyOf(const PackMessage &message) {
    // A message with a comment is keyed by it; one without a comment is keyed by context and
    // English text. These match the two key forms of kKeptTexts.
    return message.comment.isEmpty() ? message.context + QLatin1Char('|') + message.source : message.comment;
}

bool IsKept(const PackMessage &message, const char *language) {
    const QString key = KeyOf(message);
    for (const KeptText &kept : kKeptTexts) {
        // The first matching key decides. Its language list is split on spaces, so "de" matches
        // only as a whole code in "de fr ja".
        if (key == QLatin1String(kept.key))
            return QString::fromLatin1(kept.languages)
                .split(QLatin1Char(' '))
                .contains(QLatin1String(language));
    }
    // A key that is not in the list is kept in no language.
    return false;
}

bool HasCyrillic(const QString &text) {
    // One Cyrillic character is enough, so a Russian translation that also holds Latin unit
    // symbols passes.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

bool HasKanaOrKanji(const QString &text) {
    // Japanese text passes with any hiragana, katakana or Han character.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.script() == QChar::Script_Hiragana || c.script() == QChar::Script_Katakana ||
               c.script() == QChar::Script_Han;
    });
}

TEST_F(LanguagePack, EveryTranslationIsInItsLanguageUnlessReviewedToStayEnglish) {
    for (const PackSource &pack : kPackSources) {
        const std::vector<PackMessage> messages = ReadPackSource(QLatin1String(pack.file));
        // The sources must hold more messages than the English table, since window texts are kept
        // in them beside the numbered ones.
        ASSERT_GT(messages.size(), kEnglishStringCount) << pack.file;
        for (const PackMessage &message : messages) {
            SCOPED_TRACE(testing::Message() << pack.file << " " << KeyOf(message).toStdString());
            // Every message needs a translation, and each of its translations is checked below.
            ASSERT_FALSE(message.translations.isEmpty());
            const bool kept = IsKept(message, pack.language);
            for (const QString &translation : message.translations) {
                if (kept) {
                    // A kept text must equal the English exactly, so a reviewed word cannot drift.
                    EXPECT_EQ(translation, message.source);
                    continue;
                }
                // German and French get no script check, so differing from English is their only
                // test here.
                EXPECT_NE(translation, message.source);
                if (QLatin1String(pack.language) == u"ru") {
                    EXPECT_TRUE(HasCyrillic(translation)) << translation.toStdString();
                }
                if (QLatin1String(pack.language) == u"ja") {
                    EXPECT_TRUE(HasKanaOrKanji(translation)) << translation.toStdString();
                }
            }
        }
    }
}

TEST_F(LanguagePack, OddEnglishSpellingsAreNotCarriedIntoTranslations) {
    // Misspellings of the English source that a translator could copy across.
    const char *const oddSpellings[] = {"Trmperature", "Lattitude", "Instrumentnstrument", "incorect"};
    for (const PackSource &pack : kPackSources) {
        for (const PackMessage &message : ReadPackSource(QLatin1String(pack.file))) {
            if (IsKept(message, pack.language))
                continue;
            for (const QString &translation : message.translations) {
                for (const char *odd : oddSpellings)
                    EXPECT_FALSE(translation.contains(QLatin1String(odd), Qt::CaseInsensitive))
                        << pack.file << " " << KeyOf(message).toStdString() << ": "
                        << translation.toStdString();
            }
        }
    }
}

// The menu bars whose titles are window texts: each title's accelerator letter is its own.
TEST_F(LanguagePack, TheTitlesOfOneMenuBarHaveDifferentAccelerators) {
    // Captures the letter after an "&". "&&" is removed from the text first, so a literal
    // ampersand is never taken as an accelerator.
    static const QRegularExpression accelerator(QStringLiteral("&([^&\\s])"));
    const char *const menuBars[] = {"kr3950::CKR2840MainFrame", "kr3950::CSpectrumView"};
    for (const PackSource &pack : kPackSources) {
        const std::vector<PackMessage> messages = ReadPackSource(QLatin1String(pack.file));
        for (const char *menuBar : menuBars) {
            std::map<QString, QString> letters; // accelerator → translation
            int titles = 0;
            for (const PackMessage &message : messages) {
                // Only messages of that menu bar whose English has an "&" count as titles.
                if (message.context != QLatin1String(menuBar) || !message.source.contains(QLatin1Char('&')))
                    continue;
                ++titles;
                // value(0) answers an empty string when there is no translation, which then fails
                // the match check.
                const QString text = QString(message.translations.value(0)).remove(QStringLiteral("&&"));
                const QRegularExpressionMatch match = accelerator.match(text);
                ASSERT_TRUE(match.hasMatch()) << pack.file << " " << text.toStdString();
                // Letters are lower-cased, so "&F" and "&f" collide. emplace refuses a second
                // title with the same letter, and place then points at the first title, which the
                // message prints.
                const auto [place, added] = letters.emplace(match.captured(1).toLower(), text);
                EXPECT_TRUE(added) << pack.file << " " << menuBar << ": " << text.toStdString() << " and "
                                   << place->second.toStdString();
            }
            // Requiring at least three titles catches a context name that no longer matches, which
            // would otherwise pass with nothing checked.
            EXPECT_GE(titles, 3) << pack.file << " " << menuBar;
        }
    }
}

} // namespace
} // namespace kr3950
