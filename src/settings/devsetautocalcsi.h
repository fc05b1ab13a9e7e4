#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector CsI Autocalibration (dialog 346).
class CDevSetAutoCalCsI : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetAutoCalCsI(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
