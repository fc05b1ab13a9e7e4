// The parameter control models: how each kind of field shows, parses and validates a value, the
// spins bound to fields, and which changes tell the page.

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/doubleparammodel.h"
#include "settings/intparammodel.h"
#include "settings/spinparammodel.h"
#include "settings/textparammodel.h"

#include "app/interfacelanguage.h"
#include "support/languagescope.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kr3950;
using kr3950::test::LanguageScope;

namespace {

// Shown text after SetValue, then the value GetValue answers (nullopt: it throws).
std::optional<QString> fetched(FieldParamModel &field) {
    try {
        return field.GetValue();
    } catch (const InvalidParameterError &error) {
        EXPECT_EQ(error.controlId, field.id());
        return std::nullopt;
    }
}

// The cases trace the parse: blanks are trimmed, leading digits are kept ("042abc" shows "42"), a
// text with no digits reads as 0, and a value that does not fit 32 bits is shown as typed and
// always refused.
TEST(IntParamModelTest, ShowsParsesAndValidates) {
    struct Case {
        // SetRange takes its ends in either order, so {100, 0} still accepts 100; equal ends such
        // as 7,7 or 0,0 leave the field without a range.
        int a, b; // range as given to SetRange (equal: none)
        const char *text;
        const char *shown;
        std::optional<QString> value;
    };
    const Case cases[] = {
        {0, 100, " 42 ", "42", "42"},
        {0, 100, "042abc", "42", "42"},
        {0, 100, "no digits", "0", "0"},
        {100, 0, "+100", "100", "100"},
        {0, 100, "-1", "-1", std::nullopt},
        {5, 20, "0", "0", std::nullopt},
        {7, 7, "-2147483648", "-2147483648", "-2147483648"},
        {7, 7, "2147483647", "2147483647", "2147483647"},
        // Outside 32 bits: invalid even without a range, and shown as typed.
        {7, 7, "2147483648", "2147483648", std::nullopt},
        {0, 0, " 12345678901 ", "12345678901", std::nullopt},
        {0, 0, "-99999999999x", "-99999999999x", std::nullopt},
    };
    // A new field for each case, so no invalid mark or range carries over from the case before.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        IntParamModel field(1010);
        field.SetRange(c.a, c.b);
        field.SetValue(QString::fromUtf8(c.text));
        EXPECT_EQ(field.text(), c.shown);
        EXPECT_FALSE(field.invalid()) << "SetValue does not validate";
        // The mark follows the last fetch: it is set when GetValue threw and clear when it
        // answered a value.
        EXPECT_EQ(fetched(field), c.value);
        EXPECT_EQ(field.invalid(), !c.value.has_value());
    }
}

// Trace: "0" fails the range 5 to 20 and marks the field; SetValue("7") and Type("8") leave the
// mark; fetching "8" passes and clears it.
TEST(IntParamModelTest, OnlyValidationAndSetRangeChangeTheInvalidMark) {
    IntParamModel field(1011);
    field.SetRange(5, 20);
    field.SetValue("0");
    EXPECT_EQ(fetched(field), std::nullopt);
    field.SetValue("7");
    field.Type("8");
    EXPECT_TRUE(field.invalid()) << "setting and typing leave the mark";
    EXPECT_EQ(fetched(field), "8");
    EXPECT_FALSE(field.invalid());
    // 99 lies outside 5 to 20, so Validate answers false; after the range is widened to 0 to 100
    // the field reads as unmarked, whatever that failed Validate left.
    field.Type("99");
    EXPECT_FALSE(field.Validate());
    field.SetRange(0, 100);
    EXPECT_FALSE(field.invalid());
}

