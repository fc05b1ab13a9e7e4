#pragma once

#include <string>

namespace kr3950::updater {

// Keeps an interrupted copy from leaving its temporary file behind. While an InterruptCleanup
// lives, SIGINT, SIGTERM and SIGHUP (closing the terminal) remove the temporary file that is being
// written, then end the process as the signal would have; signals that were ignored when it was
// made stay ignored. The temporary file is made, renamed and removed only through the functions
// below, which hold those signals back while they change what is recorded, so the handler never
// sees half a change. Without a live InterruptCleanup they work the same, without the handlers.
class InterruptCleanup {
public:
    InterruptCleanup();
    ~InterruptCleanup();
    InterruptCleanup(const InterruptCleanup &) = delete;
    InterruptCleanup &operator=(const InterruptCleanup &) = delete;

    // mkostemp() on pattern (ending in "XXXXXX"), recording the name made; the descriptor or -1.
    static int CreateTemporary(std::string &pattern);
    // Renames the recorded temporary file over target; false with errno set when that fails (the
    // file then stays recorded, for Discard).
    static bool Commit(const std::string &temporary, const std::string &target);
    // Removes the temporary file and forgets it.
    static void Discard(const std::string &temporary);

private:
    bool installer_ = false; // the one object that installed the handlers restores the old ones
};

} // namespace kr3950::updater
