// The instrument settings sheet without windows: the page set, the page contract, OK and Apply
// over the pages, the Timeouts and History pages, and the steps after the sheet closed.

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/devicesetmodel.h"
#include "settings/intparammodel.h"
#include "settings/readinstrumentsettings.h"
#include "settings/settingssheetclose.h"
#include "settings/spinparammodel.h"
#include "settingstestinstrument.h"

#include "support/qtprinters.h"

using namespace kr3950;
using kr3950::test::SettingsTest;

namespace {

// Collects the class names in page order, so whole page lists compare as one QStringList.
QStringList classNames(const std::vector<const SettingsPageInfo *> &pages) {
    QStringList names;
    for (const SettingsPageInfo *page : pages)
        names << page->className;
    return names;
}

// The cases show that bit 4 adds the Neutron page in both modes, while bit 8 adds the GM page only
// in technological mode. Technological mode adds four CsI pages. For example, 15 in technological
// mode gives the 7 base pages, plus 4 CsI pages, plus GM and Neutron, which is 13.
TEST(DeviceSetPageSetTest, PagesFollowTheModelAndTheMode) {
    struct Case {
        int flags;
        int pages;
        int technoPages;
    };
    const Case cases[] = {{3, 7, 11}, {7, 8, 12}, {11, 7, 12}, {15, 8, 13}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(DeviceSetPageSet(c.flags, false).size(), std::size_t(c.pages));
        EXPECT_EQ(DeviceSetPageSet(c.flags, true).size(), std::size_t(c.technoPages));
    }
    EXPECT_EQ(classNames(DeviceSetPageSet(3, false)),
              (QStringList{"CDevSetGeneral", "CDevSetTimeouts", "CDevSetHistory", "CDevSetPower",
                           "CDevSetMeasure", "CDevSetIdentify", "CDevSetCsI"}));
    EXPECT_EQ(classNames(DeviceSetPageSet(15, true)).mid(6),
              (QStringList{"CDevSetCsI", "CDevSetTechnoCsI", "CDevSetThresholdsCsI", "CDevSetDERCoeffCsI",
                           "CDevSetAutoCalCsI", "CDevSetGM", "CDevSetNeutron"}));
    EXPECT_EQ(classNames(DeviceSetPageSet(11, false)).last(), "CDevSetCsI")
        << "GM only in technological mode";
    EXPECT_EQ(classNames(DeviceSetPageSet(7, false)).last(), "CDevSetNeutron");

    // Captions come out in the same order as the class names, joined with '|' for a single
    // comparison.
    QStringList captions;
    for (const SettingsPageInfo *page : DeviceSetPageSet(15, true))
        captions << SettingsPageCaption(*page);
    EXPECT_EQ(captions.join('|'), "General|Timeouts|History|Power|Measurement|Identify|Detector CsI|"
                                  "Detector CsI Techno|Detector CsI Thresholds|Detector CsI DER Coefficients|"
                                  "Detector CsI Autocalibration|Detector GM|Detector Neutron");
    // The sheet shows the pages the program has, in the same order.
    for (const SettingsPageInfo *page : BuiltDeviceSetPages(15, true))
        EXPECT_NE(page->create, nullptr);
    // Only the first six classes are compared for flags 3 outside technological mode.
    EXPECT_EQ(classNames(BuiltDeviceSetPages(3, false)).mid(0, 6),
              (QStringList{"CDevSetGeneral", "CDevSetTimeouts", "CDevSetHistory", "CDevSetPower",
                           "CDevSetMeasure", "CDevSetIdentify"}));
}

// A page of two integer fields over two GAMMA.XML items.
class FakePage : public SettingsPageModel {
public:
    // Both controls belong to a GAMMA.XML page. Their ids 1 and 2 are what Apply reports as
    // failedControlId.
    explicit FakePage(SettingsPageContext context) : SettingsPageModel(context, kGammaXmlBit) {
        first = &Add<IntParamModel>(1);
        second = &Add<IntParamModel>(2);
    }
    IntParamModel *first;
    IntParamModel *second;
    // Counts Fill calls, so the tests can see that Init filled the page once.
    int fills = 0;

protected:
    // The range is set before the value, so a typed value above 10 makes the control invalid on
    // Apply.
    void Fill() override {
        ++fills;
        first->SetRange(0, 10);
        first->SetValue(Item(u"DetectorParameters/Calibration/ENER1"));
        second->SetRange(0, 10);
        second->SetValue(Item(u"DetectorParameters/Calibration/ENER2"));
    }
    // The order matters. In the failing case ENER1 already holds "4" when control 2 fails, yet
    // changedSettingsFiles stays 0, so a file is marked changed only when the whole page stores.
    void Store() override {
        Item(u"DetectorParameters/Calibration/ENER1") = first->GetValue();
        Item(u"DetectorParameters/Calibration/ENER2") = second->GetValue();
    }
};

// The items are seeded before Init so that Fill reads "1" and "2" into the controls.
class PageContractTest : public testing::Test {
protected:
    PageContractTest() {
        settings.item(kGammaXmlBit, u"DetectorParameters/Calibration/ENER1").value = "1";
        settings.item(kGammaXmlBit, u"DetectorParameters/Calibration/ENER2").value = "2";
        page.Init();
    }
    QString item(const char16_t *path) const { return settings.item(kGammaXmlBit, path).value; }

