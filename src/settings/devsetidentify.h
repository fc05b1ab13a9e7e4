/*
 * Declares the window class of the Identify settings page, built over a page model.
 */
#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// Identify (dialog 329).
class CDevSetIdentify : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDevSetIdentify(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