// Input takes either '.' or ',' whatever the language ("9,90" under English shows "9.9"); the
// output uses the format and the language's decimal point, and a text with no number reads as 0.
TEST(DoubleParamModelTest, ShowsWithTheFormatAndTheLanguagesDecimalPoint) {
    struct Case {
        int language;
        const char *format;
        const char *text;
        const char *shown;
    };
    const Case cases[] = {
        {InterfaceLanguage::English, "%0.1f", "9.90", "9.9"},
        {InterfaceLanguage::English, "%0.1f", "9,90", "9.9"},
        {InterfaceLanguage::German, "%0.1f", "9.90", "9,9"},
        {InterfaceLanguage::German, "%0.1f", " 9,90 ", "9,9"},
        {InterfaceLanguage::English, "%f", "5", "5.000000"},
        {InterfaceLanguage::English, "%0.3f", "abc", "0.000"},
        {InterfaceLanguage::German, "%0.5f", "0.0003x", "0,00030"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The field is made and filled while the scope holds, so its text uses that language's
        // decimal point.
        LanguageScope language(c.language);
        DoubleParamModel field(1010);
        field.SetFormat(c.format);
        field.SetValue(QString::fromUtf8(c.text));
        EXPECT_EQ(field.text(), c.shown);
        // GetValue answers the formatted text, not the typed one: "9,90" under German comes back
        // as "9,9".
        EXPECT_EQ(fetched(field), c.shown);
    }
}

// With a range, both ends are inclusive (9.9 passes, 9.91 and 0.99 fail); with no range (0, 0),
// infinities, NaN and overflowing exponents such as 1e999 are still refused, while -1e300 passes.
TEST(DoubleParamModelTest, RangeAndNumbersThatAreNoNumbers) {
    struct Case {
        double a, b;
        const char *text;
        bool valid;
    };
    const Case cases[] = {
        {1, 9.9, "9.9", true},   {1, 9.9, "9.91", false},    {1, 9.9, "0.99", false},  {0, 0, "-1e300", true},
        {0, 0, "inf", false},    {0, 0, "-Infinity", false}, {0, 0, "nan", false},     {0, 0, "1e999", false},
        {0, 0, "-1e999", false}, {0, 100, "nan", false},     {0, 100, "1e-999", true},
    };
    // Every case runs under both languages, so texts written with '.' must parse under German too.
    for (int language : {int(InterfaceLanguage::English), int(InterfaceLanguage::German)}) {
        LanguageScope scope(language);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.text) + " language " + std::to_string(language));
            DoubleParamModel field(1010);
            field.SetRange(c.a, c.b);
            field.SetValue(QString::fromUtf8(c.text));
            EXPECT_EQ(fetched(field).has_value(), c.valid);
            // Only the invalid texts with an 'n' (inf, -Infinity, nan) are checked for their shown
            // text.
            if (!c.valid && QString::fromUtf8(c.text).contains('n')) {
                EXPECT_EQ(field.text(), c.text) << "a text that is no number stays as typed";
            }
        }
    }
}

// SetRange with reversed strings does not make the text field refuse anything; SetValue and Type
// both trim the blanks.
TEST(TextParamModelTest, TrimsAndIsAlwaysValid) {
    TextParamModel field(1009);
    field.SetRange(QStringLiteral("b"), QStringLiteral("a"));
    field.SetValue("  Port Authority  ");
    EXPECT_EQ(field.text(), "Port Authority");
    field.Type(" zzz ");
    EXPECT_EQ(fetched(field), "zzz");
    EXPECT_FALSE(field.invalid());
}

