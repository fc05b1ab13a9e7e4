#pragma once

#include "settings/paramcontrolmodel.h"

#include <QStringView>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kr3950 {

class AppConfig;
class InstrumentSettings;

// What every page reaches: the document's settings model (with changedSettingsFiles) and the
// program's configuration record.
struct SettingsPageContext {
    InstrumentSettings &settings;
    AppConfig &config;
};

// The answer of a page's store step: ok, or the control whose value is not allowed.
struct PageApplyResult {
    bool ok = true;
    int failedControlId = 0;
};

// One page of a settings sheet without its widgets: its controls in page (tab) order and the page
// contract. Init fills the controls and clears the modified flag, so filling does not count; a
// "parameter changed" from any control sets it. Apply stores only when the flag is set, control by
// control in the page's order, and stops at the first value that is not allowed (what was stored
// before it stays, the page's file bit is not set); a complete store sets the file bit. The flag
// stays set after a successful Apply, so a later OK stores the page again.
//
// A page derives from this class, adds its controls in its constructor, and gives Fill, Store and,
// when it reacts to a change, OnParamChanged.
class SettingsPageModel {
public:
    SettingsPageModel(SettingsPageContext context, int fileBit);
    virtual ~SettingsPageModel();
    SettingsPageModel(const SettingsPageModel &) = delete;
    SettingsPageModel &operator=(const SettingsPageModel &) = delete;

    void Init();
    PageApplyResult Apply();

    bool modified() const { return modified_; }
    // The sheet's changed mark of the page (the Apply button): set with the modified flag, cleared
    // by Init and by a successful Apply of the whole sheet.
    bool sheetChanged() const { return sheetChanged_; }
    void ClearSheetChanged() { sheetChanged_ = false; }
    // Told whenever a control changed the page (the sheet enables Apply).
    std::function<void()> changed;

    int fileBit() const { return fileBit_; }
    // The control that gets the focus when the page is first shown; 0 for none.
    int focusId() const { return focusId_; }

    const std::vector<ParamControlModel *> &controls() const { return order_; }
    ParamControlModel *control(int id) const;

    // Brings the item of the page's file with this element path into the page's controls as the
    // user reaches it (a page of tables chooses the item's row in its list) and answers the control
    // that edits it; nullptr when no control of the page edits the item.
    virtual ParamControlModel *ShowItem(QStringView path);
    // The element path of the item that the control edits as the page stands; empty for none.
    virtual QString ItemOf(int controlId) const;
    // Apply as after an edit of the user, whether or not a control changed: how values that reach
    // the page's items from elsewhere meet the page's rules.
    PageApplyResult ApplyAsEdited();

protected:
    virtual void Fill() = 0;
    // Reads the controls and stores their values; a control's GetValue throws InvalidParameterError
    // for a value that is not allowed.
    virtual void Store() = 0;
    virtual void OnParamChanged(ParamControlModel *sender) { (void)sender; }

    // Adds a control at the end of the page's order; `item` is the element path of the item it
    // edits, if any.
    template <typename Control> Control &Add(int id, QStringView item = {}) {
        auto control = std::make_unique<Control>(id);
        Control &added = *control;
        Adopt(std::move(control), item);
        return added;
    }
    void SetFocusId(int id) { focusId_ = id; }

    // The value text of the item of this page's file with the given element path.
    QString &Item(QStringView path);
    InstrumentSettings &settings() const { return context_.settings; }
    AppConfig &config() const { return context_.config; }

private:
    void Adopt(std::unique_ptr<ParamControlModel> control, QStringView item);
    void ParamChanged(ParamControlModel *sender);

    SettingsPageContext context_;
    int fileBit_;
    int focusId_ = 0;
    bool modified_ = false;
    bool sheetChanged_ = false;
    std::vector<std::unique_ptr<ParamControlModel>> owned_;
    std::vector<ParamControlModel *> order_;
    std::vector<std::pair<int, QString>> editedItems_; // control id, element path
};

} // namespace kr3950
