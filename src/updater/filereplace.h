#pragma once

#include <chrono>
#include <string>

namespace kr3950::updater {

// A program file can be busy for a moment after the program ended; the copy is tried again.
inline constexpr int kMaxCopyAttempts = 10;
inline constexpr std::chrono::seconds kCopyRetryPause{1};

struct CopyResult {
    bool copied = false;
    bool worthRetrying = true; // false when the source can never be copied (not a regular file)
    std::string reason;        // what failed, for diagnostics; empty after a copy
};

// One attempt to put a copy of source in the place of target. The bytes go to a new temporary file
// "tmpXXXXXX" in the target's folder, which takes the source's permission bits, reaches the disk and
// is then renamed over target: target is at every moment either the old file or the complete new
// one, whatever its own write permission, and nothing is left behind on a failure.
CopyResult ReplaceFile(const std::string &source, const std::string &target);

// ReplaceFile up to kMaxCopyAttempts times, kCopyRetryPause apart; the result of the last attempt.
CopyResult ReplaceFileWithRetries(const std::string &source, const std::string &target);

} // namespace kr3950::updater
