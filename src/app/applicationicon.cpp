/*
 * Gives the program's window icon, preferring the theme icon over the PNGs compiled in, and the
 * desktop entry id fixed at build time.
 */
#include "app/applicationicon.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this file-scope wrapper.
static void initApplicationIconResource() {
    Q_INIT_RESOURCE(appicon);
}

namespace kr3950 {

QIcon BundledApplicationIcon() {
    initApplicationIconResource();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/appicon/%1/kr3950.png").arg(size), QSize(size, size));
    return icon;
}

QIcon ApplicationIcon() {
    return QIcon::fromTheme(QLatin1String(kApplicationIconName), BundledApplicationIcon());
}

QString DesktopFileName() {
    return QStringLiteral(KR3950_DESKTOP_ID);
}

} // namespace kr3950
