// The detector pages without windows, on the demo instrument's settings files: what each page
// shows, the own tables of the CsI, Thresholds and DER Coefficients pages and their lists, and
// what each page stores.

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/csipagemodel.h"
#include "settings/devicesetmodel.h"
#include "settings/fieldparammodel.h"
#include "settings/instrumentsettings.h"
#include "settings/readinstrumentsettings.h"
#include "settings/valuelistpagemodel.h"
#include "settingstestinstrument.h"

#include "app/interfacelanguage.h"
#include "support/languagescope.h"
#include "support/qtprinters.h"

#include <functional>

using namespace kr3950;
using kr3950::test::LanguageScope;
using kr3950::test::SettingsTest;

namespace {

// The nineteen entries run from -24 to +48 in steps of 4, with a sign even on +0.
// FirstTemperaturePoint picks the nearest entry, clamped to the ends: 21 gives +20 (11), while 2,
// halfway between +0 and +4, gives +4 (7), and -22 gives -20 (1), so a tie goes to the warmer
// point.
TEST(CsIPageModelTest, TemperatureEntriesAndFirstPoint) {
    const QStringList entries = CsIPageModel::TemperatureEntries();
    ASSERT_EQ(entries.size(), 19);
    struct Entry {
        int index;
        const char *text;
    };
    for (const Entry &e : {Entry{0, "-24"}, Entry{1, "-20"}, Entry{5, "-4"}, Entry{6, "+0"}, Entry{7, "+4"},
                           Entry{11, "+20"}, Entry{18, "+48"}})
        EXPECT_EQ(entries[e.index], e.text) << e.index;

    struct Point {
        int celsius;
        int index;
    };
    const Point points[] = {{-40, 0}, {-26, 0}, {-25, 0}, {-22, 1}, {0, 6},   {1, 6},
                            {2, 7},   {20, 11}, {21, 11}, {46, 18}, {60, 18}, {-128, 0}};
    for (const Point &p : points)
        EXPECT_EQ(CsIPageModel::FirstTemperaturePoint(p.celsius), p.index) << p.celsius;
}

// Builds the settings sheet over the demo instrument's files; tests call Open themselves, once per
// case, then edit page controls and compare the settings with the copy that was read.
class DetectorPagesTest : public SettingsTest {
protected:
    using Prepare = std::function<void(InstrumentSettings &)>;

    // Reads the demo files as those of a model with both the neutron detector and the GM counter
    // in the mode, changes the items as `prepare` says, and builds the sheet.
    void Open(bool technological, const Prepare &prepare = {}) {
        // Open reruns SettingsTest::SetUp, so each call starts over, which the loops below rely
        // on.
        SettingsTest::SetUp();
        // With KR3950M in the model the GM page is in the sheet too; the command-line tests show
        // it missing otherwise.
        EditFile("SETTINGS.XML", [](QByteArray &c) {
            c.replace("<InstrumentModel>KR3950GN<", "<InstrumentModel>KR3950GN KR3950M<");
        });
        // Cleared first, so nothing from an earlier Open survives the read.
        settings = InstrumentSettings();
        // Set before reading, since the mode decides which pages and controls the sheet offers.
        config->technologicalMode = technological ? 1 : 0;
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        if (prepare)
            prepare(settings);
        // The copy is taken after prepare, so Changed reports only what the pages store, not
        // prepare's own edits.
        read = settings;
        // Pages hold their own edits, and settings changes only on ApplyAll; a new sheet shows the
        // settings again, which the tests use as Cancel.
        sheet = std::make_unique<DeviceSetModel>(SettingsPageContext{settings, *config});
    }
    SettingsPageModel &Show(const char *className) {
        const int index = sheet->IndexOf(QString::fromLatin1(className));
        EXPECT_GE(index, 0) << className;
        return sheet->ShowPage(index);
    }
    static FieldParamModel &Field(SettingsPageModel &page, int id) {
        return *static_cast<FieldParamModel *>(page.control(id));
    }
    static ComboParamModel &List(SettingsPageModel &page, int id) {
        return *static_cast<ComboParamModel *>(page.control(id));
    }
    QString &Item(int fileBit, QStringView path) { return settings.item(fileBit, path).value; }
    QString Gamma(QStringView path) { return Item(kGammaXmlBit, path); }
    // The items whose values differ from the ones read, as "name=value".
    QStringList Changed() const {
        // Walks all items in index order, so the expected lists follow that order; an item set
        // back to the value read does not count.
        QStringList changed;
        for (int i = 0; i < kSettingsItemCount; ++i) {
            if (settings.item(i).value != read.item(i).value)
                changed << SettingsItemName(i) + "=" + settings.item(i).value;
        }
        return changed;
    }
    static QStringList States(const SettingsPageModel &page) {
        QStringList states;
        // Every control in page order, hidden ones included, as id=StateText.
        for (const ParamControlModel *control : page.controls())
            states << QString::number(control->id()) + "=" + control->StateText();
        return states;
    }

