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
    try {
        Store();
    } catch (const InvalidParameterError &error) {
        return {false, error.controlId};
    }
    context_.settings.changedSettingsFiles |= fileBit_;
    return {};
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

void SettingsPageModel::Adopt(std::unique_ptr<ParamControlModel> control) {
    control->paramChanged = [this](ParamControlModel *sender) { ParamChanged(sender); };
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
