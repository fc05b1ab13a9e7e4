#pragma once

#include <QString>

#include <optional>
#include <vector>

class QDate;

namespace kr3950 {

// The columns of the history table: time, event, value, with coordinates longitude and latitude,
// and last the attachment mark.
enum class HistoryColumn { Time, Event, Value, Longitude, Latitude, Mark };

// The columns in display order for the layout.
std::vector<HistoryColumn> HistoryColumns(bool withCoordinates);
// Header text of a column (the mark column has none).
QString HistoryColumnHeader(HistoryColumn column);
// Widths of the columns as fractions of the client width: with coordinates 0.15, 0.40, 0.16, 0.12,
// 0.12, 0.05; without 0.15, 0.55, 0.25, 0.05.
std::vector<double> HistoryColumnFractions(bool withCoordinates);
// Pixel widths: each fraction of (client width - 1), truncated.
std::vector<int> HistoryColumnWidths(int clientWidth, bool withCoordinates);

// The caption bar text: "Date: <long date> / <instrument title> /", the date in the user's long
// date format; today when no day is selected.
QString HistoryCaptionText(const std::optional<QDate> &selectedDay, const QString &instrumentTitle);

} // namespace kr3950
