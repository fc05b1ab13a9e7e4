/*
 * Finds the program's data files: first beside the program, then in an installation's data folder,
 * which is reached from the program folder by the relative path KR3950_DATA_FROM_PROGRAM.
 */
#include "app/programdata.h"

#include <QDir>
#include <QFileInfo>

namespace kr3950 {

QString InstalledDataFolder(const QString &programFolder) {
    if (programFolder.isEmpty())
        return QString();
    // cleanPath folds the "." and ".." parts of the joined path and leaves no trailing '/'.
    const QString folder =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(KR3950_DATA_FROM_PROGRAM)));
    return QFileInfo(folder).isDir() ? folder : QString();
}

QString ProgramDataFile(const QString &programFolder, const QString &fileName) {
    const QString beside = QDir(programFolder).filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = InstalledDataFolder(programFolder);
    if (!installed.isEmpty()) {
        const QString path = QDir(installed).filePath(fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    return beside;
}

bool IsInstalledProgram(const QString &programPath) {
    // absolutePath gives the folder of the program file, so a path relative to the working folder
    // is also accepted.
    return !InstalledDataFolder(QFileInfo(programPath).absolutePath()).isEmpty();
}

} // namespace kr3950
