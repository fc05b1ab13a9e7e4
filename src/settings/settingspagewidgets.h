#pragma once

#include <QString>

class QWidget;

namespace kr3950 {

class CSettingsPage;
class SettingsPageModel;

// The window of a settings page by its class name, over its model; nullptr for a page that has
// no window yet.
CSettingsPage *CreateSettingsPageWidget(const QString &className, SettingsPageModel &model,
                                        QWidget *parent = nullptr);

} // namespace kr3950
