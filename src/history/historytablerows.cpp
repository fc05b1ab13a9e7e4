#include "history/historytablerows.h"

#include "app/decimalformat.h"

namespace kr3950 {

namespace {

constexpr char kAttachmentMark[] = "+";

} // namespace

std::vector<HistoryTableRow> BuildHistoryTableRows(const std::vector<HistoryRecord> &records, int filter,
                                                   bool sievertUnits, bool withCoordinates) {
    std::vector<HistoryTableRow> rows;
    rows.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        const HistoryRecord &record = records[index];
        const std::vector<EventRow> eventRows = CEventCatalogue::RowsOfRecord(record, filter, sievertUnits);
        if (eventRows.empty())
            continue;
        HistoryTableRow row;
        row.recordIndex = index;
        row.time = record.time;
        row.colour = CEventCatalogue::TextColourOfCode(record.code);
        if (record.hasAttachment())
            row.markText = QLatin1String(kAttachmentMark);
        if (withCoordinates) {
            row.longitudeText = CDecimalFormat::FormatLongitude(record.longitude);
            row.latitudeText = CDecimalFormat::FormatLatitude(record.latitude);
        }
        for (const EventRow &eventRow : eventRows) {
            row.eventText = eventRow.eventText;
            row.valueText = eventRow.valueText;
            rows.push_back(row);
        }
    }
    return rows;
}

} // namespace kr3950
