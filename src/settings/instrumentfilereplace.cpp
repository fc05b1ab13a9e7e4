#include "settings/instrumentfilereplace.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <thread>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

constexpr mode_t kNewFileMode = 0644;

bool writeAll(int fd, const QByteArray &content) {
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (written < 0)
            return false;
        done += written;
    }
    return true;
}

// The new file beside the target is ".NAME.new-" and six letters or digits (mkstemp).
QString newCopyPattern(const QString &fileName) {
    return QStringLiteral("^\\.") + QRegularExpression::escape(fileName) +
           QStringLiteral("\\.new-[A-Za-z0-9]{6}$");
}

// A write that was killed before its rename leaves its partial copy in the instrument's folder;
// the next write of the same file removes such copies (regular files only, never links).
void removeLeftoverCopies(const QString &path) {
    const QFileInfo target(path);
    const QRegularExpression leftover(newCopyPattern(target.fileName()));
    const QDir folder = target.absoluteDir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QByteArray leftoverPath = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (::lstat(leftoverPath.constData(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(leftoverPath.constData());
    }
}

// Makes the new file beside the target durable before it takes the target's name, then makes the
// rename itself durable.
bool copyAndRename(const QByteArray &content, const QString &path, mode_t mode) {
    const QFileInfo target(path);
    QByteArray newName = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                                           QStringLiteral(".new-XXXXXX"));
    const int fd = ::mkstemp(newName.data());
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, content) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(newName.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(newName.constData());
        return false;
    }
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

// The mode the replacement gets: the target's own, made writable ("read-only" is the missing owner
// write bit). Fails when the target's attributes cannot be read or it cannot be made writable.
bool prepareTarget(const QString &path, mode_t &mode) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0) {
        mode = kNewFileMode;
        return errno == ENOENT;
    }
    mode = (status.st_mode & 07777) | S_IWUSR;
    if ((status.st_mode & S_IWUSR) == 0 && ::chmod(name.constData(), mode) != 0)
        return false;
    return true;
}

} // namespace

TempFileRemover::~TempFileRemover() {
    if (!path_.isEmpty())
        QFile::remove(path_);
}

bool ReplaceInstrumentFile(const QString &path, const QString &tempPath, const AppConfig &config,
                           const KR3950Library &library, const FileReplaceTiming &timing) {
    const TempFileRemover removeTemp(tempPath);
    QFile temp(tempPath);
    if (!temp.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = temp.readAll();
    if (temp.error() != QFileDevice::NoError)
        return false;
    temp.close();

    const WriteAccessPeriod period(library, config.instrumentRoot);
    if (!period.granted())
        return false;
    return WriteInstrumentFileContent(path, content, timing);
}

bool WriteInstrumentFileContent(const QString &path, const QByteArray &content,
                                const FileReplaceTiming &timing) {
    mode_t mode = kNewFileMode;
    if (!prepareTarget(path, mode))
        return false;
    removeLeftoverCopies(path);
    for (int attempt = 1; attempt <= timing.copyAttempts; ++attempt) {
        if (copyAndRename(content, path, mode))
            return true;
        if (attempt < timing.copyAttempts)
            std::this_thread::sleep_for(timing.copyRetryWait);
    }
    return false;
}

} // namespace kr3950
