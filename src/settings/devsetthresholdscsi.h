#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector CsI Thresholds (dialog 343).
class CDevSetThresholdsCsI : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetThresholdsCsI(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