    InstrumentSettings settings;
    AppConfig config;
    // This member is declared after settings and config, so both are constructed before the
    // context that refers to them.
    FakePage page{{settings, config}};
};

TEST_F(PageContractTest, FillingDoesNotCountAndAnUnchangedPageStoresNothing) {
    EXPECT_EQ(page.fills, 1);
    EXPECT_FALSE(page.modified());
    page.first->SetValue("99"); // not allowed, but an unchanged page reads no control
    page.Init();
    EXPECT_TRUE(page.Apply().ok);
    EXPECT_EQ(settings.changedSettingsFiles, 0);
    EXPECT_FALSE(page.first->invalid());
}

// Typing, unlike SetValue, marks the page modified and the sheet changed. Apply then stores "7"
// and sets exactly the GAMMA.XML bit.
TEST_F(PageContractTest, ChangedPageStoresInOrderAndKeepsItsFlag) {
    page.second->Type("7");
    EXPECT_TRUE(page.modified());
    EXPECT_TRUE(page.sheetChanged());
    EXPECT_TRUE(page.Apply().ok);
    EXPECT_EQ(item(u"DetectorParameters/Calibration/ENER2"), "7");
    EXPECT_EQ(settings.changedSettingsFiles, kGammaXmlBit);
    EXPECT_TRUE(page.modified()) << "the flag survives Apply";
}

// Control 1 failing leaves ENER1 at "1", while control 2 failing leaves ENER1 at "4". ENER2 keeps
// "2" in both cases, and the failing control is flagged invalid.
TEST_F(PageContractTest, StoreStopsAtTheFirstInvalidControl) {
    struct Case {
        const char *first;
        const char *second;
        int failed;
        const char *storedFirst;
    };
    const Case cases[] = {{"11", "3", 1, "1"}, {"4", "11", 2, "4"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.failed);
        // Resets the flag so that each case starts with no files marked changed. The controls,
        // however, keep what the previous case typed.
        settings.changedSettingsFiles = 0;
        page.first->Type(c.first);
        page.second->Type(c.second);
        const PageApplyResult result = page.Apply();
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.failedControlId, c.failed);
        EXPECT_EQ(item(u"DetectorParameters/Calibration/ENER1"), c.storedFirst);
        EXPECT_EQ(item(u"DetectorParameters/Calibration/ENER2"), "2");
        EXPECT_EQ(settings.changedSettingsFiles, 0);
        EXPECT_TRUE(static_cast<IntParamModel *>(page.control(c.failed))->invalid());
    }
}

