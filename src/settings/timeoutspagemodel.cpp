/*
 * Edits SETTINGS.XML's six timeout items as integer fields, each paired with a spin. The
 * constructor adds each field and its spin in table order and keeps the fields by row. Fill binds
 * each field's range to its spin and loads the item text. Store writes each field's value back to
 * the same path.
 */
#include "settings/timeoutspagemodel.h"

#include "settings/intparammodel.h"
#include "settings/settingsitemtable.h"
#include "settings/spinparammodel.h"

namespace kr3950 {

namespace {

constexpr int kFocusControl = 1010;

} // namespace

// In store order. The sound label timeout's range is 5 to 20 although its label says 0 means none:
// 0 is refused like any other value outside the range.
const std::array<TimeoutsPageModel::Row, 6> TimeoutsPageModel::kRows = {{
    {1010, 1014, u"InstrumentParameters/MenuTimeout", 0, 100},
    {1011, 1015, u"InstrumentParameters/LabelTimeout", 5, 20},
    {1012, 1016, u"InstrumentParameters/IdStartTimeout", 0, 100},
    {1013, 1017, u"InstrumentParameters/IdSkipTimeout", 0, 10},
    {1008, 1018, u"InstrumentParameters/Backlight/Battery", 0, 100},
    {1009, 1019, u"InstrumentParameters/Backlight/ExtPower", 0, 100},
}};

TimeoutsPageModel::TimeoutsPageModel(SettingsPageContext context)
    : SettingsPageModel(context, kSettingsXmlBit) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        fields_[i] = &Add<IntParamModel>(kRows[i].editId, kRows[i].path);
        Add<SpinParamModel>(kRows[i].spinId);
    }
    SetFocusId(kFocusControl);
}

void TimeoutsPageModel::Fill() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // The spin was added under spinId in the constructor as a SpinParamModel, so the cast
        // matches what control() holds for that id.
        auto *spin = static_cast<SpinParamModel *>(control(kRows[i].spinId));
        // The range and its spin are set before the value, so they are already in place when the
        // loaded text reaches the field.
        fields_[i]->SetRangeWithSpin(kRows[i].minimum, kRows[i].maximum, spin);
        fields_[i]->SetValue(Item(kRows[i].path));
    }
}

void TimeoutsPageModel::Store() {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        Item(kRows[i].path) = fields_[i]->GetValue();
}

} // namespace kr3950
