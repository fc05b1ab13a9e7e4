#pragma once

#include <QIcon>

class QAction;
class QObject;

namespace kr3950 {

// A command of a window's menus and tool bar with its icon: the freedesktop theme's icon when the
// desktop has one, else the bundled one.
struct CommandIcon {
    int id;
    const char *themeName; // freedesktop icon theme name
    const char *fallback;  // bundled icon
};

QIcon IconOfCommand(const CommandIcon &icon);

// The one action of a command, shared by menu and tool bar. A command's text is "status prompt\ntool
// text", or one text for both; the menu shows the tool text, the tooltip the same without its
// accelerator mark. Object name "action<id>".
QAction *NewCommandAction(const CommandIcon &command, QObject *parent);

} // namespace kr3950
