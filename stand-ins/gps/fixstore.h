#pragma once

#include "nmeaparser.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace gps {

// The last valid fix and when it came, shared by the reading thread and the callers.
class FixStore {
public:
    using Clock = std::chrono::steady_clock;

    // A fix older than this is no longer the receiver's position.
    static constexpr std::chrono::seconds kMaxFixAge{5};

    void Update(const NmeaFix &fix, Clock::time_point when);
    void Clear();
    // The last fix when it is at most kMaxFixAge old at `now`.
    std::optional<NmeaFix> Latest(Clock::time_point now) const;

private:
    mutable std::mutex mutex_;
    std::optional<NmeaFix> fix_;
    Clock::time_point when_{};
};

} // namespace gps
