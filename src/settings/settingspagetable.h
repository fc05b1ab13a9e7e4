#pragma once

#include "settings/settingspagemodel.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace kr3950 {

using PageModelFactory = std::unique_ptr<SettingsPageModel> (*)(SettingsPageContext context);

// One page of the instrument settings sheet. The dialog number is also the number of the page's
// caption text. A page joins the sheet when the model has `requiredFlag` in detectorFlags (0: any
// model) and, for a technological page, when the program runs in technological mode.
struct SettingsPageInfo {
    const char *className;
    int dialogId;
    int fileBit;
    int requiredFlag;
    bool technological;
    PageModelFactory create; // nullptr for a page the program does not have yet
};

// The thirteen pages in the sheet's order.
const std::vector<SettingsPageInfo> &SettingsPageTable();

// The pages of the sheet for a model and a mode, in order, with the pages not built yet.
std::vector<const SettingsPageInfo *> DeviceSetPageSet(int detectorFlags, bool technologicalMode);
// The same without the pages the program does not have yet: the pages the sheet shows.
std::vector<const SettingsPageInfo *> BuiltDeviceSetPages(int detectorFlags, bool technologicalMode);

// The page's caption in the interface language.
QString SettingsPageCaption(const SettingsPageInfo &page);

} // namespace kr3950
