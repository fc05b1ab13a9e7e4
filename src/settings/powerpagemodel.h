#pragma once

#include "settings/settingspagemodel.h"

namespace kr3950 {

class ComboParamModel;
class IntParamModel;
class ProgressParamModel;
class SpinParamModel;
class StaticTextModel;

// Power (CDevSetPower): the battery type, the display's brightness and (hidden) contrast, and the
// battery charge read with the settings.
class PowerPageModel : public SettingsPageModel {
public:
    explicit PowerPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    ComboParamModel *batteryType_ = nullptr;
    IntParamModel *brightness_ = nullptr;
    SpinParamModel *brightnessSpin_ = nullptr;
    IntParamModel *contrast_ = nullptr;
    SpinParamModel *contrastSpin_ = nullptr;
    ProgressParamModel *charge_ = nullptr;
    StaticTextModel *chargeText_ = nullptr;
};

} // namespace kr3950
