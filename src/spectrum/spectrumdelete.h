#pragma once

#include <QString>

namespace kr3950 {

class KR3950Library;

enum class SpectrumDeleteResult { Refused, NotDeleted, Deleted };

// Deletes a spectrum file from the instrument inside a write period: Refused when the instrument
// refuses the period (nothing is touched); NotDeleted when the file's attributes cannot be read, a
// read-only file cannot be made writable or the deletion fails; Deleted otherwise.
SpectrumDeleteResult DeleteSpectrumFile(const KR3950Library &library, const QString &instrumentRoot,
                                        const QString &path);

} // namespace kr3950
