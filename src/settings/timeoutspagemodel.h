#pragma once

#include "settings/settingspagemodel.h"

#include <array>

namespace kr3950 {

class IntParamModel;

// Timeouts (CDevSetTimeouts): six integer fields with spins over SETTINGS.XML's timeouts.
class TimeoutsPageModel : public SettingsPageModel {
public:
    explicit TimeoutsPageModel(SettingsPageContext context);

protected:
    void Fill() override;
    void Store() override;

private:
    struct Row {
        int editId;
        int spinId;
        const char16_t *path;
        int minimum;
        int maximum;
    };
    static const std::array<Row, 6> kRows;

    std::array<IntParamModel *, 6> fields_{};
};

} // namespace kr3950
