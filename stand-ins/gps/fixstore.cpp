/*
 * Guards the last fix and its arrival time with one mutex shared by the reading thread and
 * callers.
 */
#include "fixstore.h"

namespace gps {

void FixStore::Update(const NmeaFix &fix, Clock::time_point when) {
    const std::lock_guard lock(mutex_);
    fix_ = fix;
    when_ = when;
}

void FixStore::Clear() {
    const std::lock_guard lock(mutex_);
    fix_.reset();
}

std::optional<NmeaFix> FixStore::Latest(Clock::time_point now) const {
    const std::lock_guard lock(mutex_);
    // A fix exactly kMaxFixAge old still counts; Clear leaves when_ alone because fix_ is checked
    // first.
    if (!fix_ || now - when_ > kMaxFixAge)
        return std::nullopt;
    return fix_;
}

} // namespace gps
