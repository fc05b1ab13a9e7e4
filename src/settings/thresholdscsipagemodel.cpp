/*
 * Builds the CsI thresholds page as a value list over the eleven GAMMA.XML items
 * DetectorParameters/Thresholds/T1 to T11.
 */
#include "settings/thresholdscsipagemodel.h"

namespace kr3950 {

namespace {

const ValueListLayout kThresholds = {
    u"DetectorParameters/Thresholds", "T", 11, "T%d", {1010, u"", nullptr, 0, 99999}, false,
};

} // namespace

ThresholdsCsIPageModel::ThresholdsCsIPageModel(SettingsPageContext context)
    : ValueListPageModel(context, kThresholds) {}

} // namespace kr3950
