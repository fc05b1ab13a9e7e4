#include "updater/programstart.h"

#include <climits>
#include <fcntl.h>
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

} // namespace

bool StartDetached(const std::string &programPath, const std::string &folder) {
    const std::string program = AbsolutePath(programPath);
    char *const arguments[] = {const_cast<char *>(program.c_str()), nullptr};
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child > 0)
        return true;
    // The child: only async-signal-safe calls from here on.
    setsid();
    const int nothing = open("/dev/null", O_RDONLY);
    if (nothing >= 0) {
        dup2(nothing, STDIN_FILENO);
        if (nothing != STDIN_FILENO)
            close(nothing);
    }
    if (chdir(folder.c_str()) == 0)
        execv(program.c_str(), arguments);
    _exit(kCannotExecute);
}

} // namespace kr3950::updater
