/*
 * Holds the thirteen settings pages in sheet order and picks from them the pages a sheet shows.
 * DeviceSetPageSet filters the table by the model's detector flags and by the technological mode.
 * BuiltDeviceSetPages narrows that list further to the entries that have a factory. Each entry's
 * factory makes the page model over the shared context, and its dialog number also gives its
 * caption. The pointers these functions answer point into a function-local static table, so they
 * stay valid for the rest of the program.
 */
#include "settings/settingspagetable.h"

#include "settings/generalpagemodel.h"
#include "settings/historypagemodel.h"
#include "settings/identifypagemodel.h"
#include "settings/measurepagemodel.h"
#include "settings/powerpagemodel.h"
#include "settings/settingsitemtable.h"
#include "settings/timeoutspagemodel.h"

#include "settings/autocalcsipagemodel.h"
#include "settings/csipagemodel.h"
#include "settings/dercoeffcsipagemodel.h"
#include "settings/gmpagemodel.h"
#include "settings/neutronpagemodel.h"
#include "settings/technocsipagemodel.h"
#include "settings/thresholdscsipagemodel.h"

#include "app/stringtable.h"

namespace kr3950 {

namespace {

// One instantiation per page type, so that each table row holds a plain function pointer of type
// PageModelFactory.
template <typename Page> std::unique_ptr<SettingsPageModel> create(SettingsPageContext context) {
    return std::make_unique<Page>(context);
}

// A requiredFlag of 0 takes every model, whatever detectorFlags holds.
constexpr int kAnyModel = 0;

} // namespace

const std::vector<SettingsPageInfo> &SettingsPageTable() {
    static const std::vector<SettingsPageInfo> table = {
        {"CDevSetGeneral", 323, kSettingsXmlBit, kAnyModel, false, create<GeneralPageModel>},
        {"CDevSetTimeouts", 324, kSettingsXmlBit, kAnyModel, false, create<TimeoutsPageModel>},
        {"CDevSetHistory", 325, kSettingsXmlBit, kAnyModel, false, create<HistoryPageModel>},
        {"CDevSetPower", 326, kSettingsXmlBit, kAnyModel, false, create<PowerPageModel>},
        {"CDevSetMeasure", 327, kSettingsXmlBit, kGammaXmlBit, false, create<MeasurePageModel>},
        {"CDevSetIdentify", 329, kSettingsXmlBit, kGammaXmlBit, false, create<IdentifyPageModel>},
        {"CDevSetCsI", 328, kGammaXmlBit, kGammaXmlBit, false, create<CsIPageModel>},
        {"CDevSetTechnoCsI", 342, kGammaXmlBit, kGammaXmlBit, true, create<TechnoCsIPageModel>},
        {"CDevSetThresholdsCsI", 343, kGammaXmlBit, kGammaXmlBit, true, create<ThresholdsCsIPageModel>},
        {"CDevSetDERCoeffCsI", 344, kGammaXmlBit, kGammaXmlBit, true, create<DERCoeffCsIPageModel>},
        {"CDevSetAutoCalCsI", 346, kGammaXmlBit, kGammaXmlBit, true, create<AutoCalCsIPageModel>},
        {"CDevSetGM", 347, kGmXmlBit, kGmXmlBit, true, create<GMPageModel>},
        {"CDevSetNeutron", 348, kNeutronXmlBit, kNeutronXmlBit, false, create<NeutronPageModel>},
    };
    return table;
}

std::vector<const SettingsPageInfo *> DeviceSetPageSet(int detectorFlags, bool technologicalMode) {
    std::vector<const SettingsPageInfo *> pages;
    for (const SettingsPageInfo &page : SettingsPageTable()) {
        // Example: the measure page requires kGammaXmlBit, so with detectorFlags holding only
        // kGmXmlBit the test gives 0 and the page is left out; a technological page is also left
        // out unless technologicalMode is set.
        const bool modelHasIt = page.requiredFlag == kAnyModel || (detectorFlags & page.requiredFlag) != 0;
        if (modelHasIt && (technologicalMode || !page.technological))
            pages.push_back(&page);
    }
    return pages;
}

std::vector<const SettingsPageInfo *> BuiltDeviceSetPages(int detectorFlags, bool technologicalMode) {
    std::vector<const SettingsPageInfo *> pages;
    for (const SettingsPageInfo *page : DeviceSetPageSet(detectorFlags, technologicalMode)) {
        // Keeps the order of DeviceSetPageSet; every row of the table above has a factory, so here
        // both lists come out the same.
        if (page->create != nullptr)
            pages.push_back(page);
    }
    return pages;
}

QString SettingsPageCaption(const SettingsPageInfo &page) {
    // The dialog number doubles as the string-table number of the caption.
    return Text(page.dialogId);
}

} // namespace kr3950
