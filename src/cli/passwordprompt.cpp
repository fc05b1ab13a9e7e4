#include "cli/passwordprompt.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace kr3950::cli {

namespace {

// A password line longer than this is cut; it never matches then.
constexpr std::size_t kMaxPasswordBytes = 4096;

// Signals that end the program while echo is off; their handler puts the terminal back first.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr std::size_t kEndingSignalCount = std::size(kEndingSignals);

// Read by the signal handler, hence static storage filled before the handler is installed.
struct termios savedSettings;

extern "C" void RestoreEchoAndEnd(int signalNumber) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

// The bytes up to the first line end (CR LF or LF) of standard input; nullopt when it ends before
// any byte.
std::optional<std::string> readLine() {
    std::string line;
    bool readAny = false;
    for (;;) {
        char c = 0;
        const ssize_t count = read(STDIN_FILENO, &c, 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        readAny = true;
        if (c == '\n')
            break;
        if (line.size() < kMaxPasswordBytes)
            line.push_back(c);
    }
    if (!readAny)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The prompt's line, typed with echo off. Signals that would end the program meanwhile put the
// echo back first; the previous actions return afterwards.
std::optional<std::string> readLineWithoutEcho(QTextStream &prompt) {
    if (tcgetattr(STDIN_FILENO, &savedSettings) != 0)
        return std::nullopt;
    struct sigaction previous[kEndingSignalCount];
    struct sigaction action {};
    action.sa_handler = RestoreEchoAndEnd;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kEndingSignalCount; ++i) {
        sigaction(kEndingSignals[i], nullptr, &previous[i]);
        if (previous[i].sa_handler != SIG_IGN)
            sigaction(kEndingSignals[i], &action, nullptr);
    }
    struct termios silent = savedSettings;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    std::optional<std::string> line;
    if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent) == 0) {
        // The prompt comes once echo is off, so nothing typed after it shows.
        prompt << QCoreApplication::translate("kr3950::CPasswDlg", "Enter Password:") << ' ';
        prompt.flush();
        line = readLine();
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedSettings);
        prompt << '\n';
        prompt.flush();
    }
    for (std::size_t i = 0; i < kEndingSignalCount; ++i)
        sigaction(kEndingSignals[i], &previous[i], nullptr);
    return line;
}

} // namespace

std::optional<QString> ReadPassword(PasswordSource source, QTextStream &prompt) {
    std::optional<std::string> line;
    if (source == PasswordSource::StandardIn)
        line = readLine();
    else if (isatty(STDIN_FILENO))
        line = readLineWithoutEcho(prompt);
    if (!line)
        return std::nullopt;
    return QString::fromUtf8(line->data(), static_cast<qsizetype>(line->size()));
}

} // namespace kr3950::cli
