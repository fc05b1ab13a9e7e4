#pragma once

#include <string>

namespace kr3950::bench {

// A day log of `lines` valid lines spread over the day in time order (backgrounds with and without
// coordinates, alarms, system events, errors; no attachments), CR LF ends, correct checksums. With
// `lateEvery` > 0 every lateEvery-th line is late: it carries the time of a line 50 lines earlier.
std::string GenerateDayLog(int lines, int lateEvery = 0);

} // namespace kr3950::bench
