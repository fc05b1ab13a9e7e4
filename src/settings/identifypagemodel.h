#pragma once

#include "settings/materiallist.h"
#include "settings/settingspagemodel.h"

#include <array>

namespace kr3950 {

class ComboParamModel;
class DoubleParamModel;
class IntParamModel;
class SpinParamModel;

// Identify (CDevSetIdentify): the isotopes library, the search sensitivity, and the absorber and
// matrix between source and detector, each a thickness and a material.
class IdentifyPageModel : public SettingsPageModel {
public:
    explicit IdentifyPageModel(SettingsPageContext context);

    // The libraries the instrument holds, in list order.
    static const QStringList &Libraries();

protected:
    void Fill() override;
    void Store() override;

private:
    // One material list: its control, its item and the materials it was filled with.
    struct MaterialBox {
        ComboParamModel *list = nullptr;
        const char16_t *path = nullptr;
        std::vector<MaterialEntry> materials;
    };

    ComboParamModel *library_ = nullptr;
    DoubleParamModel *sensitivity_ = nullptr;
    SpinParamModel *sensitivitySpin_ = nullptr;
    IntParamModel *absorberThickness_ = nullptr;
    SpinParamModel *absorberThicknessSpin_ = nullptr;
    IntParamModel *matrixThickness_ = nullptr;
    SpinParamModel *matrixThicknessSpin_ = nullptr;
    std::array<MaterialBox, 2> materialBoxes_;
};

} // namespace kr3950
