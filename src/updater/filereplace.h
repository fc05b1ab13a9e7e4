#pragma once

#include <chrono>
#include <string>

namespace kr3950::updater {

// A program file can be busy for a moment after the program ended; the copy is tried again.
inline constexpr int kMaxCopyAttempts = 10;
inline constexpr std::chrono::seconds kCopyRetryPause{1};

// The updater's temporary copies are named this prefix and six letters or digits (mkstemp), so
// that leftovers of an earlier, killed run are known for certain and nothing else is taken for one.
inline constexpr char kTemporaryNamePrefix[] = "tmp-kr3950-update-";

struct CopyResult {
    bool copied = false;
    bool worthRetrying = true; // false when the source can never be copied (a link, not a regular file)
    std::string reason;        // what failed, for diagnostics; empty after a copy
};

// One attempt to put a copy of source in the place of target. The bytes go to a new temporary file
// in the target's folder (see kTemporaryNamePrefix), which reaches the disk and is then renamed
// over target: target is at every moment either the old file or the complete new one, whatever its
// own write permission, and nothing is left behind on a failure or an interrupting signal (see
// InterruptCleanup). A source that is a symbolic link is refused.
//
// Permissions: a replaced file keeps its own bits, made writable by its owner (the read-only mark is
// cleared); a new file gets 0755 when the source is a program (an execute bit and an ELF or "#!"
// start) and 0644 otherwise. What a pack says beyond that is not trusted: a pack from a FAT stick
// has 0777 on every file, one from a zip 0644 on its programs. Set-id bits are never carried.
CopyResult ReplaceFile(const std::string &source, const std::string &target);

// ReplaceFile up to kMaxCopyAttempts times, kCopyRetryPause apart; the result of the last attempt.
CopyResult ReplaceFileWithRetries(const std::string &source, const std::string &target);

// Removes from folder (ending in "/") the regular files of the user's own that carry the name of a
// temporary copy: the litter of a run that was killed outright. Links, folders and other names stay.
void RemoveLeftoverCopies(const std::string &folder);

} // namespace kr3950::updater
