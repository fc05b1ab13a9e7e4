#pragma once

// Standard library and POSIX only: the console updater compiles this file too.

#include <string>

namespace kr3950 {

// Name of the lock that keeps one copy of the program running; the updater waits on the same
// name before it replaces the program's files.
inline constexpr char kInstanceLockName[] = "{4B6347E2-66CB-4a29-9E75-CDC0DBDD3F74}";

// An exclusive flock() on the lock file. The lock belongs to the open file, so it ends with the
// process however the process ends; the descriptor is close-on-exec, so a process started by the
// holder (the updater, the restarted program) never inherits it. The file itself is never deleted:
// deleting it would let a waiter hold a lock on a file that a newcomer no longer sees.
//
// Only a regular file of the user's own serves as the lock: in a folder that others may write to
// (/tmp) someone else could plant a file and hold its lock, or a link, folder or FIFO at the path.
// Such a path is "unusable", which is not the same as a lock held by another copy of the program.
class InstanceLock {
public:
    // $XDG_RUNTIME_DIR/<name> when that variable names an absolute folder; otherwise
    // /tmp/<name>-<user id>, as /tmp is shared by every user and the lock is per user.
    static std::string LockFilePath();

    explicit InstanceLock(std::string path = LockFilePath());
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock without waiting. False when another process (or another InstanceLock of this
    // process) holds it, or when the lock file is unusable.
    bool TryAcquire();
    // Waits without time limit until the lock is free and takes it. False only when the lock file
    // is unusable.
    bool AcquireBlocking();
    void Release();

    bool IsHeld() const { return descriptor_ >= 0; }
    const std::string &path() const { return path_; }
    // After a false answer: whether the lock file cannot be used at all, and why (empty when the
    // lock is merely held by someone else).
    bool unusable() const { return !problem_.empty(); }
    const std::string &problem() const { return problem_; }

private:
    bool Acquire(int operation);
    int OpenOwnLockFile(); // the descriptor, or -1 with problem_ set

    std::string path_;
    std::string problem_;
    int descriptor_ = -1;
};

} // namespace kr3950