// Only the word Enable, in any letter case and with nothing around it, checks the box: "Enable "
// and "Enabled" leave it clear. GetValue answers the word, StateText "1" or "0".
TEST(CheckParamModelTest, ReadsAndTakesTheTwoWords) {
    struct Case {
        const char *text;
        bool checked;
        const char *word;
    };
    const Case cases[] = {
        {"ENABLE", true, "Enable"},    {"enable", true, "Enable"},    {"Enable ", false, "Disable"},
        {"Enabled", false, "Disable"}, {"Disable", false, "Disable"}, {"", false, "Disable"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        CheckParamModel box(1004);
        box.SetValue(QString::fromUtf8(c.text));
        EXPECT_EQ(box.checked(), c.checked);
        EXPECT_EQ(box.GetValue(), c.word);
        EXPECT_EQ(box.StateText(), c.checked ? "1" : "0");
    }
}

// SetRangeWithSpin sorts its ends, so (100, 0) gives the spin 0 to 100. A step first brings the
// typed value into range and then clamps: "-5" becomes 0 and steps to 1, "99999" stays at 100.
TEST(SpinParamModelTest, IntegerSpinsStepWithinTheRange) {
    struct Case {
        const char *text;
        int delta;
        const char *shown;
    };
    const Case cases[] = {
        {"7", 1, "8"}, {"7", -1, "6"}, {"100", 1, "100"}, {"0", -1, "0"}, {"99999", 1, "100"}, {"-5", 1, "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        IntParamModel field(1010);
        SpinParamModel spin(1014);
        field.SetRangeWithSpin(100, 0, &spin);
        EXPECT_EQ(spin.lower(), 0);
        EXPECT_EQ(spin.upper(), 100);
        field.Type(QString::fromUtf8(c.text));
        spin.Step(c.delta);
        EXPECT_EQ(field.text(), c.shown);
        // The spin's state text follows the field's text.
        EXPECT_EQ(spin.StateText(), c.shown);
    }
}

// The last argument, 10, scales the range for the spin: 1 to 9.9 becomes 10 to 99, one step per
// tenth. So "-99999" clamps to 10 and steps to 11, shown as "1.1", and "1" stepped down stays at
// 10, shown as "1.0" by the format.
TEST(SpinParamModelTest, DecimalSpinsStepByOneTenthWithinTheRange) {
    struct Case {
        int language;
        const char *text;
        int delta;
        const char *shown;
    };
    const Case cases[] = {
        {InterfaceLanguage::English, "5.0", 1, "5.1"},   {InterfaceLanguage::German, "5,0", -1, "4,9"},
        {InterfaceLanguage::English, "9.9", 1, "9.9"},   {InterfaceLanguage::English, "1", -1, "1.0"},
        {InterfaceLanguage::English, "99999", 1, "9.9"}, {InterfaceLanguage::English, "-99999", 1, "1.1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        LanguageScope scope(c.language);
        DoubleParamModel field(1010);
        SpinParamModel spin(1014);
        field.SetFormat("%0.1f");
        field.SetRangeWithSpin(1, 9.9, &spin, 10);
        EXPECT_EQ(spin.lower(), 10);
        EXPECT_EQ(spin.upper(), 99);
        field.Type(QString::fromUtf8(c.text));
        spin.Step(c.delta);
        EXPECT_EQ(field.text(), c.shown);
    }
}

// paramChanged is the one callback each control calls to tell the page; the test records every
// sender it is called with.
TEST(ParamControlModelTest, WhichChangesTellThePage) {
    std::vector<ParamControlModel *> senders;
    const auto listen = [&senders](ParamControlModel &control) {
        control.paramChanged = [&senders](ParamControlModel *sender) { senders.push_back(sender); };
    };
    IntParamModel field(1010);
    SpinParamModel spin(1014);
    ComboParamModel list(1012);
    CheckParamModel box(1004);
    for (ParamControlModel *control : std::initializer_list<ParamControlModel *>{&field, &spin, &list, &box})
        listen(*control);
    field.SetRangeWithSpin(0, 10, &spin);
    list.SetEntries({"Enable", "Disable"});
    list.SetCurrent(1);
    box.SetChecked(true);
    box.SetValue("Disable");
    EXPECT_TRUE(senders.empty()) << "setting a list, a box or a range says nothing";

    // SetValue, Type and the spin step, which moves the text from 4 to 5, each give one call with
    // a null sender; the list and the box give their own address.
    field.SetValue("3"); // an edit field tells every change of its text
    field.Type("4");
    spin.Step(1);
    list.Select(1); // the entry shown already
    list.Select(0);
    box.Click();
    // Select(1) gives no call because SetCurrent(1) already showed that entry; Select(0) and Click
    // each give one.
    EXPECT_EQ(senders, (std::vector<ParamControlModel *>{nullptr, nullptr, nullptr, &list, &box}));
    EXPECT_EQ(field.text(), "5");
    // SetValue("Disable") cleared the box that SetChecked had checked, so the click checks it
    // again.
    EXPECT_TRUE(box.checked());
}

// FindExact compares with letter case, FindPrefix without it. Because FindPrefix starts after
// entry 0, "ni" and "NIMH" both land on "nimh2" at 2, never on "NiMH".
TEST(ComboParamModelTest, FindsEntries) {
    ComboParamModel list(1012);
    list.SetEntries({"NiMH", "Alkaline", "nimh2"});
    EXPECT_EQ(list.FindExact("Alkaline"), 1);
    EXPECT_EQ(list.FindExact("alkaline"), -1);
    EXPECT_EQ(list.FindPrefix("ni"), 2) << "the search starts after entry 0";
    EXPECT_EQ(list.FindPrefix("NIMH"), 2);
    EXPECT_EQ(list.FindPrefix("Alk"), 1);
    EXPECT_EQ(list.FindPrefix("x"), -1);
    // An index past the entries leaves the list with no current entry, and its state text is then
    // empty.
    list.SetCurrent(5);
    EXPECT_EQ(list.current(), -1);
    EXPECT_EQ(list.StateText(), "");
}

} // namespace
