#pragma once

#include "history/eventcatalogue.h"
#include "history/historyday.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kr3950 {

// How the time of a row is written: "HH:mm:ss" (the command line and the export), or the user's
// time format as the table shows it. Both leave the cell empty for a time that is no time of day.
enum class HistoryTimeStyle { Clock, UserFormat };

// The cells of a history row and how they are written.
struct HistoryRowOptions {
    int filter = kStartFilter;
    bool sievertUnits = true;
    bool withCoordinates = false; // longitude and latitude after the value
    bool colourName = false;      // the row's text colour ("red", "navy", "green", "default") after the mark
    bool attachmentPaths = false; // the files of the spectrum, sound and image slots last
    HistoryTimeStyle time = HistoryTimeStyle::Clock;
};

// Writes the rows of a day as UTF-8 text straight into a byte buffer: time, event, value, the
// coordinates when asked, the attachment mark, then the optional colour and paths, cells separated
// by a tab. The fixed texts (event texts, units, "OL", "N/A", error messages) are taken from the
// current language once, when the writer is made; numbers are written without allocating. The
// texts are the same as CEventCatalogue::RowsOfRecord and the CDecimalFormat operations give.
class CHistoryRowWriter {
public:
    explicit CHistoryRowWriter(const HistoryRowOptions &options);

    const HistoryRowOptions &options() const { return options_; }

    // Appends row `part` of the entry (0 to RowCountOfEntry - 1), without a line end. With
    // `cellEnds` each cell's end offset in `out` is added to it (the tab follows it).
    void AppendRow(std::string &out, const HistoryDay &day, std::size_t entryIndex, int part,
                   std::vector<std::size_t> *cellEnds = nullptr) const;
    // Every row of the day in order, each ended by a line feed, handed to `write` in blocks of
    // about kBlockSize bytes. Stops and answers false when `write` does.
    bool WriteDay(const HistoryDay &day, const std::function<bool(std::string_view)> &write) const;

    static constexpr std::size_t kBlockSize = 1 << 20;

private:
    enum class Cell { DoseRate, CountRate, NeutronRate, Error, None, Unknown };
    struct RowPlan {
        int textId = 0; // 0: the unknown-code text
        Cell value = Cell::None;
    };

    int rowsOf(const HistoryEntry &entry, std::array<RowPlan, 3> &rows) const;
    void appendTime(std::string &out, const HistoryEntry &entry) const;
    void appendValue(std::string &out, const HistoryDay &day, const HistoryEntry &entry, Cell value) const;
    void appendDoseRate(std::string &out, double value) const;
    void appendFixed(std::string &out, double value, int precision) const;
    void appendCoordinate(std::string &out, double degrees, bool longitude) const;
    const std::string &text(int id) const;

    HistoryRowOptions options_;
    char decimalPoint_ = '.';
    // The fixed texts in UTF-8 by their number in the string table (only those rows use).
    std::vector<std::string> texts_;
};

} // namespace kr3950
