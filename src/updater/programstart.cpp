#include "updater/programstart.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kr3950::updater {

namespace {

// Exit code of the started process when the program cannot be run in it, as the shells use.
constexpr int kCannotExecute = 127;

// The child changes its folder before it runs the program, so a relative path is made absolute first.
std::string AbsolutePath(const std::string &path) {
    if (!path.empty() && path.front() == '/')
        return path;
    char current[PATH_MAX];
    if (getcwd(current, sizeof current) == nullptr)
        return path;
    return std::string(current) + '/' + path;
}

// What the child reports through the pipe when it fails: the step and its errno.
struct ChildFailure {
    int step; // kStepFolder or kStepProgram
    int error;
};
constexpr int kStepFolder = 0;
constexpr int kStepProgram = 1;

[[noreturn]] void RunChild(const std::string &program, const std::string &folder, int report) {
    // Only async-signal-safe calls from here on.
    char *const arguments[] = {const_cast<char *>(program.c_str()), nullptr};
    setsid();
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        if (nothing != STDIN_FILENO)
            close(nothing);
    }
    ChildFailure failure{kStepFolder, 0};
    if (chdir(folder.c_str()) == 0) {
        execv(program.c_str(), arguments);
        failure.step = kStepProgram;
    }
    failure.error = errno;
    (void)!write(report, &failure, sizeof failure);
    _exit(kCannotExecute);
}

} // namespace

StartResult StartDetached(const std::string &programPath, const std::string &folder) {
    const std::string program = AbsolutePath(programPath);
    // The pipe closes on a successful exec (close-on-exec): an empty read means the program runs.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return {false, std::strerror(errno)};
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return {false, std::strerror(error)};
    }
    if (child == 0)
        RunChild(program, folder, report[1]);
    close(report[1]);
    ChildFailure failure{};
    ssize_t count;
    do {
        count = read(report[0], &failure, sizeof failure);
    } while (count < 0 && errno == EINTR);
    close(report[0]);
    if (count != static_cast<ssize_t>(sizeof failure))
        return {true, {}};
    waitpid(child, nullptr, 0); // the child has ended at once: no zombie left behind
    return {false, (failure.step == kStepFolder ? "cannot enter " + folder + ": " : std::string()) +
                       std::strerror(failure.error)};
}

} // namespace kr3950::updater
