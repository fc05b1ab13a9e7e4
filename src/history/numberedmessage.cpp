/*
 * Shows string-table messages as modal message boxes. The text is looked up by id and its
 * placeholders are filled in order. The icon and buttons follow the MessageKind, and each box is
 * named after its id. Questions get a hidden Cancel button as their escape button, so Escape or
 * closing the box can be told apart from a real No.
 */
#include "history/numberedmessage.h"

#include "app/stringtable.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kr3950 {

namespace {

constexpr int kApplicationTitle = 57344;

// Question and Warning share the warning icon; Plain falls through to no icon.
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Warning;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

// Each argument replaces the lowest-numbered placeholder still in the text, so "%1 of %2" with
// {"3", "5"} becomes "3 of 5".
QString messageText(int id, const QStringList &arguments) {
    QString text = Text(id);
    for (const QString &argument : arguments)
        text = text.arg(argument);
    return text;
}

} // namespace

bool ShowNumberedMessage(QWidget *parent, int id, MessageKind kind, const QStringList &arguments) {
    return ShowNumberedMessageText(parent, id, kind, messageText(id, arguments));
}

bool ShowNumberedMessageText(QWidget *parent, int id, MessageKind kind, const QString &text) {
    // Only Question gets Yes and No; every other kind, Plain included, gets a single OK.
    const QMessageBox::StandardButtons buttons =
        kind == MessageKind::Question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(iconOf(kind), Text(kApplicationTitle), text, buttons, parent);
    box.setObjectName(QStringLiteral("message%1").arg(id));
    const int answer = box.exec();
    // exec returns the standard button pressed, so No gives false.
    return answer == QMessageBox::Yes || answer == QMessageBox::Ok;
}

QuestionAnswer AskNumberedQuestion(QWidget *parent, int id, const QStringList &arguments) {
    QMessageBox box(iconOf(MessageKind::Question), Text(kApplicationTitle), messageText(id, arguments),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("message%1").arg(id));
    // Without an escape button of its own the box takes No for Escape and for its close button;
    // a hidden one keeps them apart from a real No.
    QPushButton *escape = box.addButton(QMessageBox::Cancel);
    escape->hide();
    box.setEscapeButton(escape);
    box.exec();
    // After Escape or the close button, clickedButton is the hidden Cancel, so neither comparison
    // matches and the answer is Cancelled.
    if (box.clickedButton() == box.button(QMessageBox::Yes))
        return QuestionAnswer::Yes;
    if (box.clickedButton() == box.button(QMessageBox::No))
        return QuestionAnswer::No;
    return QuestionAnswer::Cancelled;
}

void ShowNotAvailableYet(QWidget *parent) {
    QMessageBox box(
        QMessageBox::Information, Text(kApplicationTitle),
        QCoreApplication::translate("kr3950", "This command is not available yet in this version."),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageNotAvailable"));
    box.exec();
}

} // namespace kr3950
