/*
 * Makes file writes past a byte limit fail in one of three places: a forked child, a child started
 * by QProcess, or this process for the life of a scope. Each way ignores SIGXFSZ, so an oversized
 * write returns an error instead of ending the process, and each lowers RLIMIT_FSIZE.
 */
#include "support/filesizelimit.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kr3950::test {

namespace {

// A child that hangs (a lock held by a thread the fork did not copy) ends after this long.
constexpr unsigned kChildSeconds = 60;

} // namespace

void LimitFileSizeOfThisProcess(long long limitBytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Both the soft and the hard limit are set, so the limited process cannot raise its limit
    // again.
    const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

int ExitCodeUnderFileSizeLimit(long long limitBytes, const std::function<int()> &body) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    // In the child, the alarm ends a hung body after kChildSeconds. _exit skips the atexit
    // handlers and static destructors copied from the parent, and the exit status keeps only the
    // low 8 bits of the body's answer.
    if (child == 0) {
        ::alarm(kChildSeconds);
        LimitFileSizeOfThisProcess(limitBytes);
        ::_exit(body());
    }
    int status = 0;
    // The wait is retried when a signal interrupts it; any other failure answers -1, the same as
    // an abnormal end.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ScopedFileSizeLimit::ScopedFileSizeLimit(long long limitBytes) {
    ::getrlimit(RLIMIT_FSIZE, &previousLimit_);
    previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered and the hard limit is kept, which lets the destructor raise
    // it back.
    rlimit lowered = previousLimit_;
    lowered.rlim_cur = static_cast<rlim_t>(limitBytes);
    ::setrlimit(RLIMIT_FSIZE, &lowered);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
    ::signal(SIGXFSZ, previousHandler_);
}

QStringList FolderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace kr3950::test