// The fixture reads the instrument settings through the base fixture's config and library. It then
// clears the instrument log, so log checks see only what the sheet closing does, and builds a
// fresh sheet.
class SettingsPagesTest : public SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ASSERT_EQ(ReadInstrumentSettings(settings, *config, library), 0);
        instrument.ClearLog();
        sheet = std::make_unique<DeviceSetModel>(SettingsPageContext{settings, *config});
    }
    // A page's model exists only once it is shown, so the tests show every page they use. An
    // unknown class name makes the EXPECT fail.
    SettingsPageModel &show(const char *className) {
        const int index = sheet->IndexOf(QString::fromLatin1(className));
        EXPECT_GE(index, 0);
        return sheet->ShowPage(index);
    }
    QString item(const char16_t *path) const { return settings.item(kSettingsXmlBit, path).value; }
    // Each control reads as "id=state", in page order.
    static QStringList texts(const SettingsPageModel &page) {
        QStringList result;
        for (const ParamControlModel *control : page.controls())
            result << QString::number(control->id()) + "=" + control->StateText();
        return result;
    }

    InstrumentSettings settings;
    std::unique_ptr<DeviceSetModel> sheet;
};

// The twelve controls are six field/spin pairs: 1010/1014, 1011/1015, 1012/1016, 1013/1017,
// 1008/1018 and 1009/1019.
TEST_F(SettingsPagesTest, TimeoutsShowAndStoreTheSixFieldsInOrder) {
    SettingsPageModel &page = show("CDevSetTimeouts");
    EXPECT_EQ(page.focusId(), 1010);
    EXPECT_EQ(texts(page), (QStringList{"1010=20", "1014=20", "1011=10", "1015=10", "1012=30", "1016=30",
                                        "1013=2", "1017=2", "1008=10", "1018=10", "1009=60", "1019=60"}));
    static_cast<IntParamModel *>(page.control(1010))->Type("0");
    static_cast<IntParamModel *>(page.control(1011))->Type("0"); // 5 to 20
    static_cast<IntParamModel *>(page.control(1009))->Type("99");
    // Storing follows the field order, so 1010's "0" is stored before 1011 fails its range. 1009's
    // "99" is not reached, which is why ExtPower still reads 60.
    const SheetApplyResult result = sheet->ApplyAll();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.controlId, 1011);
    EXPECT_EQ(item(u"InstrumentParameters/MenuTimeout"), "0");
    EXPECT_EQ(item(u"InstrumentParameters/LabelTimeout"), "10");
    EXPECT_EQ(item(u"InstrumentParameters/Backlight/ExtPower"), "60");
    // A failed Apply leaves the Apply button enabled.
    EXPECT_TRUE(sheet->applyEnabled());

    static_cast<SpinParamModel *>(page.control(1015))->Step(1); // 0 is below 5: the spin starts at 5
    EXPECT_EQ(page.control(1011)->StateText(), "6");
    // Stepping 1017 moves 1013 from 2 to 3, which is stored as IdSkipTimeout.
    static_cast<SpinParamModel *>(page.control(1017))->Step(1);
    EXPECT_TRUE(sheet->ApplyAll().ok);
    EXPECT_FALSE(sheet->applyEnabled());
    EXPECT_EQ(item(u"InstrumentParameters/LabelTimeout"), "6");
    EXPECT_EQ(item(u"InstrumentParameters/IdSkipTimeout"), "3");
    EXPECT_EQ(item(u"InstrumentParameters/Backlight/ExtPower"), "99");
    // Only SETTINGS.XML is marked changed, because every page shown here is a SETTINGS.XML page.
    EXPECT_EQ(settings.changedSettingsFiles, kSettingsXmlBit);
}

