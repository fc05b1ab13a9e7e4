#pragma once

#include "history/eventcatalogue.h"
#include "history/historyday.h"
#include "history/historyrecord.h"

#include <QString>

#include <vector>

namespace kr3950 {

// One row of the history table: the texts of its columns and where it came from.
struct HistoryTableRow {
    std::size_t recordIndex = 0;
    KR3950DateTime time{};
    QString eventText;
    QString valueText;
    QString longitudeText; // filled only with coordinates
    QString latitudeText;  // filled only with coordinates
    QString markText;      // "+" when the event has an attachment
    TextColour colour = TextColour::Default;
};

// The rows the history table shows for a day: every record in order, each turned into its
// catalogue rows under the filter; the coordinate texts only when they are shown.
std::vector<HistoryTableRow> BuildHistoryTableRows(const std::vector<HistoryRecord> &records, int filter,
                                                   bool sievertUnits, bool withCoordinates);
std::vector<HistoryTableRow> BuildHistoryTableRows(const HistoryDay &day, int filter, bool sievertUnits,
                                                   bool withCoordinates);

} // namespace kr3950
