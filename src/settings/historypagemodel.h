#pragma once

#include "settings/settingspagemodel.h"

namespace kr3950 {

class CheckParamModel;
class ComboParamModel;
class IntParamModel;
class SpinParamModel;

// History (CDevSetHistory): the history interval, cyclic history, and whether OK sets the
// instrument's clock (a program flag, not a file item).
class HistoryPageModel : public SettingsPageModel {
public:
    explicit HistoryPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    IntParamModel *interval_ = nullptr;
    SpinParamModel *intervalSpin_ = nullptr;
    ComboParamModel *cyclic_ = nullptr;
    CheckParamModel *syncClock_ = nullptr;
};

} // namespace kr3950
