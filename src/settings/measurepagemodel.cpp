/*
 * Moves the measurement settings between the settings file's items and the page's controls. Fill
 * sets the unit list and shows the thresholds, OnParamChanged switches the program's unit when the
 * chosen unit differs, and Store writes the unit word, the thresholds and the search mode.
 * Threshold texts pass between the stored form and the shown unit through a ThresholdUnits built
 * from the configuration at that moment, so Store converts with the unit the fields were last
 * shown in.
 */
#include "settings/measurepagemodel.h"

#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/doubleparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/statictextmodel.h"
#include "settings/thresholdunits.h"
#include "settings/valuewords.h"

#include "app/appconfig.h"
#include "app/stringtable.h"

namespace kr3950 {

namespace {

constexpr int kFocusControl = 1012;
constexpr int kSievertText = 117;  // "Sv/h"
constexpr int kRoentgenText = 114; // "R/h"
constexpr int kLoThresholdText = 155;
constexpr int kHiThresholdText = 156;
// Positions in the unit list, in the order Fill sets its entries.
constexpr int kSievertEntry = 0;
constexpr int kRoentgenEntry = 1;

constexpr char16_t kDoseRateUnit[] = u"InstrumentParameters/Units/DER";
constexpr char16_t kLoThreshold[] = u"InstrumentParameters/DERThresholds/DER1";
constexpr char16_t kHiThreshold[] = u"InstrumentParameters/DERThresholds/DER2";
constexpr char16_t kSearchMode[] = u"InstrumentParameters/SearchMode";

} // namespace

MeasurePageModel::MeasurePageModel(SettingsPageContext context)
    : SettingsPageModel(context, kSettingsXmlBit) {
    units_ = &Add<ComboParamModel>(1012, kDoseRateUnit);
    loLabel_ = &Add<StaticTextModel>(1018);
    lo_ = &Add<DoubleParamModel>(1010, kLoThreshold);
    hiLabel_ = &Add<StaticTextModel>(1019);
    hi_ = &Add<DoubleParamModel>(1011, kHiThreshold);
    searchMode_ = &Add<CheckParamModel>(1004, kSearchMode);
    SetFocusId(kFocusControl);
}

void MeasurePageModel::Fill() {
    units_->SetEntries({Text(kSievertText), Text(kRoentgenText)});
    // Any stored unit text that does not contain the sievert word selects the roentgen entry.
    units_->SetCurrent(Item(kDoseRateUnit).contains(ValueWord(kWordSievert)) ? kSievertEntry
                                                                             : kRoentgenEntry);
    ShowThresholds();
    searchMode_->SetValue(Item(kSearchMode));
}

// Labels, formats, ranges and values in the program's current unit, from the stored thresholds.
void MeasurePageModel::ShowThresholds() {
    const ThresholdUnits units(config().sievertUnits, config().detectorFlags);
    const QString unit = QStringLiteral(", ") + units.unitWord();
    loLabel_->SetText(Text(kLoThresholdText) + unit);
    hiLabel_->SetText(Text(kHiThresholdText) + unit);
    for (DoubleParamModel *field : {lo_, hi_}) {
        field->SetFormat(units.format());
        field->SetRange(0.0, units.top());
    }
    lo_->SetValue(units.ShownText(Item(kLoThreshold)));
    hi_->SetValue(units.ShownText(Item(kHiThreshold)));
}

// The unit takes effect program-wide at once; the fields then show the stored thresholds again,
// so numbers typed but not applied are replaced.
void MeasurePageModel::OnParamChanged(ParamControlModel *sender) {
    (void)sender;
    // The unit is decided by the chosen entry's text. Every control change comes here, and one
    // that leaves the unit as it is returns early, so the typed thresholds stay.
    const bool sievert = units_->currentText().contains(Text(kSievertText));
    if (sievert == config().sievertUnits)
        return;
    config().sievertUnits = sievert;
    ShowThresholds();
}

void MeasurePageModel::Store() {
    // Only the roentgen entry stores roentgen; any other selection stores sievert.
    Item(kDoseRateUnit) = ValueWord(units_->current() == kRoentgenEntry ? kWordRoentgen : kWordSievert);
    const ThresholdUnits units(config().sievertUnits, config().detectorFlags);
    Item(kLoThreshold) = units.StoredText(lo_->GetValue());
    Item(kHiThreshold) = units.StoredText(hi_->GetValue());
    Item(kSearchMode) = searchMode_->GetValue();
}

} // namespace kr3950
