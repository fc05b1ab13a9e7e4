/*
 * Declares the Timeouts settings page, a CSettingsPage set up wholly by its constructor.
 */
#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// Timeouts (dialog 324).
class CDevSetTimeouts : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDevSetTimeouts(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
