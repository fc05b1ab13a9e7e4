#pragma once

#include <QStringList>

class QWidget;

namespace kr3950 {

// How a numbered message is shown: errors with the error icon and OK, confirmations with Yes/No and
// the warning icon, successes with the information icon and OK, warnings with the warning icon and OK.
enum class MessageKind { Error, Question, Information, Warning, Plain };

// Shows message `id` of the string table modally, "%1", "%2" ... filled from `arguments`. The box
// is named "message<id>". Answers true for Yes (questions) or OK.
bool ShowNumberedMessage(QWidget *parent, int id, MessageKind kind, const QStringList &arguments = {});

// Shows `text`, composed from message `id` and more, as that message (icon and buttons of `kind`,
// box named "message<id>").
bool ShowNumberedMessageText(QWidget *parent, int id, MessageKind kind, const QString &text);

// The answer to a Yes/No question. Escape or closing the box is neither Yes nor No: the user
// backed out of the whole command.
enum class QuestionAnswer { Yes, No, Cancelled };

// Asks question `id` of the string table (Yes/No, warning icon, box named "message<id>").
QuestionAnswer AskNumberedQuestion(QWidget *parent, int id, const QStringList &arguments = {});

// The message of a command whose window comes with a later version of the program. The box is
// named "messageNotAvailable".
void ShowNotAvailableYet(QWidget *parent);

} // namespace kr3950
