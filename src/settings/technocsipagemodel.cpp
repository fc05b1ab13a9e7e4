/*
 * A page of technological detector parameters in the gamma file, made of 24 number fields. Each
 * field is bound by a row of kRows to an item path, an output format and a range. The constructor
 * adds one field per row, in row order, and that order is both the page order and the store order.
 * Fill and Store walk kRows and fields_ together by index, so both must keep the same length and
 * order.
 */
#include "settings/technocsipagemodel.h"

#include "settings/fieldparammodel.h"
#include "settings/settingsitemtable.h"

namespace kr3950 {

// In page and store order. The AutoCal items are those directly under DetectorParameters, not
// the autocalibration table's. The shutdown timeout stops at 65525.
const std::array<NumberFieldRow, 24> TechnoCsIPageModel::kRows = {{
    {1009, u"DetectorParameters/MaxCalibrationTime", nullptr, 0, 999},
    {1010, u"DetectorParameters/MinCalibrationCounts", nullptr, 0, 99999},
    {1011, u"DetectorParameters/AmHiThreshold", nullptr, 0, 9999},
    {1012, u"DetectorParameters/CsLoThreshold", nullptr, 0, 9999},
    {1013, u"DetectorParameters/CsHiThreshold", nullptr, 0, 9999},
    {1014, u"DetectorParameters/CoLoThreshold", nullptr, 0, 9999},
    {1015, u"DetectorParameters/CoHiThreshold", nullptr, 0, 9999},
    {1016, u"DetectorParameters/FAPCoefficient", "%0.7f", 0, 1},
    {1017, u"DetectorParameters/InitThreshold", nullptr, 0, 9999},
    {1018, u"DetectorParameters/ShutdownTimeout", nullptr, 0, 65525},
    {1019, u"DetectorParameters/L1", "%0.3f", 0, 9999},
    {1020, u"DetectorParameters/L2", "%0.3f", 0, 9999},
    {1021, u"DetectorParameters/Shift", "%0.2f", -999, 999},
    {1022, u"DetectorParameters/K_Am", "%0.2f", 0, 999},
    {1023, u"DetectorParameters/K_Co", "%0.2f", 0, 999},
    {1024, u"DetectorParameters/K_Temp", "%0.2f", -999, 999},
    {1025, u"DetectorParameters/NegSpikeThres", nullptr, 0, 999999},
    {1028, u"DetectorParameters/AutoCalMin1", nullptr, 0, 2000},
    {1026, u"DetectorParameters/AutoCalMax1", nullptr, 0, 2000},
    {1027, u"DetectorParameters/AutoCalEner1", "%0.2f", 0, 4000},
    {1032, u"DetectorParameters/AutoCalMin2", nullptr, 0, 2000},
    {1030, u"DetectorParameters/AutoCalMax2", nullptr, 0, 2000},
    {1031, u"DetectorParameters/AutoCalEner2", "%0.2f", 0, 4000},
    {1029, u"DetectorParameters/AutoCalFWHMcoef", "%0.6f", 0, 100},
}};

// The control ids do not follow the row order (1028 comes before 1026); the page order follows the
// rows.
TechnoCsIPageModel::TechnoCsIPageModel(SettingsPageContext context)
    : DetectorPageModel(context, kGammaXmlBit) {
    for (std::size_t i = 0; i < kRows.size(); ++i)
        fields_[i] = &AddNumberField(kRows[i]);
    // The first row's field, MaxCalibrationTime, gets the focus.
    SetFocusId(kRows.front().id);
}

void TechnoCsIPageModel::Fill() {
    // Each field is filled from the item of its row, in row order.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        FillFromItem(*fields_[i], kRows[i]);
}

void TechnoCsIPageModel::Store() {
    // Stores in row order; under the page contract, the first value that is not allowed throws, so
    // later rows are not stored while earlier ones stay stored.
    for (std::size_t i = 0; i < kRows.size(); ++i)
        StoreToItem(*fields_[i], kRows[i]);
}

} // namespace kr3950
