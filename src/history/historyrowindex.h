#pragma once

#include "history/historyday.h"
#include "history/historytablerows.h"

#include <cstdint>
#include <vector>

namespace kr3950 {

// Where one table row comes from: the record (its full index, no 16-bit limit) and which of the
// record's catalogue rows it is (0 to 2). The table keeps only these and makes a row's texts when it
// is drawn, so a day of a million lines is shown without formatting a million rows first.
struct HistoryRowRef {
    std::uint32_t recordIndex = 0;
    std::uint8_t part = 0;
};

// How many rows CEventCatalogue::RowsOfRecord gives for the record under the filter, without
// formatting any of them.
int RowCountOfRecord(const HistoryRecord &record, int filter);
int RowCountOfEntry(const HistoryEntry &entry, int filter);

// The rows of a day in table order: the same rows BuildHistoryTableRows gives, as references.
std::vector<HistoryRowRef> BuildHistoryRowIndex(const std::vector<HistoryRecord> &records, int filter);
std::vector<HistoryRowRef> BuildHistoryRowIndex(const HistoryDay &day, int filter);

// The texts of one referenced row, equal to the matching row of BuildHistoryTableRows.
HistoryTableRow HistoryRowAt(const std::vector<HistoryRecord> &records, HistoryRowRef ref, int filter,
                             bool sievertUnits, bool withCoordinates);

} // namespace kr3950
