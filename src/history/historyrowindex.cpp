#include "history/historyrowindex.h"

#include "app/decimalformat.h"

namespace kr3950 {

namespace {

constexpr char kAttachmentMark[] = "+";

bool present(double value) {
    return value != kAbsentValue;
}

bool countRowShown(const HistoryRecord &record, int filter) {
    return (filter & kFilterCpsValues) != 0 && record.countRate != static_cast<int>(kAbsentValue);
}

} // namespace

int RowCountOfRecord(const HistoryRecord &record, int filter) {
    const int classBit = CEventCatalogue::ClassOfCode(record.code);
    if (classBit == 0)
        return 1; // a code outside the catalogue is always shown
    if ((filter & classBit) == 0)
        return 0;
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

std::vector<HistoryRowRef> BuildHistoryRowIndex(const std::vector<HistoryRecord> &records, int filter) {
    std::vector<HistoryRowRef> rows;
    rows.reserve(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        const int count = RowCountOfRecord(records[index], filter);
        for (int part = 0; part < count; ++part)
            rows.push_back({static_cast<std::uint32_t>(index), static_cast<std::uint8_t>(part)});
    }
    return rows;
}

HistoryTableRow HistoryRowAt(const std::vector<HistoryRecord> &records, HistoryRowRef ref, int filter,
                             bool sievertUnits, bool withCoordinates) {
    HistoryTableRow row;
    if (ref.recordIndex >= records.size())
        return row;
    const HistoryRecord &record = records[ref.recordIndex];
    const std::vector<EventRow> eventRows = CEventCatalogue::RowsOfRecord(record, filter, sievertUnits);
    if (ref.part >= eventRows.size())
        return row;
    row.recordIndex = ref.recordIndex;
    row.time = record.time;
    row.colour = CEventCatalogue::TextColourOfCode(record.code);
    row.eventText = eventRows[ref.part].eventText;
    row.valueText = eventRows[ref.part].valueText;
    if (record.hasAttachment())
        row.markText = QLatin1String(kAttachmentMark);
    if (withCoordinates) {
        row.longitudeText = CDecimalFormat::FormatLongitude(record.longitude);
        row.latitudeText = CDecimalFormat::FormatLatitude(record.latitude);
    }
    return row;
}

} // namespace kr3950
