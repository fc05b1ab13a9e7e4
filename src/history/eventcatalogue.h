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

// The rows an event gives and which value each row shows.
enum class EventRowKind {
    DoseRate,        // one row, the dose rate, left out when absent
    NeutronRate,     // one row, the neutron rate, left out when absent
    Error,           // one row, the error text
    Plain,           // one row, no value
    GammaAlarm,      // dose rate, then count rate with the CPS bit
    GammaBackground, // dose rate, count rate with the CPS bit, neutron rate (its own text)
};

// What the catalogue knows of one code.
struct EventCatalogueEntry {
    char16_t code;
    int classBit;
    int textId; // the event text
    EventRowKind rows;
    TextColour colour;
};

// An error code of an error event's info text and the message it stands for.
struct EventErrorCode {
    const char *text;
    int messageId;
};

// One table row of an event: its event text and its value text.
struct EventRow {
    QString eventText;
    QString valueText;
};

// What each event code means: its class, the rows it gives, its texts and its colour. Codes are
// case-sensitive; a code not in the catalogue is always shown with a marker text.
class CEventCatalogue {
public:
    // The event text of the neutron row of a gamma background event.
    static constexpr int kNeutronBackgroundText = 131;
    // The row of a code the program does not know; the instrument's own marker texts.
    static constexpr const char *kUnknownCodeText = "!!!!!No Code Processing!!!!!";
    static constexpr const char *kUnknownCodeValue = "!!!!!";
    static constexpr EventErrorCode kErrorCodes[] = {{"01", 203}, {"02", 204}, {"03", 205}, {"04", 206}};

    // The catalogue's entry of a code; nullptr for a code outside it.
    static const EventCatalogueEntry *EntryOfCode(char16_t code);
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
