#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kr3950 {

// Latitude and longitude as the reporting service receives them.
struct ReportPosition {
    QString latitude;
    QString longitude;
};

// Wire text for a position that is not known.
inline constexpr const char *kNoPositionText = "N/A";

// Position texts from a receiver's fix, or "N/A" for both when there is none.
ReportPosition ReceiverPosition(std::optional<std::pair<double, double>> latitudeLongitude);
// Position texts from the on-line record's coordinates: "N/A" for both when either is 0 or the
// no-coordinate value.
ReportPosition RecordPosition(double latitude, double longitude);
// The dose rate in hundredths of a µSv/h, cut toward zero; out-of-range values are clamped.
int32_t ReportDoseRate(float microSievertPerHour);

} // namespace kr3950
