/*
 * Looks for temporary instrument files in a folder whose whole names match the InstrumentTempFile
 * pattern. It skips each whose process id still runs, hands the rest to RemoveIfAbandoned and
 * counts the removals.
 */
#include "settings/leftovertempfiles.h"

#include "app/abandonedfile.h"
#include "settings/instrumenttempfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

#include <sys/types.h>

namespace kr3950 {

namespace {

bool processRuns(const QString &pidText) {
    bool ok = false;
    const qlonglong pid = pidText.toLongLong(&ok);
    // An id that does not fit pid_t counts as not running, so its file still goes to
    // RemoveIfAbandoned.
    if (!ok || pid <= 0 || pid != qlonglong(pid_t(pid)))
        return false;
    // Signal 0 only tests whether the process exists; EPERM means it exists under another user, so
    // it still counts as running and its file is kept.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

int RemoveLeftoverTempFiles(const QString &folder) {
    static const QRegularExpression pattern(InstrumentTempFile::NamePattern());
    const QDir directory(folder);
    const QStringList names =
        directory.entryList({QLatin1String(InstrumentTempFile::kPrefix) + QLatin1Char('*')},
                            QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    int removed = 0;
    for (const QString &name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch() || processRuns(match.captured(1)))
            continue;
        if (RemoveIfAbandoned(QFile::encodeName(directory.filePath(name))))
            ++removed;
    }
    return removed;
}

int RemoveLeftoverTempFiles() {
    return RemoveLeftoverTempFiles(QDir::tempPath());
}

} // namespace kr3950
