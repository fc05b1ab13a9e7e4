/*
 * Holds the sheet's page list, chosen from the detector flags and the technological mode, and
 * creates each page model when it is first shown. Apply goes through the created models in sheet
 * order and stops at the first failure. Only after every created model stores are their
 * sheet-changed marks cleared.
 */
#include "settings/devicesetmodel.h"

#include "settings/instrumentsettings.h"

#include "app/appconfig.h"

namespace kr3950 {

DeviceSetModel::DeviceSetModel(SettingsPageContext context) : context_(context) {
    context_.settings.changedSettingsFiles = 0;
    for (const SettingsPageInfo *info :
         BuiltDeviceSetPages(context_.config.detectorFlags, context_.config.technologicalMode != 0))
        pages_.push_back({info, nullptr});
}

DeviceSetModel::~DeviceSetModel() = default;

int DeviceSetModel::IndexOf(QStringView className) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (className == QLatin1String(pages_[i].info->className))
            return int(i);
    }
    return -1;
}

SettingsPageModel &DeviceSetModel::ShowPage(int index) {
    Page &page = pages_.at(index);
    if (!page.model) {
        page.model = page.info->create(context_);
        // Init runs before the changed hook is set, so filling the page is not forwarded to the
        // sheet.
        page.model->Init();
        page.model->changed = [this] {
            if (changed)
                changed();
        };
    }
    return *page.model;
}

SheetApplyResult DeviceSetModel::ApplyAll() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (!pages_[i].model)
            continue;
        const PageApplyResult result = pages_[i].model->Apply();
        if (!result.ok)
            return {false, int(i), result.failedControlId};
    }
    for (Page &page : pages_) {
        if (page.model)
            page.model->ClearSheetChanged();
    }
    return {};
}

bool DeviceSetModel::applyEnabled() const {
    for (const Page &page : pages_) {
        if (page.model && page.model->sheetChanged())
            return true;
    }
    return false;
}

} // namespace kr3950