    InstrumentSettings settings;
    InstrumentSettings read;
    std::unique_ptr<DeviceSetModel> sheet;
};

// Outside technological mode the serial 1008 is disabled and the temperature point is the one
// nearest the emulator's 21 degrees, +20. In the loop the temperature is set after Open but before
// Show, and the page follows it: -40 and 60 clamp to the end points, and 2 goes to +4.
TEST_F(DetectorPagesTest, CsIShowsTheDetectorThePointNearestTheTemperatureAndTheFirstSource) {
    Open(false);
    SettingsPageModel &page = Show("CDevSetCsI");
    EXPECT_EQ(page.focusId(), 1013);
    EXPECT_EQ(States(page),
              (QStringList{"1008=70412",  "1013=3.5",    "1015=35",    "1012=14.977",        "1014=59.54",
                           "1017=49.519", "1018=661.66", "1020=+20",   "1009=-3.58",         "1010=2.9185",
                           "1011=1.004",  "1016=0.980",  "1019=1.008", "1030=Am-241/Cs-137", "1027=15",
                           "1028=28",     "1033=59.54",  "1031=209",   "1032=244",           "1034=661.66",
                           "1029=0.250"}))
        << "the emulator's instrument is at 21 degrees";
    EXPECT_FALSE(page.control(1008)->enabled());
    EXPECT_EQ(List(page, 1030).entries(), (QStringList{"Am-241/Cs-137", "Co-60", "K-40/Tl-208"}));
    EXPECT_FALSE(page.modified());

    struct Case {
        int celsius;
        const char *entry;
        const char *coefficientA;
    };
    for (const Case &c : {Case{-40, "-24", "-4.11"}, Case{2, "+4", "-3.77"}, Case{60, "+48", "-3.24"}}) {
        Open(true);
        config->instrumentTemperature = c.celsius;
        SettingsPageModel &techno = Show("CDevSetCsI");
        EXPECT_TRUE(techno.control(1008)->enabled());
        EXPECT_EQ(techno.control(1020)->StateText(), c.entry);
        EXPECT_EQ(techno.control(1009)->StateText(), c.coefficientA);
    }
}

TEST_F(DetectorPagesTest, CsIListMovesKeepEditsUntilApplyCopiesTheTableBack) {
    // A comma in a table value becomes a full stop on Apply, except in a source's name.
    Open(false, [](InstrumentSettings &s) {
        // prepare puts a comma into a source name and into an untouched table value, to see which
        // of the two Apply changes.
        s.item(kGammaXmlBit, u"AutoCalTable/Source2/AutoCalSource").value = "Co-60, 2nd";
        s.item(kGammaXmlBit, u"CalibrationData/P3/K1").value = "0,836";
    });
    SettingsPageModel &page = Show("CDevSetCsI");
    ComboParamModel &temperature = List(page, 1020);
    Field(page, 1009).Type("1.25");
    // Switching the point shows that point's coefficient A; switching back shows the typed 1.25
    // again.
    temperature.Select(12); // +24
    EXPECT_EQ(page.control(1009)->StateText(), "-3.53");
    temperature.Select(11);
    EXPECT_EQ(page.control(1009)->StateText(), "1.25") << "the edit was kept";
    // Entry 1 is Source2 in the items, and 1028 holds its AutoCalMax1; the edit survives the
    // switch to entry 2 and is stored on Apply.
    List(page, 1030).Select(1);
    Field(page, 1028).Type("430");
    List(page, 1030).Select(2);
    EXPECT_EQ(page.control(1027)->StateText(), "467");
    EXPECT_TRUE(Changed().isEmpty()) << "nothing reaches the settings before Apply";

    // Cancel: a new sheet shows the values read.
    sheet = std::make_unique<DeviceSetModel>(SettingsPageContext{settings, *config});
    SettingsPageModel &again = Show("CDevSetCsI");
    EXPECT_EQ(again.control(1009)->StateText(), "-3.58");
    Field(again, 1009).Type("1.25");
    List(again, 1030).Select(1);
    Field(again, 1028).Type("430");
    // Apply copies the whole table back, so P3/K1 is stored as 0.836 although the page never
    // edited it, while the source name keeps its comma; only the GAMMA.XML bit is marked changed.
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Changed(),
              (QStringList{"GAMMA.XML:CalibrationData/P12/A=1.25", "GAMMA.XML:CalibrationData/P3/K1=0.836",
                           "GAMMA.XML:AutoCalTable/Source2/AutoCalMax1=430"}));
    EXPECT_EQ(settings.changedSettingsFiles, kGammaXmlBit);
    // All 119 table items must keep the path keys they were read with after the copy.
    int tableItems = 0;
    for (int i = 0; i < kSettingsItemCount; ++i) {
        const QString name = SettingsItemName(i);
        if (name.contains("CalibrationData/") || name.contains("AutoCalTable/")) {
            ++tableItems;
            EXPECT_EQ(settings.item(i).pathKey, read.item(i).pathKey) << name.toStdString();
            EXPECT_FALSE(settings.item(i).pathKey.isEmpty()) << name.toStdString();
        }
    }
    EXPECT_EQ(tableItems, 119);
    EXPECT_EQ(Gamma(u"AutoCalTable/Source2/AutoCalSource"), "Co-60, 2nd");
}

