/*
 * Resets a spectrum record and evaluates its quadratic energy calibration.
 */
#include "spectrum/spectrumrecord.h"

#include <QDateTime>

namespace kr3950 {

void SpectrumRecord::ResetSpectrum() {
    *this = SpectrumRecord();
    startTime = QDateTime::currentSecsSinceEpoch();
}

double SpectrumRecord::EnergyOfChannel(int channel) const {
    const double ch = static_cast<double>(channel);
    // With coefficients 1, 2 and 0.5, channel 10 gives 1 + 20 + 50 = 71 keV.
    return energyCoefficients[0] + energyCoefficients[1] * ch + energyCoefficients[2] * ch * ch;
}

} // namespace kr3950
