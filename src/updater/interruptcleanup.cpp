/*
 * Lets SIGINT, SIGTERM and SIGHUP remove the temporary file being written before they end the
 * process. The file's name lives in recordedPath, which CreateTemporary fills after mkostemp and
 * which Commit and Discard clear. Each of them works under SignalHold, so the handler reads either
 * no path or a whole one. The first InterruptCleanup object installs the handler and saves the
 * earlier actions in previousActions, and only that object restores them.
 */
#include "updater/interruptcleanup.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace kr3950::updater {

namespace {

constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr std::size_t kCleanedSignalCount = std::size(kCleanedSignals);

// Read by the signal handler: static storage, changed only while the signals are held back.
char recordedPath[PATH_MAX];
// Index i holds the action that kCleanedSignals[i] had before the handler was installed.
struct sigaction previousActions[kCleanedSignalCount];
bool installed = false;

extern "C" void RemoveTemporaryAndEnd(int signalNumber) {
    if (recordedPath[0] != '\0')
        unlink(recordedPath);
    // Goes back to the default action so the raised signal ends the process with its usual status
    // instead of running this handler again.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber); // delivered as soon as the handler returns, now with the default action
}

// Holds the cleaned signals back for the life of the object.
class SignalHold {
public:
    SignalHold() {
        sigset_t held;
        sigemptyset(&held);
        for (const int signalNumber : kCleanedSignals)
            sigaddset(&held, signalNumber);
        sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    ~SignalHold() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    SignalHold(const SignalHold &) = delete;
    SignalHold &operator=(const SignalHold &) = delete;

private:
    sigset_t previous_;
};

void Forget() {
    recordedPath[0] = '\0';
}

} // namespace

InterruptCleanup::InterruptCleanup() {
    if (installed)
        return;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    // While the handler runs, all three signals are held back, so a second one cannot interrupt
    // the removal.
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kCleanedSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (std::size_t i = 0; i < kCleanedSignalCount; ++i) {
        sigaction(kCleanedSignals[i], nullptr, &previousActions[i]);
        if (previousActions[i].sa_handler != SIG_IGN)
            sigaction(kCleanedSignals[i], &action, nullptr);
    }
    installed = true;
    // Objects made while the handlers are already in place leave installer_ false and restore
    // nothing.
    installer_ = true;
}

InterruptCleanup::~InterruptCleanup() {
    if (!installer_)
        return;
    for (std::size_t i = 0; i < kCleanedSignalCount; ++i)
        sigaction(kCleanedSignals[i], &previousActions[i], nullptr);
    installed = false;
}

int InterruptCleanup::CreateTemporary(std::string &pattern) {
    // The name and its NUL must fit recordedPath; a longer pattern fails with ENAMETOOLONG before
    // any file is made.
    if (pattern.size() >= sizeof recordedPath) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const SignalHold hold;
    const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
    // mkostemp wrote the final name into pattern; it is copied with its NUL, and only when a file
    // was made.
    if (descriptor >= 0)
        std::memcpy(recordedPath, pattern.c_str(), pattern.size() + 1);
    return descriptor;
}

bool InterruptCleanup::Commit(const std::string &temporary, const std::string &target) {
    const SignalHold hold;
    if (rename(temporary.c_str(), target.c_str()) != 0)
        return false;
    // After the rename the temporary name no longer holds this copy, so a later signal must not
    // unlink it.
    Forget();
    return true;
}

void InterruptCleanup::Discard(const std::string &temporary) {
    const SignalHold hold;
    // The result of unlink is not checked; the path is forgotten either way.
    unlink(temporary.c_str());
    Forget();
}

} // namespace kr3950::updater
