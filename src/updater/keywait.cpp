#include "updater/keywait.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <termios.h>
#include <unistd.h>

namespace kr3950::updater {

namespace {

// Signals that end the process while it waits; their handler puts the terminal back first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::size_t kEndingSignalCount = std::size(kEndingSignals);

// Read by the signal handler, hence static storage filled before the handler is installed.
struct termios savedSettings;

extern "C" void RestoreTerminalAndEnd(int signalNumber) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// Installs the handler for the ending signals that are not ignored; keeps the previous actions.
void InstallEndingHandlers(struct sigaction (&previous)[kEndingSignalCount]) {
    struct sigaction action {};
    action.sa_handler = RestoreTerminalAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        sigaction(kEndingSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(kEndingSignals[i], &action, nullptr);
    }
}

void RestoreHandlers(const struct sigaction (&previous)[kEndingSignalCount]) {
    for (std::size_t i = 0; i < kEndingSignalCount; ++i)
        sigaction(kEndingSignals[i], &previous[i], nullptr);
}

} // namespace

void WaitForKey() {
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedSettings) != 0)
        return;
    struct termios keySettings = savedSettings;
    keySettings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    keySettings.c_cc[VMIN] = 1;
    keySettings.c_cc[VTIME] = 0;

    struct sigaction previous[kEndingSignalCount];
    InstallEndingHandlers(previous);
    if (tcsetattr(STDIN_FILENO, TCSANOW, &keySettings) == 0) {
        char key;
        while (read(STDIN_FILENO, &key, 1) < 0 && errno == EINTR) {
        }
        // An arrow or function key sends several bytes; the rest must not reach the shell afterwards.
        tcflush(STDIN_FILENO, TCIFLUSH);
        tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    }
    RestoreHandlers(previous);
}

} // namespace kr3950::updater
