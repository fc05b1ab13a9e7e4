/*
 * Holds one settings page's controls and tracks whether the user changed them. Init runs Fill and
 * then clears both flags, so filling does not count as an edit. Each adopted control reports
 * changes through paramChanged, which sets the flags. Apply runs Store only when something
 * changed, then marks the page's file in changedSettingsFiles.
 */
#include "settings/settingspagemodel.h"

#include "settings/instrumentsettings.h"

namespace kr3950 {

SettingsPageModel::SettingsPageModel(SettingsPageContext context, int fileBit)
    : context_(context), fileBit_(fileBit) {}

SettingsPageModel::~SettingsPageModel() = default;

void SettingsPageModel::Init() {
    Fill();
    modified_ = false;
    sheetChanged_ = false;
}

PageApplyResult SettingsPageModel::Apply() {
    if (!modified_)
        return {};
    // An InvalidParameterError from Store returns failure with the offending control and leaves
    // both modified_ and changedSettingsFiles as they were.
    try {
        Store();
    } catch (const InvalidParameterError &error) {
        return {false, error.controlId};
    }
    context_.settings.changedSettingsFiles |= fileBit_;
    return {};
}

PageApplyResult SettingsPageModel::ApplyAsEdited() {
    modified_ = true;
    return Apply();
}

ParamControlModel *SettingsPageModel::ShowItem(QStringView path) {
    for (const auto &[id, item] : editedItems_) {
        if (item == path)
            return control(id);
    }
    return nullptr;
}

QString SettingsPageModel::ItemOf(int controlId) const {
    for (const auto &[id, item] : editedItems_) {
        if (id == controlId)
            return item;
    }
    return QString();
}

ParamControlModel *SettingsPageModel::control(int id) const {
    for (ParamControlModel *control : order_) {
        if (control->id() == id)
            return control;
    }
    return nullptr;
}

QString &SettingsPageModel::Item(QStringView path) {
    return context_.settings.item(fileBit_, path).value;
}

// owned_ keeps each control alive, and order_ keeps its pointer in adoption order for control()
// and the page's tab order. An empty item leaves the control out of editedItems_.
void SettingsPageModel::Adopt(std::unique_ptr<ParamControlModel> control, QStringView item) {
    control->paramChanged = [this](ParamControlModel *sender) { ParamChanged(sender); };
    if (!item.isEmpty())
        editedItems_.emplace_back(control->id(), item.toString());
    order_.push_back(control.get());
    owned_.push_back(std::move(control));
}

void SettingsPageModel::ParamChanged(ParamControlModel *sender) {
    modified_ = true;
    sheetChanged_ = true;
    OnParamChanged(sender);
    if (changed)
        changed();
}

} // namespace kr3950