TEST_F(SettingsPagesTest, HistoryListAndClockBox) {
    struct Case {
        const char *histLoop;
        int entry;        // shown
        int select;       // chosen by the user, -1: none
        const char *word; // stored
    };
    // From these cases, "Enable" and "Cyclic Enable" show entry 0, while "enable", "Disable" and
    // "" show entry 1. A user selection replaces the shown entry, and the stored word is the
    // entry's text.
    const Case cases[] = {
        {"Enable", 0, -1, "Enable"},  {"Cyclic Enable", 0, -1, "Enable"},
        {"enable", 1, -1, "Disable"}, {"Disable", 1, 0, "Enable"},
        {"", 1, -1, "Disable"},       {"Enable", 0, 1, "Disable"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.histLoop);
        settings.item(kSettingsXmlBit, u"InstrumentParameters/HistLoop").value = c.histLoop;
        config->syncInstrumentClock = true;
        // The sheet is rebuilt for each case, so the page is filled again from this case's
        // HistLoop and clock flag.
        sheet = std::make_unique<DeviceSetModel>(SettingsPageContext{settings, *config});
        SettingsPageModel &page = show("CDevSetHistory");
        EXPECT_EQ(page.focusId(), 0);
        auto *list = static_cast<ComboParamModel *>(page.control(1012));
        EXPECT_EQ(list->entries(), (QStringList{"Enable", "Disable"}));
        EXPECT_EQ(list->current(), c.entry);
        auto *box = static_cast<CheckParamModel *>(page.control(1004));
        EXPECT_TRUE(box->checked());
        if (c.select >= 0)
            list->Select(c.select);
        box->Click();
        EXPECT_EQ(config->syncInstrumentClock, true) << "the flag changes on Apply only";
        ASSERT_TRUE(sheet->ApplyAll().ok);
        EXPECT_EQ(item(u"InstrumentParameters/HistLoop"), c.word);
        EXPECT_EQ(item(u"InstrumentParameters/HistTimer"), "600");
        EXPECT_FALSE(config->syncInstrumentClock);
    }
}

TEST_F(SettingsPagesTest, OkAndApplyStoreOnlyShownPagesInSheetOrder) {
    EXPECT_EQ(settings.changedSettingsFiles, 0);
    SettingsPageModel &history = show("CDevSetHistory");
    // Control ids repeat across pages: 1010 here is a History page control, and typing 59 into it
    // makes Apply fail.
    static_cast<IntParamModel *>(history.control(1010))->Type("59");
    // The Timeouts page was never shown, so it has no model and ApplyAll leaves it alone.
    EXPECT_EQ(sheet->page(sheet->IndexOf(u"CDevSetTimeouts")), nullptr);
    SheetApplyResult result = sheet->ApplyAll();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.pageIndex, sheet->IndexOf(u"CDevSetHistory"));

    // The Timeouts page comes first in the sheet, so its failure is the one reported.
    SettingsPageModel &timeouts = show("CDevSetTimeouts");
    // This is a second invalid value, now on a page that stands before History in the sheet.
    static_cast<IntParamModel *>(timeouts.control(1013))->Type("11");
    result = sheet->ApplyAll();
    EXPECT_EQ(result.pageIndex, sheet->IndexOf(u"CDevSetTimeouts"));
    EXPECT_EQ(result.controlId, 1013);
}

TEST_F(SettingsPagesTest, ClosingWritesOnOkAndRereadsOtherwise) {
    SettingsPageModel &page = show("CDevSetTimeouts");
    static_cast<IntParamModel *>(page.control(1011))->Type("7");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    // Closing without OK rereads the settings, which drops the applied 7. The file stays as it was
    // and no instrument call is logged.
    EXPECT_TRUE(CloseInstrumentSettingsSheet(false, settings, *config, library));
    EXPECT_EQ(item(u"InstrumentParameters/LabelTimeout"), "10") << "Apply then Cancel keeps nothing";
    EXPECT_EQ(instrument.ReadFile("SETTINGS.XML"), DemoFile("SETTINGS.XML"));
    EXPECT_TRUE(instrument.LogLines().isEmpty());

    // Init fills the page again from the reread items, so 1011 shows 10 before 7 is typed again.
    page.Init();
    static_cast<IntParamModel *>(page.control(1011))->Type("7");
    ASSERT_TRUE(sheet->ApplyAll().ok);
    config->syncInstrumentClock = false;
    EXPECT_TRUE(CloseInstrumentSettingsSheet(true, settings, *config, library));
    EXPECT_TRUE(instrument.ReadFile("SETTINGS.XML").contains("<LabelTimeout>7</LabelTimeout>"));
    // Closing with OK writes SETTINGS.XML and logs these calls in this order, with clock sync
    // turned off just above.
    EXPECT_EQ(instrument.LogLines(),
              (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));

    instrument.ClearLog();
    // The control file denies write access, so closing with OK reports failure.
    instrument.SetControl("[instrument]\nwriteAccess=0\n");
    EXPECT_FALSE(CloseInstrumentSettingsSheet(true, settings, *config, library));
}

} // namespace