// Fields read their leading number and store it in their own form, 15.5x as 15.500 and abc as
// 0.00; the typed serial is stored only in technological mode.
TEST_F(DetectorPagesTest, CsIApplyStoresTheSingleFieldsAndSerialOnlyInTechnologicalMode) {
    for (const bool technological : {false, true}) {
        SCOPED_TRACE(technological);
        Open(technological);
        SettingsPageModel &page = Show("CDevSetCsI");
        Field(page, 1008).Type("123"); // the disabled field outside technological mode is not read
        Field(page, 1012).Type("15.5x");
        Field(page, 1018).Type("abc");
        ASSERT_TRUE(sheet->ApplyAll().ok);
        QStringList expected{"GAMMA.XML:DetectorParameters/Calibration/FWHM1=15.500",
                             "GAMMA.XML:DetectorParameters/Calibration/ENER2=0.00"};
        if (technological)
            expected.prepend("GAMMA.XML:DetectorParameters/Serial=123");
        EXPECT_EQ(Changed(), expected);
    }
}

TEST_F(DetectorPagesTest, AnEmptySourceNameIsAnEmptyEntryThatCanBeEdited) {
    Open(false, [](InstrumentSettings &s) {
        s.item(kGammaXmlBit, u"AutoCalTable/Source3/AutoCalSource").value = "";
    });
    SettingsPageModel &page = Show("CDevSetCsI");
    ComboParamModel &sources = List(page, 1030);
    // An empty source name is kept as an empty third entry that can still be selected and edited,
    // and Apply leaves the name empty.
    EXPECT_EQ(sources.entries(), (QStringList{"Am-241/Cs-137", "Co-60", ""}));
    sources.Select(2);
    EXPECT_EQ(sources.current(), 2);
    EXPECT_EQ(page.control(1031)->StateText(), "834");
    Field(page, 1031).Type("840");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Changed(), QStringList{"GAMMA.XML:AutoCalTable/Source3/AutoCalMin2=840"});
}

