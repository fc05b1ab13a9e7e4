#pragma once

#include "settings/detectorpagemodel.h"

#include <array>

namespace kr3950 {

// Detector CsI Techno (CDevSetTechnoCsI): the calibration limits, windows and coefficients of the
// CsI detector, 24 number fields without spins, stored in page order.
class TechnoCsIPageModel : public DetectorPageModel {
public:
    explicit TechnoCsIPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    static const std::array<NumberFieldRow, 24> kRows;

    std::array<FieldParamModel *, 24> fields_{};
};

} // namespace kr3950
