/*
 * Declares the window class of the History settings page, built over a page model.
 */
#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// History (dialog 325).
class CDevSetHistory : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDevSetHistory(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
