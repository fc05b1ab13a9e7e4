#pragma once

#include <string>

namespace kr3950::bench {

// A day log of `lines` valid lines spread over the day in time order (backgrounds with and without
// coordinates, alarms, system events, errors; no attachments), CR LF ends, correct checksums.
std::string GenerateDayLog(int lines);

} // namespace kr3950::bench
