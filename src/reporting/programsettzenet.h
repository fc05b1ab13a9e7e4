#pragma once

#include "reporting/reportingsettings.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kr3950 {

class AppConfig;
class ReportingLibraries;

// The ZENET page of the program settings sheet (dialog 349): network reporting (address,
// password, when to send) and the external GPS receiver (port, baud rate), with a Test of the
// address against the service. Values reach the configuration record on Apply.
class CProgramSettZENET : public QWidget {
    Q_OBJECT
public:
    CProgramSettZENET(AppConfig &config, ReportingLibraries &libraries, QWidget *parent = nullptr);

    // Stores the page's values; answers 0, or the message number of the refused value (then
    // nothing is stored). A successful Apply releases the reporting libraries.
    int Apply();
    // What the controls hold now.
    ReportingForm form() const;

Q_SIGNALS:
    void modified();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ShowEnabled(const ReportingForm &form);
    void OnTest();
    void OnShowPassword();
    void StepInterval(int delta);

    AppConfig &config_;
    ReportingLibraries &libraries_;
    QCheckBox *useZenet_;
    QLineEdit *address_;
    QLineEdit *password_;
    QCheckBox *showPassword_;
    QPushButton *test_;
    QCheckBox *sendOnAlarm_;
    QCheckBox *sendOnTimer_;
    QLineEdit *interval_;
    QWidget *intervalSpin_;
    QCheckBox *gpsExternal_;
    QComboBox *port_;
    QComboBox *baudRate_;
};

} // namespace kr3950
