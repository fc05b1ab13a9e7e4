/*
 * Guards the one shared live record with a single mutex taken by every member. Fill runs the
 * reader itself under that lock, so a read never interleaves with SetRecord or SetPosition.
 */
#include "online/onlinestate.h"

#include "instrument/kr3950library.h"

namespace kr3950 {

OnlineReader LibraryOnlineReader(const KR3950Library &library, const QString &root) {
    // The library is captured by reference and must outlive the reader; root is copied into it.
    return [&library, root](OnlineRecord &record) { return library.ReadOnlineData(root, record); };
}

int OnlineState::Fill(const OnlineReader &reader, OnlineRecord &filled) {
    const std::lock_guard lock(mutex_);
    const int result = reader(record_);
    // `filled` is written only when the read succeeded; otherwise it keeps whatever it held.
    if (result != 0)
        filled = record_;
    return result;
}

OnlineRecord OnlineState::Record() const {
    const std::lock_guard lock(mutex_);
    return record_;
}

void OnlineState::SetRecord(const OnlineRecord &record) {
    const std::lock_guard lock(mutex_);
    record_ = record;
}

void OnlineState::SetPosition(double latitude, double longitude) {
    const std::lock_guard lock(mutex_);
    record_.latitude = latitude;
    record_.longitude = longitude;
}

} // namespace kr3950
