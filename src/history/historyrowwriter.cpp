/*
 * Formats history rows as tab-separated UTF-8 text, either one row at a time (AppendRow, used by
 * the table) or a whole day streamed in blocks (WriteDay). The constructor looks up every fixed
 * text a row can contain once and keeps it in texts_, indexed by string table number. Row writing
 * then only copies bytes and formats numbers into stack buffers. rowsOf decides which rows an
 * entry has and what value each shows. The append helpers then write time, event text, value,
 * coordinates, mark and optional colour and paths, in that order.
 */
#include "history/historyrowwriter.h"

#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "app/stringtable.h"

#include <charconv>

namespace kr3950 {

namespace {

// String table numbers of the fixed texts rows use; texts_ is indexed by them.
constexpr int kCpsText = 113;
constexpr int kRoentgenText = 114;
constexpr int kMilliRoentgenText = 115;
constexpr int kMicroRoentgenText = 116;
constexpr int kSievertText = 117;
constexpr int kMilliSievertText = 118;
constexpr int kMicroSievertText = 119;
constexpr int kNotAvailableText = 134;
constexpr int kOverloadText = 219;
// Sizes texts_: every id gathered in the constructor must be at most this value.
constexpr int kLastTextId = 219;

constexpr char kAttachmentMark = '+';
constexpr char kCellSeparator = '\t';
// Size of the stack buffers numbers are formatted into; when WriteFixed cannot fit a value it
// answers nullptr and the slower formatting path is taken.
constexpr std::size_t kNumberBufferSize = 64;

void appendUtf8(std::string &out, const QString &text) {
    const QByteArray utf8 = text.toUtf8();
    out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

const char *colourName(TextColour colour) {
    switch (colour) {
    case TextColour::Red:
        return "red";
    case TextColour::Navy:
        return "navy";
    case TextColour::Green:
        return "green";
    case TextColour::Default:
        break;
    }
    return "default";
}

// The message of the error codes found in an info text, the last of the table that occurs; 0 when
// none does.
int errorMessageOf(const ShortText &info) {
    // Each error code is looked for as a two-character pair starting at positions 0 to 9. The
    // outer loop runs over the whole table, and later matches overwrite message. So the table's
    // last matching code wins, not the first one in the text.
    int message = 0;
    for (const EventErrorCode &error : CEventCatalogue::kErrorCodes) {
        // The scan stops at the first NUL, so padding after the text is never matched.
        for (std::size_t i = 0; i + 1 < ShortText::kMaxLength && info.chars[i] != 0; ++i) {
            if (info.chars[i] == static_cast<unsigned char>(error.text[0]) &&
                info.chars[i + 1] == static_cast<unsigned char>(error.text[1])) {
                message = error.messageId;
                break;
            }
        }
    }
    return message;
}

} // namespace

CHistoryRowWriter::CHistoryRowWriter(const HistoryRowOptions &options)
    : options_(options), decimalPoint_(static_cast<char>(InterfaceLanguage::DecimalPoint().toLatin1())),
      texts_(kLastTextId + 1) {
    std::vector<int> ids = {kCpsText,           kRoentgenText,
                            kMilliRoentgenText, kMicroRoentgenText,
                            kSievertText,       kMilliSievertText,
                            kMicroSievertText,  kNotAvailableText,
                            kOverloadText,      CEventCatalogue::kNeutronBackgroundText};
    for (const EventErrorCode &error : CEventCatalogue::kErrorCodes)
        ids.push_back(error.messageId);
    // Codes 1 to 127 are probed so that every catalogue entry's event text is loaded; a code the
    // catalogue lacks adds nothing.
    for (char16_t code = 1; code < 128; ++code) {
        if (const EventCatalogueEntry *entry = CEventCatalogue::EntryOfCode(code))
            ids.push_back(entry->textId);
    }
    for (const int id : ids) {
        const QByteArray utf8 = Text(id).toUtf8();
        texts_[static_cast<std::size_t>(id)].assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    }
    // Slot 0 holds the unknown-code text, so a RowPlan with textId 0 writes it through the same
    // lookup.
    texts_[0] = CEventCatalogue::kUnknownCodeText;
}

const std::string &CHistoryRowWriter::text(int id) const {
    return texts_[static_cast<std::size_t>(id)];
}

int CHistoryRowWriter::rowsOf(const HistoryEntry &entry, std::array<RowPlan, 3> &rows) const {
    const EventCatalogueEntry *catalogue = CEventCatalogue::EntryOfCode(entry.code);
    // A code outside the catalogue gives one row whatever the filter.
    if (catalogue == nullptr) {
        rows[0] = {0, Cell::Unknown};
        return 1;
    }
    const int filter = options_.filter;
    if ((filter & catalogue->classBit) == 0)
        return 0;
    const bool dose = entry.doseRate != kAbsentValue;
    // The count row needs the cps filter bit as well as a count rate; the dose and neutron rows
    // only need the rate to differ from kAbsentValue.
    const bool count = (filter & kFilterCpsValues) != 0 && entry.countRate != static_cast<int>(kAbsentValue);
    const bool neutron = entry.neutronRate != kAbsentValue;
    const int id = catalogue->textId;
    int rowCount = 0;
    switch (catalogue->rows) {
    case EventRowKind::DoseRate:
        if (dose)
            rows[rowCount++] = {id, Cell::DoseRate};
        break;
    case EventRowKind::NeutronRate:
        if (neutron)
            rows[rowCount++] = {id, Cell::NeutronRate};
        break;
    case EventRowKind::Error:
        rows[rowCount++] = {id, Cell::Error};
        break;
    case EventRowKind::Plain:
        rows[rowCount++] = {id, Cell::None};
        break;
    case EventRowKind::GammaAlarm:
    case EventRowKind::GammaBackground:
        if (dose)
            rows[rowCount++] = {id, Cell::DoseRate};
        if (count)
            rows[rowCount++] = {id, Cell::CountRate};
        // Only the background kind adds a neutron row, and it uses the neutron background text
        // instead of the entry's own text; three rows at most, the size of rows.
        if (neutron && catalogue->rows == EventRowKind::GammaBackground)
            rows[rowCount++] = {CEventCatalogue::kNeutronBackgroundText, Cell::NeutronRate};
        break;
    }
    return rowCount;
}

void CHistoryRowWriter::appendTime(std::string &out, const HistoryEntry &entry) const {
    if (options_.time == HistoryTimeStyle::UserFormat) {
        appendUtf8(out, CDecimalFormat::FormatTimeOfDay(entry.time()));
        return;
    }
    constexpr unsigned kHours = 24;
    constexpr unsigned kMinutes = 60;
    // A time outside 00:00:00 to 23:59:59 leaves the cell empty.
    if (entry.hour >= kHours || entry.minute >= kMinutes || entry.second >= kMinutes)
        return;
    const auto digit = [](unsigned value) { return static_cast<char>('0' + value); };
    // Each field is split into tens and units, so 8:47:49 is written as 08:47:49.
    const char clock[] = {digit(entry.hour / 10u),   digit(entry.hour % 10u),   ':',
                          digit(entry.minute / 10u), digit(entry.minute % 10u), ':',
                          digit(entry.second / 10u), digit(entry.second % 10u)};
    out.append(clock, sizeof clock);
}

void CHistoryRowWriter::appendFixed(std::string &out, double value, int precision) const {
    char buffer[kNumberBufferSize];
    // When WriteFixed cannot write the value into the buffer, it answers nullptr, and the value is
    // formatted through a printf-style pattern instead.
    char *end = CDecimalFormat::WriteFixed(buffer, buffer + sizeof buffer, value, precision, decimalPoint_);
    if (end != nullptr) {
        out.append(buffer, end);
        return;
    }
    char format[] = "%.0f";
    // The precision replaces the 0 of "%.0f", so precision 2 gives "%.2f"; only a single-digit
    // precision fits.
    format[2] = static_cast<char>('0' + precision);
    appendUtf8(out, CDecimalFormat::FormatNumber(format, value));
}

// The units and thresholds of CDecimalFormat::FormatDoseRate: the unit is chosen on the unrounded
// value.
void CHistoryRowWriter::appendDoseRate(std::string &out, double value) const {
    if (value == kOverloadValue) {
        out += text(kOverloadText);
        return;
    }
    if (!std::isfinite(value)) {
        appendUtf8(out, CDecimalFormat::FormatDoseRate(value, options_.sievertUnits));
        return;
    }
    // Negative rates are written as 0.
    if (value < 0)
        value = 0;
    int unit = 0;
    if (options_.sievertUnits) {
        // Values are in µSv/h: 4.83 stays below 100000 and is written with two decimals; 250000
        // falls in the second band and is written as 250.000 in the milli unit.
        if (value < 100000.0) {
            appendFixed(out, value, 2);
            unit = kMicroSievertText;
        } else if (value < 100000000.0) {
            appendFixed(out, value / 1000.0, 3);
            unit = kMilliSievertText;
        } else {
            appendFixed(out, value / 1000000.0, 3);
            unit = kSievertText;
        }
    } else {
        // One µSv/h is taken as 100 µR/h: 2.5 gives 250, written as an integer truncated toward
        // zero; 15 gives 1500 and is written as 1.500 in the milli unit.
        const double microRoentgen = value * 100.0;
        if (microRoentgen < 1000.0) {
            char buffer[kNumberBufferSize];
            const auto result =
                std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(microRoentgen));
            out.append(buffer, result.ptr);
            unit = kMicroRoentgenText;
        } else if (microRoentgen < 1000000.0) {
            appendFixed(out, microRoentgen / 1000.0, 3);
            unit = kMilliRoentgenText;
        } else {
            appendFixed(out, microRoentgen / 1000000.0, 3);
            unit = kRoentgenText;
        }
    }
    out.push_back(' ');
    out += text(unit);
}

void CHistoryRowWriter::appendValue(std::string &out, const HistoryDay &day, const HistoryEntry &entry,
                                    Cell value) const {
    switch (value) {
    case Cell::DoseRate:
        appendDoseRate(out, entry.doseRate);
        break;
    case Cell::CountRate:
        // kOverloadValue converted to int is the overload marker of the integer count rate; the
        // absent marker does not reach here, because rowsOf makes no count row for it.
        if (entry.countRate == static_cast<int>(kOverloadValue)) {
            out += text(kOverloadText);
        } else {
            char buffer[kNumberBufferSize];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, entry.countRate);
            out.append(buffer, result.ptr);
            out.push_back(' ');
            out += text(kCpsText);
        }
        break;
    case Cell::NeutronRate:
        if (entry.neutronRate == kOverloadValue) {
            out += text(kOverloadText);
        } else {
            appendFixed(out, entry.neutronRate, 2);
            out.push_back(' ');
            out += text(kCpsText);
        }
        break;
    case Cell::Error:
        // An info text the day does not keep, or one with no known error code, leaves the value
        // cell empty.
        if (const ShortText *info = day.infoText(entry)) {
            if (const int message = errorMessageOf(*info))
                out += text(message);
        }
        break;
    case Cell::Unknown:
        out += CEventCatalogue::kUnknownCodeValue;
        break;
    case Cell::None:
        break;
    }
}

