#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector GM (dialog 347).
class CDevSetGM : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetGM(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
