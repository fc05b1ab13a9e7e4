#pragma once

#include <QDialog>

class QLineEdit;

namespace kr3950 {

// Dialog 322 "Password": asks for the program password and closes with OK only after a correct
// entry; a wrong or blank entry gives message 140 and the dialog stays open.
class CPasswDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPasswDlg(const QString &passwordHash, QWidget *parent = nullptr);

public Q_SLOTS:
    void accept() override;

private:
    QString passwordHash_;
    QLineEdit *edit_ = nullptr;
};

} // namespace kr3950
