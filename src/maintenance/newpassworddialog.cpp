/*
 * Asks for a new password twice and, on OK, turns it into a digest through PasswordRules. The
 * digest is written into the caller's string only when the entries are accepted. The string is
 * held by reference, so it must outlive the dialog.
 */
#include "maintenance/newpassworddialog.h"

#include "app/stringtable.h"
#include "history/numberedmessage.h"
#include "maintenance/passwordrules.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kr3950 {

namespace {
// Text number of the caption, and number of the message shown when a password is refused.
constexpr int kCaption = 320;
constexpr int kIncorrectPassword = 140;
} // namespace

CNewPasswDlg::CNewPasswDlg(QString &passwordHash, QWidget *parent)
    : QDialog(parent), passwordHash_(passwordHash) {
    setObjectName(QStringLiteral("dialog320"));
    setWindowTitle(Text(kCaption));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("edit1008"));
    entry_->setEchoMode(QLineEdit::Password);
    confirmation_ = new QLineEdit(this);
    confirmation_->setObjectName(QStringLiteral("edit1009"));
    confirmation_->setEchoMode(QLineEdit::Password);
    form->addRow(tr("Enter Password:"), entry_);
    form->addRow(tr("Confirm Password:"), confirmation_);
    layout->addLayout(form);
    showPasswords_ = new QCheckBox(tr("Show Passwords"), this);
    showPasswords_->setObjectName(QStringLiteral("check1010"));
    connect(showPasswords_, &QCheckBox::clicked, this, &CNewPasswDlg::OnShowPasswords);
    layout->addWidget(showPasswords_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CNewPasswDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNewPasswDlg::reject);
    layout->addWidget(buttons);
    entry_->setFocus();
}

void CNewPasswDlg::OnShowPasswords() {
    // One tick switches both fields together; focus ends in the confirmation field.
    const QLineEdit::EchoMode mode = showPasswords_->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
    entry_->setEchoMode(mode);
    confirmation_->setEchoMode(mode);
    entry_->setFocus();
    confirmation_->setFocus();
}

void CNewPasswDlg::accept() {
    const std::optional<QString> digest =
        PasswordRules::NewPasswordDigest(entry_->text(), confirmation_->text());
    // On refusal the dialog stays open, the caller's string is untouched and the user starts again
    // at the first field.
    if (!digest) {
        ShowNumberedMessage(this, kIncorrectPassword, MessageKind::Error);
        entry_->setFocus();
        return;
    }
    // The digest is stored before accepting, so the caller can read it as soon as exec returns
    // Accepted.
    passwordHash_ = *digest;
    QDialog::accept();
}

} // namespace kr3950
