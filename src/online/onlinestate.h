#pragma once

#include "online/onlinerecord.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>

namespace kr3950 {

class KR3950Library;

// Fills a record with the instrument's current readings; nonzero when it did.
using OnlineReader = std::function<int(OnlineRecord &record)>;

// ReadOnlineData of the instrument library for the instrument at `root`.
OnlineReader LibraryOnlineReader(const KR3950Library &library, const QString &root);

// The program's one set of live readings, shared by the reporting thread and the on-line windows:
// the record (filled and read under a lock), the connection flag that the reporting thread keeps,
// and the flag by which an open on-line window pauses the thread's polling.
class OnlineState {
public:
    OnlineState() = default;
    OnlineState(const OnlineState &) = delete;
    OnlineState &operator=(const OnlineState &) = delete;

    // Lets the reader fill the shared record under the lock; on success `filled` receives a copy.
    // After a failed read the record is not looked at.
    int Fill(const OnlineReader &reader, OnlineRecord &filled);

    OnlineRecord Record() const;
    void SetRecord(const OnlineRecord &record);
    void SetPosition(double latitude, double longitude);

    // Result of the reporting thread's last read: true when it succeeded.
    std::atomic<bool> connected{true};
    // Cleared while an on-line window polls, so that the reporting thread does not.
    std::atomic<bool> readOnline{true};

private:
    mutable std::mutex mutex_;
    OnlineRecord record_{};
};

} // namespace kr3950
