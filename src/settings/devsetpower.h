/*
 * Declares the Power settings page, a CSettingsPage built over a page model.
 */
#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// Power (dialog 326).
class CDevSetPower : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDevSetPower(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
