#pragma once

#include <string>

namespace kr3950::updater {

struct StartResult {
    bool started = false;
    std::string reason; // why the program could not be started; empty when it was
};

// Starts the program at programPath (no arguments) with folder as its working folder, in a session
// of its own so that closing the updater's terminal does not end it, with standard input from
// /dev/null. Not waited for; the answer says whether the program itself is running, so a program
// file without execute permission or a missing one is reported rather than lost in a child process.
StartResult StartDetached(const std::string &programPath, const std::string &folder);

} // namespace kr3950::updater
