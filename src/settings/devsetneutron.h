#pragma once

#include "settings/detectorpage.h"

namespace kr3950 {

// Detector Neutron (dialog 348).
class CDevSetNeutron : public CDetectorPage {
    Q_OBJECT
public:
    explicit CDevSetNeutron(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
