/*
 * Maps each single-character event code to its filter class, text id, row kind and colour, and
 * turns a history record into the table rows it shows. Every public lookup goes through a linear
 * search of one constant table. RowsOfRecord picks the entry and applies the filter's class bit.
 * It then lets the row kind decide which of the dose, count and neutron rates become rows, each
 * dropped when its field is absent.
 */
#include "history/eventcatalogue.h"

#include "app/decimalformat.h"
#include "app/stringtable.h"

namespace kr3950 {

namespace {

using RowKind = EventRowKind;
using CatalogueEntry = EventCatalogueEntry;

constexpr int kNeutronBackgroundText = CEventCatalogue::kNeutronBackgroundText;

// Lookup is a linear scan of this table with exact matching, so 'A' and 'a' are separate entries;
// each entry's classBit is what the filter tests.
constexpr CatalogueEntry kCatalogue[] = {
    {u'A', kFilterAlarm, 198, RowKind::DoseRate, TextColour::Red},
    {u'a', kFilterAlarm, 199, RowKind::DoseRate, TextColour::Red},
    {u'G', kFilterAlarm, 130, RowKind::GammaAlarm, TextColour::Red},
    {u'N', kFilterAlarm, 129, RowKind::NeutronRate, TextColour::Red},
    {u'E', kFilterAlarm, 126, RowKind::Error, TextColour::Red},
    {u'B', kFilterBackground, 132, RowKind::GammaBackground, TextColour::Navy},
    {u'C', kFilterSystem, 133, RowKind::Plain, TextColour::Default},
    {u'D', kFilterSystem, 121, RowKind::Plain, TextColour::Default},
    {u'O', kFilterSystem, 122, RowKind::Plain, TextColour::Default},
    {u'Q', kFilterSystem, 127, RowKind::Plain, TextColour::Default},
    {u'S', kFilterSystem, 124, RowKind::Plain, TextColour::Default},
    {u'T', kFilterSystem, 120, RowKind::Plain, TextColour::Default},
    {u'U', kFilterSystem, 125, RowKind::Plain, TextColour::Green},
    {u'V', kFilterSystem, 210, RowKind::Plain, TextColour::Default},
    {u'X', kFilterSystem, 123, RowKind::Plain, TextColour::Default},
};

constexpr const char *kUnknownCodeText = CEventCatalogue::kUnknownCodeText;
constexpr const char *kUnknownCodeValue = CEventCatalogue::kUnknownCodeValue;
constexpr auto &kErrorCodes = CEventCatalogue::kErrorCodes;

// The first matching entry is returned, so of two entries with the same code only the earlier one
// is ever used.
const CatalogueEntry *entryOf(char16_t code) {
    for (const CatalogueEntry &entry : kCatalogue) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

void addDoseRow(std::vector<EventRow> &rows, const QString &text, const HistoryRecord &record, bool sievert) {
    if (record.doseRate != kAbsentValue)
        rows.push_back({text, CDecimalFormat::FormatDoseRate(record.doseRate, sievert)});
}

void addCountRow(std::vector<EventRow> &rows, const QString &text, const HistoryRecord &record, int filter) {
    // The count-rate row appears only with the CPS bit, whatever the event's own class bit; the
    // absent marker is converted to int because countRate is an integer field.
    if ((filter & kFilterCpsValues) != 0 && record.countRate != static_cast<int>(kAbsentValue))
        rows.push_back({text, CDecimalFormat::FormatCountRate(record.countRate)});
}

void addNeutronRow(std::vector<EventRow> &rows, const QString &text, const HistoryRecord &record) {
    if (record.neutronRate != kAbsentValue)
        rows.push_back({text, CDecimalFormat::FormatNeutronRate(record.neutronRate)});
}

} // namespace

const EventCatalogueEntry *CEventCatalogue::EntryOfCode(char16_t code) {
    return entryOf(code);
}

int CEventCatalogue::ClassOfCode(char16_t code) {
    const CatalogueEntry *entry = entryOf(code);
    return entry != nullptr ? entry->classBit : 0;
}

TextColour CEventCatalogue::TextColourOfCode(char16_t code) {
    const CatalogueEntry *entry = entryOf(code);
    return entry != nullptr ? entry->colour : TextColour::Default;
}

std::optional<unsigned> CEventCatalogue::RgbOfColour(TextColour colour) {
    switch (colour) {
    case TextColour::Red:
        return 0xFF0000U;
    case TextColour::Navy:
        return 0x000080U;
    case TextColour::Green:
        return 0x008000U;
    case TextColour::Default:
        break;
    }
    return std::nullopt;
}

// Each code is a substring test, so an info text holding both "01" and "03" yields the message of
// "03", the later one in the list.
QString CEventCatalogue::ErrorText(const QString &infoText) {
    QString text;
    for (const EventErrorCode &error : kErrorCodes) {
        if (infoText.contains(QLatin1String(error.text)))
            text = Text(error.messageId);
    }
    return text;
}

std::vector<EventRow> CEventCatalogue::RowsOfRecord(const HistoryRecord &record, int filter,
                                                    bool sievertUnits) {
    std::vector<EventRow> rows;
    const CatalogueEntry *entry = entryOf(record.code);
    // An unknown code returns before the filter test, so its marker row shows under every filter,
    // even 0.
    if (entry == nullptr) {
        rows.push_back({QLatin1String(kUnknownCodeText), QLatin1String(kUnknownCodeValue)});
        return rows;
    }
    if ((filter & entry->classBit) == 0)
        return rows;
    const QString text = Text(entry->textId);
    switch (entry->rows) {
    case RowKind::DoseRate:
        addDoseRow(rows, text, record, sievertUnits);
        break;
    case RowKind::NeutronRate:
        addNeutronRow(rows, text, record);
        break;
    case RowKind::Error:
        rows.push_back({text, ErrorText(record.infoText.text())});
        break;
    case RowKind::Plain:
        rows.push_back({text, QString()});
        break;
    case RowKind::GammaAlarm:
        addDoseRow(rows, text, record, sievertUnits);
        // The dose and count rows carry the same event text, and either can be missing on its own.
        addCountRow(rows, text, record, filter);
        break;
    case RowKind::GammaBackground:
        addDoseRow(rows, text, record, sievertUnits);
        addCountRow(rows, text, record, filter);
        // The neutron row takes its own text instead of the event's.
        addNeutronRow(rows, Text(kNeutronBackgroundText), record);
        break;
    }
    return rows;
}

} // namespace kr3950