// A shown value that cannot go into the table refuses the list change: the list goes back, the
// field is marked, the page is told which field it is, and the table stays as it was.
TEST_F(DetectorPagesTest, ListChangeWithAnInvalidShownValueIsRefused) {
    struct Case {
        const char *page;
        int list;
        int field;
        const char *bad;
        int select;
        const char *good;
        const char16_t *item;
        const char *stored;
    };
    // Each case types a value the table cannot hold (a number too large, one beyond double range,
    // or one past the page's range), then a good value that is stored in the page's form.
    const Case cases[] = {
        {"CDevSetCsI", 1030, 1027, "123456789012", 1, "16", u"AutoCalTable/Source1/AutoCalMin1", "16"},
        {"CDevSetCsI", 1020, 1016, "1e999", 3, "0.9", u"CalibrationData/P12/K1", "0.900"},
        {"CDevSetThresholdsCsI", 1012, 1010, "100000", 1, "99999", u"DetectorParameters/Thresholds/T1",
         "99999"},
        {"CDevSetDERCoeffCsI", 1012, 1010, "999.5", 4, "999", u"DetectorParameters/DERCoefficients/C1",
         "999.0000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        Open(true);
        SettingsPageModel &page = Show(c.page);
        std::vector<int> refused;
        // The hook receives the refused field's id; it must fire once, for the bad value only.
        static_cast<DetectorPageModel &>(page).selectionRefused = [&refused](int id) {
            refused.push_back(id);
        };
        ComboParamModel &list = List(page, c.list);
        const int shown = list.current();
        FieldParamModel &field = Field(page, c.field);
        field.Type(c.bad);
        list.Select(c.select);
        EXPECT_EQ(list.current(), shown);
        EXPECT_TRUE(field.invalid());
        EXPECT_EQ(field.text(), c.bad);
        EXPECT_EQ(refused, std::vector<int>{c.field});
        // Apply meets the same value: nothing is stored.
        const SheetApplyResult result = sheet->ApplyAll();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.controlId, c.field);
        EXPECT_TRUE(Changed().isEmpty());

        // After a good value the same switch is taken and the hook stays silent.
        field.Type(c.good);
        list.Select(c.select);
        EXPECT_EQ(list.current(), c.select);
        EXPECT_FALSE(field.invalid());
        EXPECT_EQ(refused.size(), 1u);
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(Gamma(c.item), c.stored);
    }
}

// Thresholds lists T1 to T11 and shows T1's 8 first, and DER coefficients lists C1 to C12 with C1
// first; an edit on the thresholds page survives showing another page, and one ApplyAll stores
// both, C2 with seven decimals.
TEST_F(DetectorPagesTest, ThresholdsAndCoefficientsShowTheFirstEntryAndStoreTheirTables) {
    Open(true);
    SettingsPageModel &thresholds = Show("CDevSetThresholdsCsI");
    EXPECT_EQ(thresholds.focusId(), 1012);
    ComboParamModel &t = List(thresholds, 1012);
    EXPECT_EQ(t.entries().size(), 11);
    EXPECT_EQ(t.entries().first(), "T1");
    EXPECT_EQ(t.entries().last(), "T11");
    EXPECT_EQ(States(thresholds), (QStringList{"1012=T1", "1010=8"}));
    t.Select(10);
    EXPECT_EQ(thresholds.control(1010)->StateText(), "860");
    Field(thresholds, 1010).Type("99999");

    SettingsPageModel &coefficients = Show("CDevSetDERCoeffCsI");
    ComboParamModel &c = List(coefficients, 1012);
    EXPECT_EQ(c.entries().size(), 12);
    EXPECT_EQ(c.entries().last(), "C12");
    EXPECT_EQ(States(coefficients), (QStringList{"1012=C1", "1010=0.0000933"}));
    c.Select(1);
    Field(coefficients, 1010).Type("0.5");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Changed(), (QStringList{"GAMMA.XML:DetectorParameters/Thresholds/T11=99999",
                                      "GAMMA.XML:DetectorParameters/DERCoefficients/C2=0.5000000"}));
}

// With German selected, values show a decimal comma and either separator is read; each is stored
// with a full stop in its item's form, so 0,00012346 is rounded to 0.0001235 and 1,5 becomes 1.50.
TEST_F(DetectorPagesTest, GermanCommaIsStoredWithAFullStop) {
    const LanguageScope german(InterfaceLanguage::German);
    Open(true);
    SettingsPageModel &coefficients = Show("CDevSetDERCoeffCsI");
    EXPECT_EQ(coefficients.control(1010)->StateText(), "0,0000933");
    Field(coefficients, 1010).Type("0,00012346");
    SettingsPageModel &csi = Show("CDevSetCsI");
    Field(csi, 1009).Type("1,5");
    Field(csi, 1013).Type("4.2"); // either separator is read
    SettingsPageModel &techno = Show("CDevSetTechnoCsI");
    Field(techno, 1016).Type("0,25");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Changed(),
              (QStringList{"GAMMA.XML:DetectorParameters/Sigma=4.2", "GAMMA.XML:CalibrationData/P12/A=1.50",
                           "GAMMA.XML:DetectorParameters/FAPCoefficient=0.2500000",
                           "GAMMA.XML:DetectorParameters/DERCoefficients/C1=0.0001235"}));
}

