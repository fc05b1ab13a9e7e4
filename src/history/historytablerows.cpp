/*
 * Turns a day's history records into the rows of the history table. Each record, in order, is
 * asked of the event catalogue for its rows under the filter and units, and each catalogue row
 * becomes one table row that repeats the record's index, time, colour, attachment mark and
 * optional coordinate texts. Both overloads walk the records by position, so a row's recordIndex
 * is the record's position in the input.
 */
#include "history/historytablerows.h"

#include "app/decimalformat.h"

namespace kr3950 {

namespace {

constexpr char kAttachmentMark[] = "+";

void appendRowsOfRecord(std::vector<HistoryTableRow> &rows, const HistoryRecord &record, std::size_t index,
                        int filter, bool sievertUnits, bool withCoordinates) {
    // A record with no catalogue row under the filter adds no table row at all; a record with
    // three adds three adjacent rows, all with the same recordIndex.
    const std::vector<EventRow> eventRows = CEventCatalogue::RowsOfRecord(record, filter, sievertUnits);
    if (eventRows.empty())
        return;
    // The fields shared by the record's rows are set once; the loop below only overwrites the
    // event and value texts before pushing each copy.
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

} // namespace

std::vector<HistoryTableRow> BuildHistoryTableRows(const std::vector<HistoryRecord> &records, int filter,
                                                   bool sievertUnits, bool withCoordinates) {
    std::vector<HistoryTableRow> rows;
    // Reserves one row per record; records that yield several rows grow the vector past this.
    rows.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index)
        appendRowsOfRecord(rows, records[index], index, filter, sievertUnits, withCoordinates);
    return rows;
}

std::vector<HistoryTableRow> BuildHistoryTableRows(const HistoryDay &day, int filter, bool sievertUnits,
                                                   bool withCoordinates) {
    std::vector<HistoryTableRow> rows;
    rows.reserve(day.size());
    for (std::size_t index = 0; index < day.size(); ++index)
        appendRowsOfRecord(rows, day.record(index), index, filter, sievertUnits, withCoordinates);
    return rows;
}

} // namespace kr3950
