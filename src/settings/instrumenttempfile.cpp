#include "settings/instrumenttempfile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

// Longer folder names than a path buffer of the instrument library holds are refused.
constexpr int kMaxTempFolderLength = 4096;

} // namespace

InstrumentTempFile::InstrumentTempFile() : InstrumentTempFile(QDir::tempPath()) {}

// The lock is taken before anything is written; until then the process id in the name keeps the
// clean-up of another program away from the new file.
InstrumentTempFile::InstrumentTempFile(const QString &folder) {
    if (folder.isEmpty() || folder.size() > kMaxTempFolderLength)
        return;
    QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(kPrefix) +
                                        QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX) != 0) {
        ::unlink(name.constData());
        ::close(fd);
        return;
    }
    fd_ = fd;
    path_ = QFile::decodeName(name);
}

// The name is removed only while it still is this file: the write may have removed it already,
// and the name may since stand for another file.
InstrumentTempFile::~InstrumentTempFile() {
    if (fd_ < 0)
        return;
    const QByteArray name = QFile::encodeName(path_);
    struct stat own {};
    struct stat named {};
    if (::fstat(fd_, &own) == 0 && ::lstat(name.constData(), &named) == 0 && own.st_dev == named.st_dev &&
        own.st_ino == named.st_ino)
        ::unlink(name.constData());
    ::close(fd_);
}

QString InstrumentTempFile::NamePattern() {
    return QStringLiteral("^") + QLatin1String(kPrefix) + QStringLiteral("([0-9]+)-[A-Za-z0-9]{6}$");
}

} // namespace kr3950