void CHistoryRowWriter::appendCoordinate(std::string &out, double degrees, bool longitude) const {
    // Only the exact no-coordinate value writes the N/A text instead of a number.
    if (degrees == kNoCoordinate) {
        out += text(kNotAvailableText);
        return;
    }
    // "%02.7f" and "%03.7f": seven decimals are never narrower than the width.
    char buffer[kNumberBufferSize];
    if (char *end = CDecimalFormat::WriteFixed(buffer, buffer + sizeof buffer, degrees, 7, decimalPoint_)) {
        out.append(buffer, end);
        return;
    }
    appendUtf8(out, longitude ? CDecimalFormat::FormatLongitude(degrees)
                              : CDecimalFormat::FormatLatitude(degrees));
}

void CHistoryRowWriter::AppendRow(std::string &out, const HistoryDay &day, std::size_t entryIndex, int part,
                                  std::vector<std::size_t> *cellEnds) const {
    const HistoryEntry &entry = day.entry(entryIndex);
    std::array<RowPlan, 3> rows;
    const int count = rowsOf(entry, rows);
    // A part outside the entry's rows appends nothing, not even separators.
    if (part < 0 || part >= count)
        return;
    const RowPlan &row = rows[static_cast<std::size_t>(part)];
    // Each cell end is recorded before its tab, so a cell ends at its offset and the next one
    // starts one byte later; the last cell gets no tab.
    const auto endCell = [&](bool last) {
        if (cellEnds != nullptr)
            cellEnds->push_back(out.size());
        if (!last)
            out.push_back(kCellSeparator);
    };
    // The mark cell is last when neither colour nor paths follow; up to and including the mark a
    // row has 6 cells with coordinates and 4 without.
    const bool lastIsMark = !options_.colourName && !options_.attachmentPaths;
    appendTime(out, entry);
    endCell(false);
    out += text(row.textId);
    endCell(false);
    appendValue(out, day, entry, row.value);
    endCell(false);
    if (options_.withCoordinates) {
        appendCoordinate(out, entry.longitude, true);
        endCell(false);
        appendCoordinate(out, entry.latitude, false);
        endCell(false);
    }
    // The mark is written when the day keeps attachments for the entry; the path cells use the
    // same lookup.
    const HistoryAttachments *attachments = day.attachments(entry);
    if (attachments != nullptr)
        out.push_back(kAttachmentMark);
    endCell(lastIsMark);
    if (options_.colourName) {
        out += colourName(CEventCatalogue::TextColourOfCode(entry.code));
        endCell(!options_.attachmentPaths);
    }
    if (options_.attachmentPaths) {
        if (attachments != nullptr) {
            // The spectrum cell prefers the second spectrum's path, as
            // HistoryRecord::attachmentPath does.
            appendUtf8(out, attachments->spectrumName2.isEmpty() ? attachments->spectrumPath1
                                                                 : attachments->spectrumPath2);
            endCell(false);
            appendUtf8(out, attachments->soundPath);
            endCell(false);
            appendUtf8(out, attachments->imagePath);
            endCell(true);
        } else {
            // Without attachments the three path cells stay empty, so every row has the same
            // number of cells.
            endCell(false);
            endCell(false);
            endCell(true);
        }
    }
}

bool CHistoryRowWriter::WriteDay(const HistoryDay &day,
                                 const std::function<bool(std::string_view)> &write) const {
    std::string block;
    // A block is flushed only after a whole entry, so it can pass kBlockSize by one entry's rows;
    // the extra quarter of reserve is room for that.
    block.reserve(kBlockSize + kBlockSize / 4);
    std::array<RowPlan, 3> rows;
    for (std::size_t index = 0; index < day.size(); ++index) {
        // Here rows only gives the part count; AppendRow plans the same rows again from the entry.
        const int count = rowsOf(day.entry(index), rows);
        for (int part = 0; part < count; ++part) {
            AppendRow(block, day, index, part);
            block.push_back('\n');
        }
        if (block.size() >= kBlockSize) {
            if (!write(block))
                return false;
            block.clear();
        }
    }
    // An empty rest needs no final call; otherwise the answer of the last write is returned.
    return block.empty() || write(block);
}

} // namespace kr3950
