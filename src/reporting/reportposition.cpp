/*
 * Turns a position and a dose rate into the texts and the integer the reporting service receives.
 * Coordinates get seven decimals with a full stop, and a missing position becomes "N/A" for both
 * values.
 */
#include "reporting/reportposition.h"

#include "app/decimalformat.h"

#include <cmath>
#include <limits>

namespace kr3950 {

namespace {

// The service reads a full stop whatever the interface language writes.
QString withFullStop(QString text) {
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

// Both coordinates go through FormatNumber with seven decimals, and any comma it writes is then
// swapped for a full stop.
ReportPosition formatted(double latitude, double longitude) {
    return {withFullStop(CDecimalFormat::FormatNumber("%02.7f", latitude)),
            withFullStop(CDecimalFormat::FormatNumber("%03.7f", longitude))};
}

ReportPosition unknown() {
    return {QLatin1String(kNoPositionText), QLatin1String(kNoPositionText)};
}

} // namespace

ReportPosition ReceiverPosition(std::optional<std::pair<double, double>> latitudeLongitude) {
    if (!latitudeLongitude)
        return unknown();
    return formatted(latitudeLongitude->first, latitudeLongitude->second);
}

// A zero in either coordinate counts as no position, just like kNoCoordinate. For example, (50.1,
// 0.0) gives "N/A" and "N/A", never a half-known position.
ReportPosition RecordPosition(double latitude, double longitude) {
    if (latitude == kNoCoordinate || longitude == kNoCoordinate || latitude == 0.0 || longitude == 0.0)
        return unknown();
    return formatted(latitude, longitude);
}

int32_t ReportDoseRate(float microSievertPerHour) {
    // Multiplied in single precision, as the record holds it: 0.29 gives 29, not 28.
    const double hundredths = std::trunc(static_cast<double>(microSievertPerHour * 100.0F));
    // A NaN rate stays NaN after the multiply and trunc, so it is answered as 0 rather than cast,
    // because casting NaN to an integer is undefined.
    if (std::isnan(hundredths))
        return 0;
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    // Values are clamped before the cast. For example, 3e7 µSv/h gives 3e9 hundredths, which is
    // above 2147483647, so the int32 maximum is returned instead of making an undefined cast.
    if (hundredths <= kLowest)
        return std::numeric_limits<int32_t>::min();
    if (hundredths >= kHighest)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(hundredths);
}

} // namespace kr3950
