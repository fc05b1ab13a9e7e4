/*
 * Counts and locates the table rows of a day without formatting them. A record's or entry's row
 * count follows from its event code, the filter bits and which rates are present.
 * BuildHistoryRowIndex expands each record into that many (index, part) references. HistoryRowAt
 * later formats only the referenced part, through CEventCatalogue::RowsOfRecord. The counts here
 * must agree with what RowsOfRecord gives, or a reference would point past a record's rows.
 */
#include "history/historyrowindex.h"

#include "app/decimalformat.h"

namespace kr3950 {

namespace {

constexpr char kAttachmentMark[] = "+";

bool present(double value) {
    // A rate is absent only when it equals kAbsentValue exactly; an overload value counts as
    // present and gets a row.
    return value != kAbsentValue;
}

// A full record or a day's entry: both carry the code and the three rates.
template <typename Record> bool countRowShown(const Record &record, int filter) {
    // The count rate row needs both the cps filter bit and a count rate other than the absent
    // value converted to int.
    return (filter & kFilterCpsValues) != 0 && record.countRate != static_cast<int>(kAbsentValue);
}

template <typename Record> int rowCount(const Record &record, int filter) {
    const int classBit = CEventCatalogue::ClassOfCode(record.code);
    if (classBit == 0)
        return 1; // a code outside the catalogue is always shown
    if ((filter & classBit) == 0)
        return 0;
    // Example: a 'G' record with a dose rate and a count rate gives 2 rows when kFilterCpsValues
    // is set and 1 when it is not; a 'B' record can give up to 3.
    switch (record.code) {
    case u'A':
    case u'a':
        return present(record.doseRate) ? 1 : 0;
    case u'N':
        return present(record.neutronRate) ? 1 : 0;
    case u'G':
        return (present(record.doseRate) ? 1 : 0) + (countRowShown(record, filter) ? 1 : 0);
    case u'B':
        return (present(record.doseRate) ? 1 : 0) + (countRowShown(record, filter) ? 1 : 0) +
               (present(record.neutronRate) ? 1 : 0);
    default:
        return 1;
    }
}

HistoryTableRow rowOfRecord(const HistoryRecord &record, std::size_t index, std::uint8_t part, int filter,
                            bool sievertUnits, bool withCoordinates) {
    HistoryTableRow row;
    const std::vector<EventRow> eventRows = CEventCatalogue::RowsOfRecord(record, filter, sievertUnits);
    // A part beyond the record's rows gives a default row with no texts.
    if (part >= eventRows.size())
        return row;
    row.recordIndex = index;
    row.time = record.time;
    row.colour = CEventCatalogue::TextColourOfCode(record.code);
    row.eventText = eventRows[part].eventText;
    row.valueText = eventRows[part].valueText;
    if (record.hasAttachment())
        row.markText = QLatin1String(kAttachmentMark);
    if (withCoordinates) {
        row.longitudeText = CDecimalFormat::FormatLongitude(record.longitude);
        row.latitudeText = CDecimalFormat::FormatLatitude(record.latitude);
    }
    return row;
}

} // namespace

int RowCountOfRecord(const HistoryRecord &record, int filter) {
    return rowCount(record, filter);
}

int RowCountOfEntry(const HistoryEntry &entry, int filter) {
    return rowCount(entry, filter);
}

std::vector<HistoryRowRef> BuildHistoryRowIndex(const std::vector<HistoryRecord> &records, int filter) {
    std::vector<HistoryRowRef> rows;
    // One slot per record is reserved; records with several rows grow the vector further, while
    // filtered-out records take none.
    rows.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        const int count = RowCountOfRecord(records[index], filter);
        for (int part = 0; part < count; ++part)
            rows.push_back({static_cast<std::uint32_t>(index), static_cast<std::uint8_t>(part)});
    }
    return rows;
}

std::vector<HistoryRowRef> BuildHistoryRowIndex(const HistoryDay &day, int filter) {
    std::vector<HistoryRowRef> rows;
    rows.reserve(day.size());
    const HistoryEntries &entries = day.entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const int count = RowCountOfEntry(entries[index], filter);
        for (int part = 0; part < count; ++part)
            rows.push_back({static_cast<std::uint32_t>(index), static_cast<std::uint8_t>(part)});
    }
    return rows;
}

HistoryTableRow HistoryRowAt(const std::vector<HistoryRecord> &records, HistoryRowRef ref, int filter,
                             bool sievertUnits, bool withCoordinates) {
    // An index past the records gives an empty row instead of reading out of range.
    if (ref.recordIndex >= records.size())
        return {};
    return rowOfRecord(records[ref.recordIndex], ref.recordIndex, ref.part, filter, sievertUnits,
                       withCoordinates);
}

} // namespace kr3950
