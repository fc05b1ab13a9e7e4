#pragma once

#include "settings/detectorpagemodel.h"

#include <array>

namespace kr3950 {

// Detector Neutron (CDevSetNeutron): the neutron detector's serial number and Sigma, and in
// technological mode its calibration time, thresholds and levels.
class NeutronPageModel : public DetectorPageModel {
public:
    explicit NeutronPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    static const std::array<NumberFieldRow, 7> kRows;

    std::array<FieldParamModel *, 7> fields_{};
    SpinParamModel *sigmaSpin_ = nullptr;
};

} // namespace kr3950
