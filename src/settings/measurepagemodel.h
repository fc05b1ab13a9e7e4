#pragma once

#include "settings/settingspagemodel.h"

namespace kr3950 {

class CheckParamModel;
class ComboParamModel;
class DoubleParamModel;
class StaticTextModel;

// Measurement (CDevSetMeasure): the dose-rate unit, the two dose-rate thresholds shown in that
// unit, and search in measurement mode. Choosing another unit switches the program's unit at once
// and shows the stored thresholds in it.
class MeasurePageModel : public SettingsPageModel {
public:
    explicit MeasurePageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;
    void OnParamChanged(ParamControlModel *sender) override;

private:
    void ShowThresholds();

    ComboParamModel *units_ = nullptr;
    StaticTextModel *loLabel_ = nullptr;
    DoubleParamModel *lo_ = nullptr;
    StaticTextModel *hiLabel_ = nullptr;
    DoubleParamModel *hi_ = nullptr;
    CheckParamModel *searchMode_ = nullptr;
};

} // namespace kr3950
