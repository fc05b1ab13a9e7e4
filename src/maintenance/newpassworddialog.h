#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace kr3950 {

// Dialog 320 "New Password": the new password twice, masked unless Show Passwords is ticked. OK
// with a non-blank entry and an equal confirmation (both without white space at their ends) stores
// the new digest in `passwordHash`; otherwise message 140 and the dialog stays open.
class CNewPasswDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNewPasswDlg(QString &passwordHash, QWidget *parent = nullptr);

public Q_SLOTS:
    void accept() override;

private:
    void OnShowPasswords();

    QString &passwordHash_;
    QLineEdit *entry_ = nullptr;
    QLineEdit *confirmation_ = nullptr;
    QCheckBox *showPasswords_ = nullptr;
};

} // namespace kr3950
