#pragma once

#include <QString>

namespace kr3950 {
struct SpectrumRecord;
}

namespace kr3950::test {

// The reference reader: the same answers as ReadN42Spectrum, found by rewinding searches.
bool ReadN42SpectrumByRewinding(const QString &path, SpectrumRecord &record);

} // namespace kr3950::test
