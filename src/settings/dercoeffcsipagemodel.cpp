/*
 * Gives the shared value-list page one layout: twelve values under
 * DetectorParameters/DERCoefficients, named with "C%d" and shown with seven decimals.
 */
#include "settings/dercoeffcsipagemodel.h"

namespace kr3950 {

namespace {

const ValueListLayout kCoefficients = {
    u"DetectorParameters/DERCoefficients", "C", 12, "C%d", {1010, u"", "%0.7f", 0, 999}, true,
};

} // namespace

DERCoeffCsIPageModel::DERCoeffCsIPageModel(SettingsPageContext context)
    : ValueListPageModel(context, kCoefficients) {}

} // namespace kr3950
