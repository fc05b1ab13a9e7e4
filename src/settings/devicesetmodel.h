#pragma once

#include "settings/settingspagetable.h"

#include <functional>
#include <memory>
#include <vector>

namespace kr3950 {

// The answer of OK or Apply: ok, or the page (its index in the sheet) and the control that hold a
// value that is not allowed.
struct SheetApplyResult {
    bool ok = true;
    int pageIndex = -1;
    int controlId = 0;
};

// The instrument settings sheet without its window: the pages of the connected model and mode,
// each created and filled when it is first shown, and the storing of OK and Apply. Building it
// starts a new collection of changed file bits.
class DeviceSetModel {
public:
    explicit DeviceSetModel(SettingsPageContext context);
    ~DeviceSetModel();

    int pageCount() const { return int(pages_.size()); }
    const SettingsPageInfo &pageInfo(int index) const { return *pages_.at(index).info; }
    // The index of the page of that class, or -1 when the sheet does not have it.
    int IndexOf(QStringView className) const;

    // The page, created and filled on its first showing.
    SettingsPageModel &ShowPage(int index);
    // The page when it was shown, else nullptr.
    SettingsPageModel *page(int index) const { return pages_.at(index).model.get(); }

    // OK and Apply: every page shown so far stores, in sheet order, up to the first failure. A
    // complete store clears the pages' changed marks.
    SheetApplyResult ApplyAll();
    // Whether some page changed since it was filled or since the last successful Apply.
    bool applyEnabled() const;
    // Told when a control of any page changed.
    std::function<void()> changed;

private:
    struct Page {
        const SettingsPageInfo *info;
        std::unique_ptr<SettingsPageModel> model;
    };

    SettingsPageContext context_;
    std::vector<Page> pages_;
};

} // namespace kr3950