// Each case opens afresh and types one field on the Techno page. The cases sit on range edges:
// 65525 passes and 65526 fails, FAP may be 1 but not 1.0000001, Shift accepts -999 while 1024
// rejects -999.01, and 12.3456789 is stored rounded to six decimals.
TEST_F(DetectorPagesTest, TechnoRangesAndForms) {
    struct Case {
        int field;
        const char *text;
        bool ok;
        const char16_t *item;
        const char *stored;
    };
    const Case cases[] = {
        {1018, "65525", true, u"DetectorParameters/ShutdownTimeout", "65525"},
        {1018, "65526", false, nullptr, nullptr},
        {1009, "1000", false, nullptr, nullptr},
        {1016, "1.0000001", false, nullptr, nullptr},
        {1016, "1", true, u"DetectorParameters/FAPCoefficient", "1.0000000"},
        {1021, "-999", true, u"DetectorParameters/Shift", "-999.00"},
        {1024, "-999.01", false, nullptr, nullptr},
        {1025, "999999", true, u"DetectorParameters/NegSpikeThres", "999999"},
        {1028, "2000", true, u"DetectorParameters/AutoCalMin1", "2000"},
        {1029, "12.3456789", true, u"DetectorParameters/AutoCalFWHMcoef", "12.345679"},
        {1031, "4000.004", false, nullptr, nullptr},
        {1031, "4000", true, u"DetectorParameters/AutoCalEner2", "4000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Open(true);
        SettingsPageModel &page = Show("CDevSetTechnoCsI");
        EXPECT_EQ(page.focusId(), 1009);
        Field(page, c.field).Type(c.text);
        const SheetApplyResult result = sheet->ApplyAll();
        EXPECT_EQ(result.ok, c.ok);
        if (c.ok) {
            // Every other value goes back as it was read: the demo is in the page's forms.
            EXPECT_EQ(Changed(), QStringList{"GAMMA.XML:" + QString::fromUtf16(c.item) + "=" + c.stored});
        } else {
            EXPECT_EQ(result.controlId, c.field);
        }
    }
}

// The autocalibration box starts checked, and a click stores Disable. Sigma 10 is refused, yet the
// box before it is already stored, so fields are stored in page order up to the failing one. Then
// 9,9 is read with its comma, -70000 passes, and none is stored as 0.
TEST_F(DetectorPagesTest, AutocalibrationBoxSigmaAndLimits) {
    Open(true);
    SettingsPageModel &page = Show("CDevSetAutoCalCsI");
    EXPECT_EQ(page.focusId(), 1004);
    EXPECT_EQ(States(page), (QStringList{"1004=1", "1010=3.0", "1011=12", "1012=8"}));
    static_cast<CheckParamModel *>(page.control(1004))->Click();
    Field(page, 1010).Type("10");
    EXPECT_EQ(sheet->ApplyAll().controlId, 1010);
    EXPECT_EQ(Changed(), QStringList{"GAMMA.XML:DetectorParameters/AutoCalibration=Disable"})
        << "stored before the failing field";
    Field(page, 1010).Type("9,9");
    Field(page, 1011).Type("-70000");
    Field(page, 1012).Type("none");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Changed(), (QStringList{"GAMMA.XML:DetectorParameters/AutoCalibration=Disable",
                                      "GAMMA.XML:DetectorParameters/AutoCalSigma=9.9",
                                      "GAMMA.XML:DetectorParameters/AutoCalUp=-70000",
                                      "GAMMA.XML:DetectorParameters/AutoCalDown=0"}));
}

