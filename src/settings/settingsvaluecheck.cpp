/*
 * Checks proposed item values by running each one through a throwaway settings sheet. For each
 * value, refusedBy copies the settings and the config record, writes all the new values into the
 * copy, builds a DeviceSetModel over it and walks the pages of the item's file. On each page,
 * checkOnPage brings the item into view and stores as after an edit. The first page that edits the
 * item decides, and afterwards the stored text must equal the proposed text exactly.
 */
#include "settings/settingsvaluecheck.h"

#include "settings/comboparammodel.h"
#include "settings/devicesetmodel.h"
#include "settings/instrumentsettings.h"
#include "settings/settingsitemtable.h"

#include "app/appconfig.h"

namespace kr3950 {

namespace {

// NotEdited means no control of the page edits the item, so the next page of the same file is
// tried.
enum class PageAnswer { NotEdited, Taken, Refused };

struct PageCheck {
    PageAnswer answer = PageAnswer::NotEdited;
    // Stays -1 unless an item was refused.
    int refusedItem = -1;
};

// The page brought to the item: a list without an entry for the value refuses it; a store that
// fails refuses the value of the control it failed at.
PageCheck checkOnPage(SettingsPageModel &page, int fileBit, int item) {
    const SettingsItemInfo &info = SettingsItemTable().at(std::size_t(item));
    const ParamControlModel *control = page.ShowItem(info.path);
    if (control == nullptr)
        return {};
    // After ShowItem, a list with no current entry found no entry for the value.
    if (control->kind() == ParamControlModel::Kind::List &&
        static_cast<const ComboParamModel *>(control)->current() < 0)
        return {PageAnswer::Refused, item};
    const PageApplyResult stored = page.ApplyAsEdited();
    if (!stored.ok) {
        const std::optional<int> failed = FindSettingsItem(fileBit, page.ItemOf(stored.failedControlId));
        // If the failing control's item cannot be found in this file, the item being checked is
        // blamed instead.
        return {PageAnswer::Refused, failed.value_or(item)};
    }
    return {PageAnswer::Taken, -1};
}

// One value on a new sheet over copies of the settings and the record.
std::optional<int> refusedBy(const InstrumentSettings &settings, const AppConfig &config,
                             const SettingsValues &values, int item, const QString &value) {
    // The copies keep the caller's settings and config unchanged; every new value goes in, not
    // only the checked one, so the page judges them together.
    InstrumentSettings copy = settings;
    for (const auto &[index, text] : values)
        copy.item(index).value = text;
    AppConfig record = config;
    DeviceSetModel sheet({copy, record});
    const int fileBit = SettingsItemTable().at(std::size_t(item)).fileBit;
    for (int index = 0; index < sheet.pageCount(); ++index) {
        if (sheet.pageInfo(index).fileBit != fileBit)
            continue;
        const PageCheck check = checkOnPage(sheet.ShowPage(index), fileBit, item);
        if (check.answer == PageAnswer::Refused)
            return check.refusedItem;
        if (check.answer == PageAnswer::Taken)
            return copy.item(item).value == value ? std::nullopt : std::optional<int>(item);
    }
    // No page of the file edits the item, so it is not checked and counts as taken.
    return std::nullopt;
}

} // namespace

std::optional<int> FindRefusedSettingsValue(const InstrumentSettings &settings, const AppConfig &config,
                                            const SettingsValues &values) {
    // Each value is checked on a fresh sheet; the order of values decides which refusal is
    // answered.
    for (const auto &[item, value] : values) {
        if (const std::optional<int> refused = refusedBy(settings, config, values, item, value))
            return refused;
    }
    return std::nullopt;
}

} // namespace kr3950
