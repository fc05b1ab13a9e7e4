// The General, Power, Measurement and Identify pages without windows, over the demo instrument's
// settings: what they show, the rules they apply to changes, and what they store.

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/devicesetmodel.h"
#include "settings/doubleparammodel.h"
#include "settings/generalpagemodel.h"
#include "settings/intparammodel.h"
#include "settings/ownerparammodel.h"
#include "settings/readinstrumentsettings.h"
#include "settings/spinparammodel.h"
#include "settings/textparammodel.h"
#include "settings/thresholdunits.h"
#include "settingstestinstrument.h"

#include "app/interfacelanguage.h"
#include "support/languagescope.h"
#include "support/qtprinters.h"

using namespace kr3950;
using kr3950::test::LanguageScope;
using kr3950::test::SettingsTest;

namespace {

// Fixture for the page models. Before each test it reads the demo instrument's settings into
// settings. Each test then builds sheets over those items with show, drives controls by their ids,
// calls ApplyAll and checks the stored items through item. The config, library and program it uses
// come from SettingsTest.
class UserPagesTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // ReadInstrumentSettings answers 0 when it has read the files; any other answer stops the
        // test before a page is built.
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
    }
    // A new sheet after the items were set up, and its page of that class, shown.
    SettingsPageModel &show(const char *className) {
        // Each call replaces sheet, so a later ApplyAll works on this new sheet. Its controls
        // start from the items as they are now, including values a test has just written through
        // item.
        sheet = std::make_unique<DeviceSetModel>(SettingsPageContext{settings, *config});
        // IndexOf finds the page by its class name; a negative index means no page has it and
        // fails the expectation.
        const int index = sheet->IndexOf(QString::fromLatin1(className));
        EXPECT_GE(index, 0) << className;
        return sheet->ShowPage(index);
    }
    // A reference into the SETTINGS.XML items. Tests write through it to seed what a page reads,
    // and read through it after ApplyAll to see what the page stored. The same kSettingsXmlBit is
    // the bit changedSettingsFiles gets for that file.
    QString &item(const char16_t *path) { return settings.item(kSettingsXmlBit, path).value; }
    template <typename Control> Control *control(SettingsPageModel &page, int id) {
        // dynamic_cast gives nullptr when the control with that id is of another model type, so a
        // wrong type fails here rather than at its first use.
        auto *found = dynamic_cast<Control *>(page.control(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // One entry per control in the page's order: the id, "=", the state text, then " hidden" or "
    // disabled" where so, e.g. "1011=5 hidden". Comparing whole lists therefore checks the
    // controls' order as well.
    static QStringList states(const SettingsPageModel &page) {
        QStringList result;
        for (const ParamControlModel *c : page.controls())
            result << QString::number(c->id()) + "=" + c->StateText() + (c->visible() ? "" : " hidden") +
                          (c->enabled() ? "" : " disabled");
        return result;
    }
    // The materials file of the program folder.
    void writeMaterials(const QByteArray &content) const {
        // Opened WriteOnly, which in Qt empties an existing material.dat before the write; the
        // file closes when it leaves scope.
        QFile file(program.folder() + "/material.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void copyShippedMaterials() const {
        // The list from the source tree's resources, so the material tests see its 22 entries.
        QFile shipped(QStringLiteral(KR3950_SOURCE_DIR "/resources/material.dat"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        writeMaterials(shipped.readAll());
    }

    // The items the pages read and store into; show hands them to each new sheet together with the
    // config.
    InstrumentSettings settings;
    std::unique_ptr<DeviceSetModel> sheet;
};

// --- General ------------------------------------------------------------------------------------

TEST_F(UserPagesTest, GeneralShowsTheItemsAndOpensOnTheOwner) {
    SettingsPageModel &page = show("CDevSetGeneral");
    // Index 0 is the page the sheet opens on.
    EXPECT_EQ(sheet->pageInfo(0).className, std::string("CDevSetGeneral")) << "the sheet opens here";
    EXPECT_EQ(page.focusId(), 1009);
    // 1008 shows disabled here; the information test below finds it enabled only in technological
    // mode.
    EXPECT_EQ(states(page), (QStringList{"1008=KR3950GN S/N:100234 disabled",
                                         "1009=Port Authority, St. John's", "1012=English", "1013=7",
                                         "1016=7", "1017=3", "1018=3", "1010=1", "1004=0", "1005=1"}));
    // This order gives the entry numbers the language test uses, English 0 to Japanese 4.
    EXPECT_EQ(control<ComboParamModel>(page, 1012)->entries(),
              (QStringList{"English", "Russian", "German", "French", "Japanese"}));
    EXPECT_FALSE(page.modified());
}

// Spaces at both ends are trimmed before checking, so "  O'Neil 2, Д.-Ж.  " stores as "O'Neil 2,
// Д.-Ж.". The accepted cases use ASCII letters, Cyrillic, digits, space, apostrophe, comma, full
// stop and hyphen. Each rejected case brings one other character, or one letter past kMaxLength.
TEST_F(UserPagesTest, OwnerCharacters) {
    struct Case {
        QString typed;
        bool stored;
        QString owner; // the item afterwards
    };
    const Case cases[] = {
        {"  O'Neil 2, Д.-Ж.  ", true, "O'Neil 2, Д.-Ж."},
        {"Дозор я", true, "Дозор я"},
        {"", true, ""},
        {"A&B", false, "Port Authority, St. John's"},
        {"\u0401lka", false, "Port Authority, St. John's"}, // Ё lies outside А to я
        {"a_b", false, "Port Authority, St. John's"},
        {"a\tb", false, "Port Authority, St. John's"},
        {"caf\u00e9", false, "Port Authority, St. John's"}, // a letter, but not an ASCII one
        // The longest name the instrument takes, counted after trimming, and one letter more.
        {" " + QString(OwnerParamModel::kMaxLength, 'a') + " ", true,
         QString(OwnerParamModel::kMaxLength, 'a')},
        {QString(OwnerParamModel::kMaxLength + 1, 'a'), false, "Port Authority, St. John's"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // A fresh fixture and read for every case, so each starts from the shipped owner and
        // Volume 7 rather than from what the case before stored.
        SettingsTest::SetUp();
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        SettingsPageModel &page = show("CDevSetGeneral");
        control<TextParamModel>(page, 1009)->Type(c.typed);
        // Volume shows whether a rejected owner also stops controls after it; it stays 7 when the
        // owner is refused.
        control<IntParamModel>(page, 1013)->Type("2"); // stored after the owner
        // On rejection ok is false and controlId names the control that stopped the store, here
        // 1009; a full store gives controlId 0.
        const SheetApplyResult result = sheet->ApplyAll();
        EXPECT_EQ(result.ok, c.stored);
        EXPECT_EQ(result.controlId, c.stored ? 0 : 1009);
        EXPECT_EQ(item(u"InstrumentInformation/Owner"), c.owner);
        EXPECT_EQ(item(u"InstrumentParameters/Volume"), c.stored ? "2" : "7");
        // A store marks SETTINGS.XML as changed; a rejected one leaves changedSettingsFiles at 0.
        EXPECT_EQ(settings.changedSettingsFiles, c.stored ? kSettingsXmlBit : 0);
        EXPECT_EQ(control<TextParamModel>(page, 1009)->invalid(), !c.stored) << "marked for the user";
    }
}

// In technological mode the text after the first "S/N:", trimmed, becomes InstrumentID, e.g.
// "KR3950GN S/N: 123 " gives "123". The match is case-sensitive, and the model stays KR3950GN
// whatever precedes the mark. Outside that mode typing leaves the number as it was.
TEST_F(UserPagesTest, InformationFieldStoresTheNumberOnlyInTechnologicalMode) {
    struct Case {
        bool technological;
        QString typed;
        QString id;
    };
    const Case cases[] = {
        {true, "KR3950GN S/N: 123 ", "123"},
        {true, "S/N:77", "77"},
        {true, "KR3950GN S/N: 1 S/N: 2", "1 S/N: 2"}, // after the first only
        {true, "KR3950GN S/N:", ""},
        {true, "KR3950GN 123", "100234"}, // without "S/N:" the number stays
        {true, "KR3950GN s/n: 123", "100234"},
        {false, "KR3950GN S/N: 123", "100234"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Read again for each case so InstrumentID starts from the file's 100234.
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        // Set before show; the expectation right after it compares 1008's enabled state with this
        // flag.
        config->technologicalMode = c.technological ? 1 : 0;
        SettingsPageModel &page = show("CDevSetGeneral");
        EXPECT_EQ(page.control(1008)->enabled(), c.technological);
        control<TextParamModel>(page, 1008)->Type(c.typed);
        // The store succeeds in both modes; only the stored InstrumentID differs.
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"InstrumentInformation/InstrumentID"), c.id);
        EXPECT_EQ(item(u"InstrumentInformation/InstrumentModel"), "KR3950GN");
    }
}

// The shown entry is the first entry, in list order, whose name occurs in the value, with case
// counted. "Russian or English" gives English because English is checked first, and "english"
// matches nothing. With nothing shown, the page stores English unless another entry is chosen.
TEST_F(UserPagesTest, LanguageListFromAndToTheFile) {
    struct Case {
        const char *value;
        int entry;         // shown, -1: none
        int select;        // chosen afterwards, -1: none
        const char *saved; // stored after a change on the page
    };
    const Case cases[] = {
        {"English", 0, -1, "English"},         {"Russian", 1, -1, "Russian"},
        {"German", 2, -1, "German"},           {"French", 3, -1, "French"},
        {"Japanese", 4, -1, "Japanese"},       {"Russian or English", 0, -1, "English"},
        {"Language: French", 3, -1, "French"}, {"english", -1, -1, "English"},
        {"Klingon", -1, -1, "English"},        {"", -1, -1, "English"},
        {"Klingon", -1, 4, "Japanese"},        {"English", 0, 1, "Russian"},
        {"Japanese", 4, 0, "English"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        // The file is not read again here; each case sets the language item itself before a new
        // sheet is shown.
        item(u"InstrumentParameters/InterfaceLanguage") = c.value;
        SettingsPageModel &page = show("CDevSetGeneral");
        auto *list = control<ComboParamModel>(page, 1012);
        EXPECT_EQ(list->current(), c.entry);
        if (c.select >= 0)
            list->Select(c.select);
        // The effects volume changes so the page has something to store. The language item is
        // written back even where the list was untouched, e.g. "english" becomes "English".
        control<IntParamModel>(page, 1017)->Type("4");
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"InstrumentParameters/InterfaceLanguage"), c.saved);
    }
}

// Boxes 1010, 1004 and 1005 hold Sound, Vibro and Visual. A click that would clear the only
// checked box leaves it checked. For example, in the twice-clicked 1004 case the first click
// checks Vibro and the second is refused, giving "010". The file's "disable", "x" and "" all read
// as clear, and clear boxes store "Disable".
TEST_F(UserPagesTest, LastAlarmBoxCannotBeCleared) {
    struct Case {
        const char *name;
        std::array<const char *, 3> file; // Sound, Vibro, Visual
        std::vector<int> clicks;          // box ids; 1012: the language list changed
        const char *checked;              // Audio, Vibro, Visual afterwards
        std::array<const char *, 3> stored;
    };
    const Case cases[] = {
        {"the last box", {"Enable", "Disable", "Disable"}, {1010}, "100", {"Enable", "Disable", "Disable"}},
        {"one of two", {"Enable", "Disable", "Enable"}, {1010}, "001", {"Disable", "Disable", "Enable"}},
        {"one of two, then the other",
         {"Enable", "Disable", "Enable"},
         {1010, 1005},
         "001",
         {"Disable", "Disable", "Enable"}},
        {"a new one, then the old",
         {"Enable", "Disable", "Disable"},
         {1004, 1010},
         "010",
         {"Disable", "Enable", "Disable"}},
        // Only a box's own notification checks it again: the language list leaves all three clear.
        {"none in the file",
         {"Disable", "Disable", "Disable"},
         {1012},
         "000",
         {"Disable", "Disable", "Disable"}},
        {"none, then one on and off",
         {"disable", "x", ""},
         {1004, 1004},
         "010",
         {"Disable", "Enable", "Disable"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        item(u"InstrumentParameters/Alarm/Sound") = c.file[0];
        item(u"InstrumentParameters/Alarm/Vibro") = c.file[1];
        item(u"InstrumentParameters/Alarm/Visual") = c.file[2];
        item(u"InstrumentParameters/InterfaceLanguage") = "English";
        SettingsPageModel &page = show("CDevSetGeneral");
        for (int id : c.clicks) {
            if (id == 1012)
                control<ComboParamModel>(page, 1012)->Select(1);
            else
                control<CheckParamModel>(page, id)->Click();
        }
        QString checked;
        // A box's state text is "1" or "0", so the three join into strings like "100" in Sound,
        // Vibro, Visual order.
        for (int id : {1010, 1004, 1005})
            checked += page.control(id)->StateText();
        EXPECT_EQ(checked, c.checked);
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"InstrumentParameters/Alarm/Sound"), c.stored[0]);
        EXPECT_EQ(item(u"InstrumentParameters/Alarm/Vibro"), c.stored[1]);
        EXPECT_EQ(item(u"InstrumentParameters/Alarm/Visual"), c.stored[2]);
        // Only a case that touches the list stores Russian, its entry 1.
        const bool languageChanged = std::find(c.clicks.begin(), c.clicks.end(), 1012) != c.clicks.end();
        EXPECT_EQ(item(u"InstrumentParameters/InterfaceLanguage"), languageChanged ? "Russian" : "English");
    }
}

// The cases probe the ends. Volume 1013 accepts 1 and 9 and refuses 0; effects 1017 accepts 0 and
// 9 and refuses 10. A non-number fails at 1013 before effects is looked at.
TEST_F(UserPagesTest, GeneralVolumesAndTheirRanges) {
    struct Case {
        const char *volume;
        const char *effects;
        int failed;
    };
    const Case cases[] = {
        {"1", "0", 0}, {"9", "9", 0}, {"0", "5", 1013}, {"5", "10", 1017}, {"x", "1", 1013}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.volume) + " " + c.effects);
        SettingsPageModel &page = show("CDevSetGeneral");
        control<IntParamModel>(page, 1013)->Type(c.volume);
        control<IntParamModel>(page, 1017)->Type(c.effects);
        const SheetApplyResult result = sheet->ApplyAll();
        EXPECT_EQ(result.controlId, c.failed);
        // The items are checked only after a full store, since a failed one may have stored part
        // of the page.
        if (c.failed == 0) {
            EXPECT_EQ(item(u"InstrumentParameters/Volume"), c.volume);
            EXPECT_EQ(item(u"InstrumentParameters/EffectsVolume"), c.effects);
        }
    }
    // The spin controls carry their own ranges, checked on a new sheet after the cases.
    SettingsPageModel &page = show("CDevSetGeneral");
    auto *spin = control<SpinParamModel>(page, 1018);
    EXPECT_EQ(spin->lower(), 0);
    EXPECT_EQ(spin->upper(), 9);
    EXPECT_EQ(control<SpinParamModel>(page, 1016)->lower(), 1);
}

// --- Power --------------------------------------------------------------------------------------

TEST_F(UserPagesTest, BatteryTypeFromTheFirstMatchingEntry) {
    struct Case {
        const char *value;
        int entry;
        const char *stored; // after a change of the brightness
    };
    const Case cases[] = {
        {"NiMH", 1, "NiMH"},
        {"nimh", 1, "NiMH"},
        {"ALK", 0, "Alkaline"},
        {"NIMH-2", -1, "NIMH-2"}, // no entry begins with it: kept
        {"Li-Ion", -1, "Li-Ion"},
        // An empty text begins every entry; the list's search starts after the first.
        {"", 1, "NiMH"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        item(u"InstrumentParameters/BatteryType") = c.value;
        SettingsPageModel &page = show("CDevSetPower");
        EXPECT_EQ(page.focusId(), 1012);
        auto *list = control<ComboParamModel>(page, 1012);
        EXPECT_EQ(list->entries(), (QStringList{"Alkaline", "NiMH"}));
        EXPECT_EQ(list->current(), c.entry);
        // The brightness change gives ApplyAll something to store, so the battery item is written
        // back as the list left it.
        control<IntParamModel>(page, 1010)->Type("9");
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"InstrumentParameters/BatteryType"), c.stored);
        EXPECT_EQ(item(u"InstrumentParameters/Display/Brightness"), "9");
    }
    // Choosing an entry replaces any kept text with that entry's text.
    SettingsPageModel &page = show("CDevSetPower");
    control<ComboParamModel>(page, 1012)->Select(0);
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(item(u"InstrumentParameters/BatteryType"), "Alkaline");
}

TEST_F(UserPagesTest, PowerContrastIsHiddenButStoredAndTheChargeIsShown) {
    struct Case {
        int charge;
        const char *bar;
        const char *text;
    };
    // The charge bar 1016 is held to 0 to 100, while the text 1017 shows the raw charge with " %".
    // So 130 gives a full bar and "130 %", and -5 an empty bar and "-5 %".
    const Case cases[] = {{87, "87", "87 %"}, {0, "0", "0 %"}, {130, "100", "130 %"}, {-5, "0", "-5 %"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.charge);
        // The charge comes from the config and is set before show builds the page.
        config->batteryCharge = c.charge;
        SettingsPageModel &page = show("CDevSetPower");
        EXPECT_EQ(states(page),
                  (QStringList{"1012=NiMH", "1010=6", "1014=6", "1011=5 hidden", "1015=5 hidden",
                               QString("1016=") + c.bar, QString("1017=") + c.text}));
    }
    // Filled and stored like the others: a contrast out of range in the file stops the store.
    item(u"InstrumentParameters/Display/Contrast") = "12";
    SettingsPageModel &page = show("CDevSetPower");
    control<IntParamModel>(page, 1010)->Type("2");
    // A hidden contrast of 12 from the file, never touched on the page, still stops the store at
    // 1011.
    EXPECT_EQ(sheet->ApplyAll().controlId, 1011);
    // Spaces around the number are accepted and dropped when it is stored.
    item(u"InstrumentParameters/Display/Contrast") = " 4 ";
    SettingsPageModel &again = show("CDevSetPower");
    control<IntParamModel>(again, 1010)->Type("2");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(item(u"InstrumentParameters/Display/Contrast"), "4");
}

// --- Measurement --------------------------------------------------------------------------------

TEST_F(UserPagesTest, ThresholdUnitRules) {
    struct Case {
        bool sievert;
        int flags;
        const char *unit;
        const char *format;
        double top;
        const char *shown;  // of a stored 0.30
        const char *stored; // of the shown 0.05
    };
    const Case cases[] = {
        {true, 7, "mSv/h", "%0.5f", 0.1, "0.000300", "50.00"},
        {false, 7, "mR/h", "%0.3f", 10, "0.030000", "0.50"},
        {true, 11, "mSv/h", "%0.5f", 10000, "0.000300", "50.00"},
        {false, 15, "mR/h", "%0.3f", 1000000, "0.030000", "0.50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        const ThresholdUnits units(c.sievert, c.flags);
        EXPECT_EQ(units.unitWord(), c.unit);
        EXPECT_STREQ(units.format(), c.format);
        EXPECT_DOUBLE_EQ(units.top(), c.top);
        EXPECT_EQ(units.ShownText("0.30"), c.shown);
        EXPECT_EQ(units.StoredText("0.05"), c.stored);
        // Under German, ShownText writes a decimal comma and StoredText reads one, but its result
        // keeps the full stop.
        const LanguageScope german(InterfaceLanguage::German);
        EXPECT_EQ(units.ShownText("0.30"), QString(c.shown).replace('.', ','));
        EXPECT_EQ(units.StoredText("0,05"), c.stored) << "a full stop in the file";
    }
    // 0.004 × 1000 = 4, written "4.00"; in the next check 0.000005 × 1000 = 0.005, which becomes
    // "0.01".
    EXPECT_EQ(ThresholdUnits(true, 3).StoredText("0.004"), "4.00");
    EXPECT_EQ(ThresholdUnits(true, 3).StoredText("0.000005"), "0.01") << "two decimals, rounded";
    // A text that is no number stores as 0.
    EXPECT_EQ(ThresholdUnits(false, 3).StoredText("x"), "0.00");
}

TEST_F(UserPagesTest, MeasurementShowsTheThresholdsInTheProgramsUnit) {
    struct Case {
        const char *der; // the file's unit
        int flags;
        int language;
        QStringList shown;
        const char *tooLarge; // typed into 1010: out of range
        const char *largest;  // allowed
    };
    const Case cases[] = {
        {"µSv/h",
         7,
         0,
         {"1012=Sv/h", "1018=Lo Threshold, mSv/h", "1010=0.00030", "1019=Hi Threshold, mSv/h", "1011=0.00120",
          "1004=1"},
         "0.10001",
         "0.1"},
        {"R/h",
         7,
         0,
         {"1012=R/h", "1018=Lo Threshold, mR/h", "1010=0.030", "1019=Hi Threshold, mR/h", "1011=0.120",
          "1004=1"},
         "10.001",
         "10"},
        {"mkR/h",
         11,
         2,
         {"1012=R/h", "1018=Lo Threshold, mR/h", "1010=0,030", "1019=Hi Threshold, mR/h", "1011=0,120",
          "1004=1"},
         "1000000,5",
         "1000000"},
        {"Sv/h",
         15,
         0,
         {"1012=Sv/h", "1018=Lo Threshold, mSv/h", "1010=0.00030", "1019=Hi Threshold, mSv/h", "1011=0.00120",
          "1004=1"},
         "10000.1",
         "10000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.der);
        // The language holds for the whole case, so the case with language 2 shows and reads
        // decimal commas.
        const LanguageScope language(c.language);
        // A fresh fixture for each case, so the unit is replaced in the shipped file, which holds
        // "µSv/h".
        SettingsTest::SetUp();
        EditFile("SETTINGS.XML", [&](QByteArray &content) { content.replace("µSv/h", c.der); });
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        // Set after the read and before show; the largest value accepted differs with these flags
        // and the unit.
        config->detectorFlags = c.flags;
        SettingsPageModel &page = show("CDevSetMeasure");
        EXPECT_EQ(page.focusId(), 1012);
        EXPECT_EQ(states(page), c.shown);
        control<DoubleParamModel>(page, 1010)->Type(c.tooLarge);
        EXPECT_EQ(sheet->ApplyAll().controlId, 1010);
        control<DoubleParamModel>(page, 1010)->Type(c.largest);
        EXPECT_TRUE(sheet->ApplyAll().ok);
        control<DoubleParamModel>(page, 1010)->Type("-0.001");
        EXPECT_EQ(sheet->ApplyAll().controlId, 1010);
    }
}

// Choosing R/h changes config->sievertUnits at once and refills both thresholds from the stored
// items, dropping the typed 0.0009. The stored values themselves, 0.30 and 1.20, do not change.
TEST_F(UserPagesTest, UnitSwitchTakesEffectAtOnceAndStoresTheSameThresholds) {
    SettingsPageModel &page = show("CDevSetMeasure");
    EXPECT_TRUE(config->sievertUnits);
    auto *lo = control<DoubleParamModel>(page, 1010);
    lo->Type("0.0009"); // typed, not applied: the switch replaces it
    control<ComboParamModel>(page, 1012)->Select(1);
    EXPECT_FALSE(config->sievertUnits) << "program-wide before OK";
    EXPECT_EQ(states(page), (QStringList{"1012=R/h", "1018=Lo Threshold, mR/h", "1010=0.030",
                                         "1019=Hi Threshold, mR/h", "1011=0.120", "1004=1"}));
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(item(u"InstrumentParameters/Units/DER"), "R/h");
    EXPECT_EQ(item(u"InstrumentParameters/DERThresholds/DER1"), "0.30");
    EXPECT_EQ(item(u"InstrumentParameters/DERThresholds/DER2"), "1.20");
    EXPECT_EQ(item(u"InstrumentParameters/SearchMode"), "Enable");

    // Back to sieverts with a new value under the German decimal comma.
    const LanguageScope german(InterfaceLanguage::German);
    control<ComboParamModel>(page, 1012)->Select(0);
    EXPECT_TRUE(config->sievertUnits);
    // The stored 0.30 shown again in mSv/h, now with a comma.
    EXPECT_EQ(lo->text(), "0,00030");
    // 0,05 mSv/h stores as 0.05 × 1000 = 50.00.
    lo->Type("0,05");
    // Clearing the search box 1004 stores SearchMode as Disable.
    control<CheckParamModel>(page, 1004)->Click();
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(item(u"InstrumentParameters/Units/DER"), "Sv/h");
    EXPECT_EQ(item(u"InstrumentParameters/DERThresholds/DER1"), "50.00");
    EXPECT_EQ(item(u"InstrumentParameters/SearchMode"), "Disable");
}

// --- Identify -----------------------------------------------------------------------------------

TEST_F(UserPagesTest, IdentifyLibraryAndSensitivity) {
    struct Case {
        const char *library;
        int entry;
        const char *stored;
    };
    // Matched as on the battery list: the first entry beginning with the value, ignoring case.
    // "ANS" shows ansi and stores "ansi", an empty value shows test (entry 1), and a value no
    // entry begins with is kept.
    const Case cases[] = {
        {"ansi", 2, "ansi"}, {"ANS", 2, "ansi"},
        {"u", 0, "user"},    {"ansi2", -1, "ansi2"}, // kept, not emptied
        {"", 1, "test"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.library);
        item(u"IdentificationParameters/Library") = c.library;
        SettingsPageModel &page = show("CDevSetIdentify");
        EXPECT_EQ(page.focusId(), 1012);
        auto *list = control<ComboParamModel>(page, 1012);
        EXPECT_EQ(list->entries(), (QStringList{"user", "test", "ansi"}));
        EXPECT_EQ(list->current(), c.entry);
        // The thickness change gives the page something to store.
        control<IntParamModel>(page, 1009)->Type("3");
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"IdentificationParameters/Library"), c.stored);
        EXPECT_EQ(item(u"IdentificationParameters/MatrixThickness"), "3");
    }

    const LanguageScope german(InterfaceLanguage::German);
    SettingsPageModel &page = show("CDevSetIdentify");
    // Sensitivity shows one decimal, and spin 1014 holds ten times its value, 50 for 5.0. So
    // Step(1) gives 51, and the text reads 5,1.
    auto *sensitivity = control<DoubleParamModel>(page, 1010);
    EXPECT_EQ(sensitivity->text(), "5,0");
    auto *spin = control<SpinParamModel>(page, 1014);
    EXPECT_EQ(spin->lower(), 10);
    EXPECT_EQ(spin->upper(), 100);
    spin->Step(1);
    EXPECT_EQ(sensitivity->text(), "5,1");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    // Stored with a full stop whatever the shown language.
    EXPECT_EQ(item(u"IdentificationParameters/Sensitivity"), "5.1");
    sensitivity->Type("10,01");
    // 10,01 is above the largest sensitivity accepted and stops the store at 1010.
    EXPECT_EQ(sheet->ApplyAll().controlId, 1010);
    sensitivity->Type("7,46");
    control<IntParamModel>(page, 1008)->Type("1001");
    // 7,46 is rounded to one decimal and stored before 1008, which comes later on the page,
    // rejects 1001. A failed store can therefore leave earlier controls stored.
    EXPECT_EQ(sheet->ApplyAll().controlId, 1008);
    EXPECT_EQ(item(u"IdentificationParameters/Sensitivity"), "7.5");
}

TEST_F(UserPagesTest, IdentifyMaterialsChosenByTheirWord) {
    // The material lists are filled from material.dat in the program folder, so the file is put
    // there before any sheet is built.
    copyShippedMaterials();
    struct Case {
        int language;
        const char *absorber;
        int absorberEntry;
        const char *absorberShown;
        const char *matrix;
        int matrixEntry;
    };
    // Entries are found by their stored word with case counted. "Steel" is entry 5 in every
    // language and is shown in the config's language, while "steel" and "None" match nothing.
    // Unlike the prefix-matched lists, an empty value shows nothing.
    const Case cases[] = {
        {0, "Steel", 5, "Steel", "none", 0}, {1, "Steel", 5, "Сталь", "Lead", 3},
        {4, "Steel", 5, "鋼", "Rubber", 21}, {0, "steel", -1, "", "None", -1}, // letter case counts
        {0, "Unobtainium", -1, "", "", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.absorber);
        config->language = c.language;
        item(u"IdentificationParameters/AbsorberMaterial") = c.absorber;
        item(u"IdentificationParameters/MatrixMaterial") = c.matrix;
        SettingsPageModel &page = show("CDevSetIdentify");
        auto *absorber = control<ComboParamModel>(page, 1020);
        auto *matrix = control<ComboParamModel>(page, 1021);
        // Both lists use the same 22 entries from the shipped file.
        EXPECT_EQ(absorber->entries().size(), 22);
        EXPECT_EQ(absorber->entries(), matrix->entries());
        EXPECT_EQ(absorber->current(), c.absorberEntry);
        EXPECT_EQ(absorber->currentText(), c.absorberShown);
        EXPECT_EQ(matrix->current(), c.matrixEntry);
        // A change elsewhere on the page keeps materials the list does not hold.
        control<IntParamModel>(page, 1008)->Type("6");
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"IdentificationParameters/AbsorberMaterial"), c.absorber);
        EXPECT_EQ(item(u"IdentificationParameters/MatrixMaterial"), c.matrix);
    }
    // The chosen entry stores its word, whatever the language shows.
    config->language = 2;
    SettingsPageModel &page = show("CDevSetIdentify");
    auto *matrix = control<ComboParamModel>(page, 1021);
    EXPECT_EQ(matrix->entries().value(1), "Luft");
    matrix->Select(1);
    control<ComboParamModel>(page, 1020)->Select(0);
    ASSERT_TRUE(sheet->ApplyAll().ok);
    // Entry 1's stored word is Air, whatever name the list showed for it.
    EXPECT_EQ(item(u"IdentificationParameters/MatrixMaterial"), "Air");
    EXPECT_EQ(item(u"IdentificationParameters/AbsorberMaterial"), "none");
}

TEST_F(UserPagesTest, IdentifyWithoutMaterialsFileOffersNone) {
    // With no material.dat written by this test, only "none" is offered.
    SettingsPageModel &page = show("CDevSetIdentify");
    EXPECT_EQ(control<ComboParamModel>(page, 1020)->entries(), QStringList{"none"});
    EXPECT_EQ(control<ComboParamModel>(page, 1020)->current(), -1) << "Steel is not in the list";
    EXPECT_EQ(control<ComboParamModel>(page, 1021)->current(), 0);
    // 1020 shows an empty text because Steel has no entry, while the matrix's none does.
    EXPECT_EQ(states(page), (QStringList{"1012=ansi", "1010=5.0", "1014=50", "1008=5", "1015=5",
                                         "1020=", "1009=0", "1016=0", "1021=none"}));
}

} // namespace