TEST_F(DetectorPagesTest, GmDataSourceFollowsTheLeadingNumber) {
    struct Case {
        const char *value;
        int entry;  // shown
        int select; // chosen by the user, -1: none
        const char *stored;
    };
    // The shown entry comes from the value's leading number, after leading spaces. Outside 0 to 2
    // no entry is shown and the value is stored unchanged unless one is chosen, and text with no
    // number shows and stores 0.
    const Case cases[] = {
        {"0", 0, -1, "0"},    {"1abc", 1, -1, "1"},
        {" 2", 2, -1, "2"},   {"5", -1, -1, "5"},
        {"-1", -1, -1, "-1"}, {"x", 0, -1, "0"},
        {"5", -1, 1, "1"},    {"99999999999", -1, -1, "99999999999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        Open(true, [&c](InstrumentSettings &s) {
            s.item(kGmXmlBit, u"DetectorParameters/datasource").value = c.value;
        });
        SettingsPageModel &page = Show("CDevSetGM");
        EXPECT_EQ(page.focusId(), 1013);
        ComboParamModel &list = List(page, 1017);
        EXPECT_EQ(list.entries(), (QStringList{"Gamma+GM", "Gamma", "GM"}));
        EXPECT_EQ(list.current(), c.entry);
        if (c.select >= 0)
            list.Select(c.select);
        Field(page, 1011).Type("430");
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(Item(kGmXmlBit, u"DetectorParameters/datasource"), c.stored);
        EXPECT_EQ(Item(kGmXmlBit, u"DetectorParameters/HV"), "430");
    }
}

// Outside technological mode the serial is disabled and the five techno fields are hidden with
// empty text; Apply still stores 0 for HiLevel, but BuildWriteMaps without technological mode
// writes Sigma alone.
TEST_F(DetectorPagesTest, NeutronOutsideTechnologicalModeShowsSerialAndSigmaOnly) {
    Open(false);
    SettingsPageModel &page = Show("CDevSetNeutron");
    EXPECT_EQ(page.focusId(), 1039);
    EXPECT_EQ(States(page), (QStringList{"1038=31187", "1039=4.0", "1040=40",
                                         "1033=", "1034=", "1035=", "1036=", "1037="}));
    EXPECT_FALSE(page.control(1038)->enabled());
    for (int id : {1033, 1034, 1035, 1036, 1037})
        EXPECT_FALSE(page.control(id)->visible()) << id;
    EXPECT_TRUE(page.control(1039)->visible());
    Field(page, 1039).Type("4.5");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Item(kNeutronXmlBit, u"DetectorParameters/Sigma"), "4.5");
    EXPECT_EQ(Item(kNeutronXmlBit, u"DetectorParameters/Serial"), "31187");
    EXPECT_EQ(Item(kNeutronXmlBit, u"DetectorParameters/HiLevel"), "0");
    BuildWriteMaps(settings, false);
    ASSERT_EQ(settings.neutronWriteMap.size(), 1u) << "the hidden fields' 0s are not written";
    EXPECT_EQ(settings.neutronWriteMap.begin()->second, "4.5");
}

TEST_F(DetectorPagesTest, NeutronInTechnologicalModeStoresEveryField) {
    Open(true);
    SettingsPageModel &page = Show("CDevSetNeutron");
    EXPECT_EQ(States(page), (QStringList{"1038=31187", "1039=4.0", "1040=40", "1033=600", "1034=820",
                                         "1035=140", "1036=950", "1037=30"}));
    EXPECT_TRUE(page.control(1038)->enabled());
    Field(page, 1038).Type("31188");
    Field(page, 1037).Type("31");
    Field(page, 1039).Type("0.9");
    // Sigma 0.9 is refused, and because Sigma is stored before the others every item stays as
    // read; 1 is then stored as 1.0, and only the NEUTRON.XML bit is set.
    EXPECT_EQ(sheet->ApplyAll().controlId, 1039);
    EXPECT_TRUE(Changed().isEmpty()) << "Sigma is stored first";
    Field(page, 1039).Type("1");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    EXPECT_EQ(Changed(), (QStringList{"NEUTRON.XML:DetectorParameters/Sigma=1.0",
                                      "NEUTRON.XML:DetectorParameters/Serial=31188",
                                      "NEUTRON.XML:DetectorParameters/LoLevel=31"}));
    EXPECT_EQ(settings.changedSettingsFiles, kNeutronXmlBit);
}

} // namespace
