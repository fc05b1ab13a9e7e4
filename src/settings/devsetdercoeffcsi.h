#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector CsI DER Coefficients (dialog 344).
class CDevSetDERCoeffCsI : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetDERCoeffCsI(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
