#pragma once

#include <QIcon>
#include <QString>

namespace kr3950 {

// The icon's name in the icon theme; an installation puts kr3950.svg and kr3950.png files under
// share/icons/hicolor/.
inline constexpr char kApplicationIconName[] = "kr3950";

// The application icon for the windows of the program and of LibraryEditor: the theme's "kr3950",
// else the copy built into the program (the PNG sizes of the hicolor theme's files).
QIcon ApplicationIcon();

// The bundled copy alone.
QIcon BundledApplicationIcon();

// The desktop entry's id (reverse-DNS), without ".desktop": the desktop shell matches windows to
// their entry by it.
QString DesktopFileName();

} // namespace kr3950
