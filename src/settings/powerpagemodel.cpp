#include "settings/powerpagemodel.h"

#include "settings/comboparammodel.h"
#include "settings/intparammodel.h"
#include "settings/progressparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"
#include "settings/statictextmodel.h"
#include "settings/valuewords.h"

#include "app/appconfig.h"
#include "app/stringtable.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kFocusControl = 1012;
constexpr int kDisplayMinimum = 0;
constexpr int kDisplayMaximum = 9;
constexpr int kChargeMinimum = 0;
constexpr int kChargeMaximum = 100;
constexpr const char *kChargeFormat = "%d %%";

constexpr char16_t kBatteryType[] = u"InstrumentParameters/BatteryType";
constexpr char16_t kBrightness[] = u"InstrumentParameters/Display/Brightness";
constexpr char16_t kContrast[] = u"InstrumentParameters/Display/Contrast";

// The battery types in list order; the shown text and the stored word have the same number.
constexpr std::array<int, 2> kBatteryTypes = {kWordAlkaline, kWordNiMH};

} // namespace

PowerPageModel::PowerPageModel(SettingsPageContext context) : SettingsPageModel(context, kSettingsXmlBit) {
    batteryType_ = &Add<ComboParamModel>(1012, kBatteryType);
    brightness_ = &Add<IntParamModel>(1010, kBrightness);
    brightnessSpin_ = &Add<SpinParamModel>(1014);
    contrast_ = &Add<IntParamModel>(1011, kContrast);
    contrastSpin_ = &Add<SpinParamModel>(1015);
    charge_ = &Add<ProgressParamModel>(1016);
    chargeText_ = &Add<StaticTextModel>(1017);
    SetFocusId(kFocusControl);
}

// The list shows the types in the interface language; the search for the file's value runs over
// the words the instrument writes, which are the English texts.
void PowerPageModel::Fill() {
    QStringList shown;
    ComboParamModel words(0);
    QStringList english;
    for (int type : kBatteryTypes) {
        shown << Text(type);
        english << ValueWord(type);
    }
    words.SetEntries(english);
    batteryType_->SetEntries(shown);
    batteryType_->SetCurrent(words.FindPrefix(Item(kBatteryType)));
    brightness_->SetRangeWithSpin(kDisplayMinimum, kDisplayMaximum, brightnessSpin_);
    brightness_->SetValue(Item(kBrightness));
    // The instrument has no contrast setting the user may change; its value goes back unchanged
    // unless it is out of range.
    contrast_->SetRangeWithSpin(kDisplayMinimum, kDisplayMaximum, contrastSpin_);
    contrast_->SetValue(Item(kContrast));
    contrast_->SetVisible(false);
    contrastSpin_->SetVisible(false);
    charge_->SetRange(kChargeMinimum, kChargeMaximum);
    charge_->SetPosition(config().batteryCharge);
    chargeText_->SetText(QString::asprintf(kChargeFormat, config().batteryCharge));
}

// Without a chosen type the file keeps its value: an empty type would be one the instrument does
// not know.
void PowerPageModel::Store() {
    if (batteryType_->current() >= 0)
        Item(kBatteryType) = ValueWord(kBatteryTypes[std::size_t(batteryType_->current())]);
    Item(kBrightness) = brightness_->GetValue();
    Item(kContrast) = contrast_->GetValue();
}

} // namespace kr3950
