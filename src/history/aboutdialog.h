#pragma once

#include <QDialog>

namespace kr3950 {

class AppConfig;

// Dialog 100, the About box: the program's version, the application title and the instrument's
// firmware version, with an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(const AppConfig &config, QWidget *parent = nullptr);
};

} // namespace kr3950
