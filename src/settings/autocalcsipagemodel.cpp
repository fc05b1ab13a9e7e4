/*
 * Builds the CsI autocalibration page: a check box for the AutoCalibration item and the three
 * number fields of kRows. Fill reads each control from its item and Store writes each back, both
 * in the same order.
 */
#include "settings/autocalcsipagemodel.h"

#include "settings/checkparammodel.h"
#include "settings/fieldparammodel.h"
#include "settings/settingsitemtable.h"

namespace kr3950 {

namespace {

constexpr int kEnableBox = 1004;
constexpr char16_t kAutoCalibration[] = u"DetectorParameters/AutoCalibration";

} // namespace

// After the check box, in page and store order.
const std::array<NumberFieldRow, 3> AutoCalCsIPageModel::kRows = {{
    {1010, u"DetectorParameters/AutoCalSigma", "%0.1f", 1, 9.9},
    {1011, u"DetectorParameters/AutoCalUp", nullptr, 0, 0},
    {1012, u"DetectorParameters/AutoCalDown", nullptr, 0, 0},
}};

AutoCalCsIPageModel::AutoCalCsIPageModel(SettingsPageContext context)
    : DetectorPageModel(context, kGammaXmlBit) {
    // The check box is added before the fields, and fields_[i] is kept in step with kRows[i] so
    // that Fill and Store can pair them by index.
    enable_ = &Add<CheckParamModel>(kEnableBox, kAutoCalibration);
    for (std::size_t i = 0; i < kRows.size(); ++i)
        fields_[i] = &AddNumberField(kRows[i]);
    SetFocusId(kEnableBox);
}

void AutoCalCsIPageModel::Fill() {
    enable_->SetValue(Item(kAutoCalibration));
    for (std::size_t i = 0; i < kRows.size(); ++i)
        FillFromItem(*fields_[i], kRows[i]);
}

void AutoCalCsIPageModel::Store() {
    // The item receives the check box's word (the Enable or Disable word), not a boolean.
    Item(kAutoCalibration) = enable_->GetValue();
    for (std::size_t i = 0; i < kRows.size(); ++i)
        StoreToItem(*fields_[i], kRows[i]);
}

} // namespace kr3950
