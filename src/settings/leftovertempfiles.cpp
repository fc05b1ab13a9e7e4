#include "settings/leftovertempfiles.h"

#include "settings/instrumenttempfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

bool processRuns(const QString &pidText) {
    bool ok = false;
    const qlonglong pid = pidText.toLongLong(&ok);
    if (!ok || pid <= 0 || pid != qlonglong(pid_t(pid)))
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool isOwnRegularFile(const struct stat &status) {
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

// The name is looked at without following it; the file opened is checked to be the one looked
// at; the lock is taken without waiting; and the name is removed only while it still stands for
// that file.
bool removeIfAbandoned(const QByteArray &path) {
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0 || !isOwnRegularFile(named))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool removed = false;
    if (::fstat(fd, &opened) == 0 && sameFile(opened, named) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat again {};
        removed = ::lstat(path.constData(), &again) == 0 && sameFile(again, opened) &&
                  ::unlink(path.constData()) == 0;
    }
    ::close(fd);
    return removed;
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
        if (removeIfAbandoned(QFile::encodeName(directory.filePath(name))))
            ++removed;
    }
    return removed;
}

int RemoveLeftoverTempFiles() {
    return RemoveLeftoverTempFiles(QDir::tempPath());
}

} // namespace kr3950
