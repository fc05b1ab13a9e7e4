/*
 * Declares the window class of the General settings page, built over a page model.
 */
#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// General (dialog 323).
class CDevSetGeneral : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDevSetGeneral(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
