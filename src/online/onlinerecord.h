#pragma once

#include "instrument/kr3950abi.h"

#include <cstddef>

namespace kr3950 {

// The instrument's live readings as ReadOnlineData fills them: the 72-byte little-endian record of
// the instrument library's interface, used as it stands so that the library writes straight into it.
using OnlineRecord = KR3950OnlineRecord;

inline constexpr std::size_t kOnlineRecordSize = 72;

static_assert(sizeof(OnlineRecord) == kOnlineRecordSize);
static_assert(offsetof(OnlineRecord, time) == 0);
static_assert(offsetof(OnlineRecord, gammaDoseRate) == 16);
static_assert(offsetof(OnlineRecord, countRate) == 20);
static_assert(offsetof(OnlineRecord, gammaError) == 22);
static_assert(offsetof(OnlineRecord, neutronCountRate) == 24);
static_assert(offsetof(OnlineRecord, neutronError) == 28);
static_assert(offsetof(OnlineRecord, modeWord32) == 32);
static_assert(offsetof(OnlineRecord, gammaMode) == 36);
static_assert(offsetof(OnlineRecord, neutronMode) == 40);
static_assert(offsetof(OnlineRecord, modeWord44) == 44);
static_assert(offsetof(OnlineRecord, battery) == 48);
static_assert(offsetof(OnlineRecord, temperature) == 49);
static_assert(offsetof(OnlineRecord, latitude) == 56);
static_assert(offsetof(OnlineRecord, longitude) == 64);

} // namespace kr3950
