#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector CsI Techno (dialog 342).
class CDevSetTechnoCsI : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetTechnoCsI(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
