/*
 * Declares the window class of the Measurement settings page, built over a page model.
 */
#pragma once

#include "settings/settingspage.h"

namespace kr3950 {

// Measurement (dialog 327).
class CDevSetMeasure : public CSettingsPage {
    Q_OBJECT
public:
    explicit CDevSetMeasure(SettingsPageModel &model, QWidget *parent = nullptr);
};

} // namespace kr3950
