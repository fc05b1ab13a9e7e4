#pragma once

#include <string>

namespace kr3950::updater {

// Starts the program at programPath (no arguments) with folder as its working folder, in a session
// of its own so that closing the updater's terminal does not end it, with standard input from
// /dev/null. Not waited for; false only when no process could be made, not when the program fails
// to start inside it.
bool StartDetached(const std::string &programPath, const std::string &folder);

} // namespace kr3950::updater
