/*
 * Tests CDecimalFormat's text output and number parsing under interface languages, each set for a
 * block by a LanguageScope. Dose rates are checked in sievert and roentgen units, with the unit
 * switching by size, negative values, and the "OL" overload text. Count and neutron rates,
 * coordinates with the kNoCoordinate marker, and each language's decimal point are also covered.
 * Further cases cover separator normalization, where StringToDouble stops reading, and time-of-day
 * text. English and German are compared wherever their separators differ.
 */
#include "app/decimalformat.h"

#include "app/interfacelanguage.h"

#include "support/languagescope.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace kr3950;
using kr3950::test::LanguageScope;

namespace {

struct DoseCase {
    double value;
    bool sievert;
    const char *english;
    const char *german;
};

// Units are chosen before rounding; roentgens below 1 mR/h are truncated toward zero.
const DoseCase kDoseCases[] = {
    {0.123, true, "0.12 µSv/h", "0,12 µSv/h"},
    {99999.999, true, "100000.00 µSv/h", "100000,00 µSv/h"},
    {100000.0, true, "100.000 mSv/h", "100,000 mSv/h"},
    {99999999.9999, true, "100000.000 mSv/h", "100000,000 mSv/h"},
    {2.5e8, true, "250.000 Sv/h", "250,000 Sv/h"},
    {-0.5, true, "0.00 µSv/h", "0,00 µSv/h"},
    {-2.0, true, "OL", "OL"},
    {0.0, false, "0 µR/h", "0 µR/h"},
    {0.123, false, "12 µR/h", "12 µR/h"},
    {9.99, false, "999 µR/h", "999 µR/h"},
    {10.0, false, "1.000 mR/h", "1,000 mR/h"},
    {10000.0, false, "1.000 R/h", "1,000 R/h"},
    {-0.5, false, "0 µR/h", "0 µR/h"},
    {-2.0, false, "OL", "OL"},
};

} // namespace

TEST(DecimalFormat, DoseRateInBothLanguagesAndUnits) {
    // The scope lives for one pass of the outer loop, so every table row runs once in English and
    // once in German.
    for (const int language : {InterfaceLanguage::English, InterfaceLanguage::German}) {
        const LanguageScope scope(language);
        for (const DoseCase &c : kDoseCases) {
            const char *expected = language == InterfaceLanguage::English ? c.english : c.german;
            EXPECT_EQ(CDecimalFormat::FormatDoseRate(c.value, c.sievert), QString::fromUtf8(expected))
                << "value " << c.value << (c.sievert ? " Sv" : " R") << " language " << language;
        }
    }
}

TEST(DecimalFormat, DoseRateNumberSetsTheUnitApart) {
    const LanguageScope scope(InterfaceLanguage::English);
    QString unit = "unchanged";
    // 150000 µSv/h is past the 100000 switch point, so the number comes out in mSv/h with three
    // decimals and the unit goes into the out-parameter.
    EXPECT_EQ(CDecimalFormat::FormatDoseRateNumber(true, 150000.0, unit), "150.000");
    EXPECT_EQ(unit, "mSv/h");
    // 0.123 µSv/h in roentgen is 12.3 µR/h, shown with no decimals as 12.
    EXPECT_EQ(CDecimalFormat::FormatDoseRateNumber(false, 0.123, unit), "12");
    EXPECT_EQ(unit, QString::fromUtf8("µR/h"));
    unit = "unchanged";
    EXPECT_EQ(CDecimalFormat::FormatDoseRateNumber(true, -2.0, unit), "OL");
    EXPECT_EQ(unit, "unchanged") << "an overload leaves the unit alone";
}

