#pragma once

#include "settings/detectorpagemodel.h"

#include <array>

namespace kr3950 {

class CheckParamModel;

// Detector CsI Autocalibration (CDevSetAutoCalCsI): whether the instrument calibrates itself,
// and its Sigma and up and down limits for it.
class AutoCalCsIPageModel : public DetectorPageModel {
public:
    explicit AutoCalCsIPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    static const std::array<NumberFieldRow, 3> kRows;

    CheckParamModel *enable_ = nullptr;
    std::array<FieldParamModel *, 3> fields_{};
};

} // namespace kr3950
