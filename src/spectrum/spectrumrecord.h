#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kr3950 {

struct PointPair {
    double first = 0.0;
    double second = 0.0;
};

struct NuclideResult {
    QString name;
    QString type;
    QString confidence;
};

// One gamma spectrum as the instrument saved it: counts, times, calibrations, identification
// results and the readings stored with it. A plain value; readers and writers live apart.
struct SpectrumRecord {
    QString name; // file name without folder and extension
    QString path; // full path of the file read
    std::vector<int32_t> channels;
    double realTime = -1.0; // seconds
    double liveTime = -1.0; // seconds
    int64_t startTime = 0;  // seconds since 1970 (UTC); 0: the file had no usable year
    double longitude = 4294967295.0;
    double latitude = 4294967295.0;
    std::array<double, 3> energyCoefficients{}; // E(ch) = a + b*ch + c*ch^2 keV
    std::array<double, 2> fwhmCoefficients{};   // FWHM = c0 + c1*n keV
    // FWHM given as points: width list empty means the polynomial form.
    std::vector<PointPair> fwhmWidthPoints;  // first = FWHM keV, second = exponent
    std::vector<PointPair> fwhmEnergyPoints; // first = energy keV
    std::vector<PointPair> efficiencyXPoints;
    std::vector<PointPair> efficiencyYPoints;
    std::vector<NuclideResult> nuclides;
    QString instrumentVersion;
    QString doseRateUnits; // upper case
    QString countRateText; // as written in the file
    QString doseRateText;  // as written in the file
    int32_t temperature = 0;

    // Every field back to its empty value; the start time becomes the current time.
    void ResetSpectrum();
    double EnergyOfChannel(int channel) const;
    bool HasFwhmPoints() const { return !fwhmWidthPoints.empty(); }
};

} // namespace kr3950
