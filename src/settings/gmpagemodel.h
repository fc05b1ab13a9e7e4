#pragma once

#include "settings/detectorpagemodel.h"

#include <array>

namespace kr3950 {

class ComboParamModel;

// Detector GM (CDevSetGM): the GM counter's coefficients, high voltage and the source of the
// dose rate shown (datasource: 0 gamma and GM, 1 gamma, 2 GM).
class GMPageModel : public DetectorPageModel {
public:
    static constexpr int kDataSourceList = 1017;

    explicit GMPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    static const std::array<NumberFieldRow, 7> kRows;

    std::array<FieldParamModel *, 7> fields_{};
    ComboParamModel *dataSource_ = nullptr;
};

} // namespace kr3950
