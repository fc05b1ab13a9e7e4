/*
 * Decides whether writing a file needs an instrument write period by comparing resolved paths, and
 * holds that period for the object's life when it does. resolvedPath walks up from the path to the
 * first existing folder, canonicalizes that part so links are resolved, and appends the missing
 * names again, so a target not yet created still compares correctly.
 */
#include "instrument/targetwriteaccess.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace kr3950 {

namespace {

// The absolute, cleaned form of a path with the links of its longest existing beginning resolved.
QString resolvedPath(const QString &path) {
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QStringList tail;
    while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
        tail.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    QString resolved = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    for (const QString &part : tail)
        resolved += QLatin1Char('/') + part;
    return QDir::cleanPath(resolved);
}

} // namespace

bool IsPathInside(const QString &path, const QString &folder) {
    if (folder.isEmpty())
        return false;
    const QString inner = resolvedPath(path);
    const QString outer = resolvedPath(folder);
    // The added slash keeps a sibling with the same beginning out: /mnt/inst2/x is not inside
    // /mnt/inst, while /mnt/inst/x is.
    return inner == outer ||
           inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

TargetWriteAccess::TargetWriteAccess(const KR3950Library &library, const QString &instrumentRoot,
                                     const QString &targetPath) {
    if (IsPathInside(targetPath, instrumentRoot))
        period_.emplace(library, instrumentRoot);
}

} // namespace kr3950
