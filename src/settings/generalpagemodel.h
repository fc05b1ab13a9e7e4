#pragma once

#include "settings/settingspagemodel.h"

#include <array>

namespace kr3950 {

class CheckParamModel;
class ComboParamModel;
class IntParamModel;
class OwnerParamModel;
class SpinParamModel;
class TextParamModel;

// General (CDevSetGeneral): the instrument's identity and owner, volumes, interface language and
// the three ways an alarm is given, of which one always stays on.
class GeneralPageModel : public SettingsPageModel {
public:
    explicit GeneralPageModel(SettingsPageContext context);

    // The list entry of an InterfaceLanguage value (-1: none) and the value of an entry.
    static int LanguageEntry(const QString &value);
    static QString LanguageValue(int entry);

protected:
    void Fill() override;
    void Store() override;
    void OnParamChanged(ParamControlModel *sender) override;

private:
    TextParamModel *information_ = nullptr;
    OwnerParamModel *owner_ = nullptr;
    ComboParamModel *language_ = nullptr;
    IntParamModel *volume_ = nullptr;
    SpinParamModel *volumeSpin_ = nullptr;
    IntParamModel *effectsVolume_ = nullptr;
    SpinParamModel *effectsVolumeSpin_ = nullptr;
    std::array<CheckParamModel *, 3> alarms_{};
};

} // namespace kr3950
