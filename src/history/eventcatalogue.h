#pragma once

#include "history/historyrecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace kr3950 {

// Bits of the history filter value: which event classes the table shows.
enum HistoryFilterBit : int {
    kFilterCpsValues = 1, // the extra count-rate rows of gamma alarm and gamma background events
    kFilterAlarm = 2,
    kFilterBackground = 4,
    kFilterSystem = 8,
};
// Every bit set except the CPS values: the filter each start begins with.
inline constexpr int kStartFilter = -2;
inline constexpr int kFilterMask = kFilterCpsValues | kFilterAlarm | kFilterBackground | kFilterSystem;

enum class TextColour { Default, Red, Navy, Green };

// One table row of an event: its event text and its value text.
struct EventRow {
    QString eventText;
    QString valueText;
};

// What each event code means: its class, the rows it gives, its texts and its colour. Codes are
// case-sensitive; a code not in the catalogue is always shown with a marker text.
class CEventCatalogue {
public:
    // The rows of a record under the filter; empty when the record's class bit is clear. A rate
    // of -1 (empty field) leaves its row out; an overload shows as "OL".
    static std::vector<EventRow> RowsOfRecord(const HistoryRecord &record, int filter, bool sievertUnits);
    // The filter bit of the code's class; 0 for a code outside the catalogue (always shown).
    static int ClassOfCode(char16_t code);
    static TextColour TextColourOfCode(char16_t code);
    // 0xRRGGBB of a colour; nullopt for the list's normal text colour.
    static std::optional<unsigned> RgbOfColour(TextColour colour);
    // The message of the error codes "01" to "04" found in the text (the last one found wins);
    // empty when none occurs.
    static QString ErrorText(const QString &infoText);
};

} // namespace kr3950
