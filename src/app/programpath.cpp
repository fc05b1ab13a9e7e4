/*
 * Resolves the running executable's path through the /proc/self/exe link.
 */
#include "app/programpath.h"

#include <QFileInfo>

namespace kr3950 {

QString RunningProgramPath() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace kr3950
