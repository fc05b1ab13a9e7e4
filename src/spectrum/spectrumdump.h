#pragma once

#include <QString>

namespace kr3950 {

struct SpectrumRecord;

// Every field of a record as "name<TAB>value" lines (LF ends), for scripts and comparisons:
// numbers with "%.17g", the start time as whole seconds since 1970, one line per calibration point
// ("first second"), one "nuclide<TAB>name<TAB>type<TAB>confidence" line per result, and last
// "channels" with all counts separated by blanks.
QString DumpSpectrumRecord(const SpectrumRecord &record);

} // namespace kr3950
