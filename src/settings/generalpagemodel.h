#pragma once

#include "settings/settingspagemodel.h"

#include <array>

namespace kr3950 {

class CheckParamModel;
class ComboParamModel;
class IntParamModel;
class SpinParamModel;
class TextParamModel;

// General (CDevSetGeneral): the instrument's identity and owner, volumes, interface language and
// the three ways an alarm is given, of which one always stays on.
class GeneralPageModel : public SettingsPageModel {
public:
    explicit GeneralPageModel(SettingsPageContext context);

    // Whether an owner text holds only what the instrument can show: ASCII letters and digits,
    // Cyrillic А to я (U+0410 to U+044F), blank, full stop, comma, hyphen and apostrophe.
    static bool IsAllowedOwner(const QString &owner);
    // The list entry of an InterfaceLanguage value (-1: none) and the value of an entry.
    static int LanguageEntry(const QString &value);
    static QString LanguageValue(int entry);

protected:
    void Fill() override;
    void Store() override;
    void OnParamChanged(ParamControlModel *sender) override;

private:
    TextParamModel *information_ = nullptr;
    TextParamModel *owner_ = nullptr;
    ComboParamModel *language_ = nullptr;
    IntParamModel *volume_ = nullptr;
    SpinParamModel *volumeSpin_ = nullptr;
    IntParamModel *effectsVolume_ = nullptr;
    SpinParamModel *effectsVolumeSpin_ = nullptr;
    std::array<CheckParamModel *, 3> alarms_{};
};

} // namespace kr3950
