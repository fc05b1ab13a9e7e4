#include "app/atomicfile.h"

#include "app/abandonedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

// Bytes collected before they go to the file in one checked write.
constexpr qsizetype kBufferBytes = 64 * 1024;
// Bytes read from the source per step of a copy.
constexpr qint64 kCopyChunkBytes = 64 * 1024;
// Permission bits of a new file before the umask, as every program creates files.
constexpr unsigned kNewFileMode = 0666;
// The temporary name is the target's name, ".part" and this many random letters or digits.
constexpr int kRandomCharacters = 6;
// Characters of the target's name kept in the temporary name, so that it stays within the
// 255 bytes a name may have on the common file systems also for a name of four-byte characters.
constexpr qsizetype kKeptNameCharacters = 48;
constexpr int kMaxNameAttempts = 100;
// Links followed to the file a link stands for; a deeper chain (or a loop) is written as given.
constexpr int kMaxLinkDepth = 40;
constexpr unsigned kPermissionBits = 07777;

QString followLinks(const QString &path) {
    QFileInfo info(path);
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString randomCharacters() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < kRandomCharacters; ++i)
        text += QLatin1Char(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet) - 1)]);
    return text;
}

// The rename is on the disk only once the folder's entry is; a folder that cannot be synced (some
// network file systems) still has the complete file under the target's name.
void syncFolder(const QString &folder) {
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// The temporary files of earlier writes of the same target whose writers were killed: a live
// writer holds the lock of its temporary file until it is renamed or removed.
void removeAbandonedTemporaries(const QString &folder, const QString &prefix, const QString &own) {
    const QStringList names =
        QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        if (name.size() == prefix.size() + kRandomCharacters && path != own)
            RemoveIfAbandoned(QFile::encodeName(path));
    }
}

} // namespace

AtomicFile::AtomicFile(const QString &targetPath)
    : target_(targetPath.isEmpty() ? QString() : followLinks(targetPath)) {}

AtomicFile::~AtomicFile() {
    cancel();
}

bool AtomicFile::open(std::optional<unsigned> mode) {
    if (isOpen() || target_.isEmpty()) {
        error_ = EINVAL;
        return false;
    }
    error_ = 0;
    buffer_.clear();
    struct stat existing {};
    const bool exists = ::stat(QFile::encodeName(target_).constData(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) {
        error_ = S_ISDIR(existing.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (!mode && exists)
        mode = existing.st_mode & kPermissionBits;

    const QFileInfo info(target_);
    const QString folder = info.absolutePath();
    const QString prefix = info.fileName().left(kKeptNameCharacters) + QLatin1String(".part");
    for (int attempt = 0; attempt < kMaxNameAttempts && !isOpen(); ++attempt) {
        const QString candidate = folder + QLatin1Char('/') + prefix + randomCharacters();
        descriptor_ = ::open(QFile::encodeName(candidate).constData(),
                             O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(kNewFileMode));
        if (isOpen())
            temporary_ = candidate;
        else if (errno != EEXIST)
            return fail();
    }
    if (!isOpen()) {
        error_ = EEXIST;
        return false;
    }
    // Held until the file is renamed or removed: it tells a later writer that this one lives. Where
    // the file system has no locks, nothing is taken for abandoned.
    if (::flock(descriptor_, LOCK_EX) == 0)
        removeAbandonedTemporaries(folder, prefix, temporary_);
    // The umask took bits off the mode given to open(); an asked-for or kept mode is set whole, before
    // a byte is written.
    if (mode && ::fchmod(descriptor_, *mode) != 0)
        return fail();
    return true;
}

bool AtomicFile::write(const QByteArray &bytes) {
    if (!isOpen())
        return false;
    buffer_ += bytes;
    return buffer_.size() < kBufferBytes || writeBuffer();
}

bool AtomicFile::writeBuffer() {
    qsizetype done = 0;
    while (done < buffer_.size()) {
        const ssize_t written =
            ::write(descriptor_, buffer_.constData() + done, static_cast<std::size_t>(buffer_.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return fail();
        }
        done += written;
    }
    buffer_.clear();
    return true;
}

bool AtomicFile::commit() {
    if (!isOpen() || !writeBuffer())
        return false;
    if (::fsync(descriptor_) != 0)
        return fail();
    // Renamed while still open and locked, so that no other writer takes it for abandoned.
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0)
        return fail();
    temporary_.clear();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    ::close(descriptor); // the content is synced and in place: a late error of close changes nothing
    syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

void AtomicFile::cancel() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.isEmpty())
        ::unlink(QFile::encodeName(temporary_).constData());
    temporary_.clear();
    buffer_.clear();
}

bool AtomicFile::fail() {
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
    cancel();
    return false;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, std::optional<unsigned> mode) {
    AtomicFile file(path);
    return file.open(mode) && file.write(bytes) && file.commit();
}

bool CopyFileAtomically(const QString &source, const QString &target) {
    QFile input(source);
    if (!QFileInfo(source).isFile() || !input.open(QIODevice::ReadOnly))
        return false;
    AtomicFile output(target);
    if (!output.open())
        return false;
    for (;;) {
        const QByteArray chunk = input.read(kCopyChunkBytes);
        if (chunk.isEmpty())
            break;
        if (!output.write(chunk))
            return false;
    }
    // A read error ends the loop like the end of the file does.
    return input.error() == QFileDevice::NoError && output.commit();
}

} // namespace kr3950