TEST(DecimalFormat, RatesAndCoordinates) {
    struct Case {
        int language;
        QString text;
        const char *expected;
    };
    const LanguageScope english(InterfaceLanguage::English);
    // Only -2 is read as an overload here: -1 cps prints as a plain negative count.
    const Case cases[] = {
        {0, CDecimalFormat::FormatCountRate(0), "0 cps"},
        {0, CDecimalFormat::FormatCountRate(-2), "OL"},
        {0, CDecimalFormat::FormatCountRate(-1), "-1 cps"},
        {0, CDecimalFormat::FormatNeutronRate(12.5), "12.50 cps"},
        {0, CDecimalFormat::FormatNeutronRate(-2.0), "OL"},
        {0, CDecimalFormat::FormatLatitude(55.5), "55.5000000"},
        {0, CDecimalFormat::FormatLatitude(-3.25), "-3.2500000"},
        {0, CDecimalFormat::FormatLongitude(37.61789), "37.6178900"},
        {0, CDecimalFormat::FormatLongitude(kNoCoordinate), "N/A"},
        {0, CDecimalFormat::FormatLatitude(kNoCoordinate), "N/A"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.text, QString::fromUtf8(c.expected));

    // This scope is opened while the English one is still alive, so German applies from here to
    // the end of the test.
    const LanguageScope german(InterfaceLanguage::German);
    EXPECT_EQ(CDecimalFormat::FormatNeutronRate(12.5), "12,50 cps");
    EXPECT_EQ(CDecimalFormat::FormatLatitude(55.5), "55,5000000");
}

TEST(DecimalFormat, EveryLanguageHasItsDecimalPoint) {
    struct Case {
        int language;
        char point;
    };
    // Languages 1 to 3 use a comma; 0, 4, 7 and -1 use a full stop.
    const Case cases[] = {{0, '.'}, {1, ','}, {2, ','}, {3, ','}, {4, '.'}, {7, '.'}, {-1, '.'}};
    for (const Case &c : cases) {
        const LanguageScope scope(c.language);
        EXPECT_EQ(CDecimalFormat::FormatNumber("%.1f", 1.5), QString("1") + c.point + "5") << c.language;
    }
}

// NormalizeDecimal swaps either separator for the current language's own, and the result then
// parses under that language. " -12,5e2x" keeps its exponent and ignores the trailing x (−12.5 ×
// 100 = −1250), and "1.2.3" stops at its second point, giving 1.2.
TEST(DecimalFormat, NormalizedTextConvertsWhateverSeparatorItHad) {
    struct Case {
        int language;
        const char *text;
        const char *normalized;
        double value;
    };
    const Case cases[] = {
        {InterfaceLanguage::English, "0.15", "0.15", 0.15},
        {InterfaceLanguage::English, "0,15", "0.15", 0.15},
        {InterfaceLanguage::German, "0.15", "0,15", 0.15},
        {InterfaceLanguage::German, "0,15", "0,15", 0.15},
        {InterfaceLanguage::German, " -12,5e2x", " -12,5e2x", -1250.0},
        {InterfaceLanguage::English, "1.2.3", "1.2.3", 1.2},
    };
    for (const Case &c : cases) {
        const LanguageScope scope(c.language);
        const QString normalized = CDecimalFormat::NormalizeDecimal(c.text);
        EXPECT_EQ(normalized, c.normalized);
        EXPECT_DOUBLE_EQ(CDecimalFormat::StringToDouble(normalized), c.value) << c.text;
    }
}

// A separator of the other language ends the number, so German "0.15" reads only "0" and still
// reports success. Text with no number at all reports failure.
TEST(DecimalFormat, ConversionStopsWhereTheCLibraryWould) {
    struct Case {
        int language;
        const char *text;
        double value;
        bool converted;
    };
    const Case cases[] = {
        {InterfaceLanguage::German, "0.15", 0.0, true}, // a full stop ends a German number
        {InterfaceLanguage::English, "0,15", 0.0, true},    {InterfaceLanguage::English, "", 0.0, false},
        {InterfaceLanguage::English, "abc", 0.0, false},    {InterfaceLanguage::English, "+7", 7.0, true},
        {InterfaceLanguage::English, "  42  ", 42.0, true},
    };
    for (const Case &c : cases) {
        const LanguageScope scope(c.language);
        // The flag starts out opposite to the expected result, so the check proves that
        // StringToDouble wrote it.
        bool converted = !c.converted;
        EXPECT_DOUBLE_EQ(CDecimalFormat::StringToDouble(c.text, &converted), c.value) << c.text;
        EXPECT_EQ(converted, c.converted) << c.text;
    }
}

// 13:05:09 is checked only for its zero-padded minute and second, so the hour and separator format
// are left open.
TEST(DecimalFormat, TimeOfDayIsEmptyForAnImpossibleTime) {
    KR3950DateTime time{};
    time.hour = 13;
    time.minute = 5;
    time.second = 9;
    const QString text = CDecimalFormat::FormatTimeOfDay(time);
    EXPECT_TRUE(text.contains("05")) << text.toStdString();
    EXPECT_TRUE(text.contains("09")) << "seconds are shown: " << text.toStdString();
    // An hour of 25 cannot be shown, and the result is an empty string.
    time.hour = 25;
    EXPECT_EQ(CDecimalFormat::FormatTimeOfDay(time), "");
}
