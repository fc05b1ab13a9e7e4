/*
 * Turns a command's text and icon names into a QAction. The text is split at its first newline
 * into status prompt and tool text, and the icon comes from the desktop theme, with the bundled
 * file as fallback.
 */
#include "history/commandaction.h"

#include "app/stringtable.h"

#include <QAction>

namespace kr3950 {

QIcon IconOfCommand(const CommandIcon &icon) {
    // A null fallback yields an empty icon, and a null theme name skips the theme lookup.
    const QIcon fallback = icon.fallback != nullptr ? QIcon(QLatin1String(icon.fallback)) : QIcon();
    return icon.themeName != nullptr ? QIcon::fromTheme(QLatin1String(icon.themeName), fallback) : fallback;
}

QAction *NewCommandAction(const CommandIcon &command, QObject *parent) {
    const QString text = Text(command.id);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    const QString statusTip = newline < 0 ? text : text.left(newline);
    const QString toolText = newline < 0 ? text : text.mid(newline + 1);
    auto *action = new QAction(IconOfCommand(command), toolText, parent);
    action->setObjectName(QStringLiteral("action%1").arg(command.id));
    action->setStatusTip(statusTip);
    action->setToolTip(QString(toolText).remove(QLatin1Char('&')));
    return action;
}

} // namespace kr3950
