/*
 * Asks for a password and closes as accepted only when PasswordRules::Matches says the text fits
 * passwordHash_. A wrong entry shows numbered message kIncorrectPassword and keeps the dialog
 * open, while Cancel closes it unchecked.
 */
#include "maintenance/passworddialog.h"

#include "app/stringtable.h"
#include "history/numberedmessage.h"
#include "maintenance/passwordrules.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kr3950 {

namespace {
constexpr int kCaption = 322;
constexpr int kIncorrectPassword = 140;
} // namespace

CPasswDlg::CPasswDlg(const QString &passwordHash, QWidget *parent)
    : QDialog(parent), passwordHash_(passwordHash) {
    setObjectName(QStringLiteral("dialog322"));
    setWindowTitle(Text(kCaption));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter Password:"), this));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("edit1008"));
    // Password echo keeps the typed characters off the screen.
    edit_->setEchoMode(QLineEdit::Password);
    layout->addWidget(edit_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPasswDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPasswDlg::reject);
    layout->addWidget(buttons);
    edit_->setFocus();
}

void CPasswDlg::accept() {
    if (!PasswordRules::Matches(edit_->text(), passwordHash_)) {
        ShowNumberedMessage(this, kIncorrectPassword, MessageKind::Error);
        // Focus goes back to the field so the password can be typed again at once.
        edit_->setFocus();
        return;
    }
    // Only a matching password reaches the base accept that closes the dialog.
    QDialog::accept();
}

} // namespace kr3950
