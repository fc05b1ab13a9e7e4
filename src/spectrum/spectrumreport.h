#pragma once

#include <QString>

namespace kr3950 {

struct SpectrumRecord;

// The spectrum information text shown under the plot: start, times, rates, temperature,
// position, calibrations and identification results, in the interface language.
QString BuildSpectrumReport(const SpectrumRecord &record);

} // namespace kr3950
