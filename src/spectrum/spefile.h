#pragma once

#include <QString>

namespace kr3950 {

struct SpectrumRecord;

// Channel (as a fraction) at which the record's energy calibration gives `energy` keV; 0 when the
// calibration has no such channel. Of two roots the first is taken when it lies inside the
// spectrum (0 < x < channelCount), else the second.
double SolveChannelForEnergy(const SpectrumRecord &record, double energy, int channelCount);

// Writes the record as a GBS identify spectrum file (".spe"): keyword lines and value lines, CR LF
// line ends, full stops in every number, 8-bit text in the interface language's code page. The
// second line is `instrumentTitle` followed by the record's instrument version. Answers false when
// the file cannot be written or a text cannot be represented; no partial file is then left behind
// and an existing file keeps its content.
bool WriteSpeFile(const SpectrumRecord &record, const QString &instrumentTitle, const QString &path);

} // namespace kr3950
