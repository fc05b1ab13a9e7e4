#include "app/abandonedfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr3950 {

namespace {

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// The name is looked at without following it; the file opened is checked to be the one looked
// at; the lock is taken without waiting; and the name is removed only while it still stands for
// that file.
bool RemoveIfAbandoned(const QByteArray &path) {
    struct stat named {};
    if (::lstat(path.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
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

} // namespace kr3950
