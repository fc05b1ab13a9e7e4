#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector CsI (dialog 328).
class CDevSetCsI : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetCsI(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
