#pragma once

#include "settings/valuelistpagemodel.h"

namespace kr3950 {

// Detector CsI Thresholds (CDevSetThresholdsCsI): the eleven channel thresholds T1 ... T11.
class ThresholdsCsIPageModel : public ValueListPageModel {
public:
    explicit ThresholdsCsIPageModel(SettingsPageContext context);
};

} // namespace kr3950
