#pragma once

#include "app/decimalformat.h"
#include "history/historyday.h"
#include "history/historyrecord.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace kr3950 {

// Reading of the instrument's day logs. One file per day in HISTORY/, named ddmmmyy.LOG
// ("02JAN10.LOG", any letter case); one event per line, CR LF or LF, 8-bit text (one character per
// byte), twelve comma-separated fields, the last ended by "*" and a CRC-8 in hexadecimal:
//
//   08:47:49,G,4.83,2010,,,59.879720,30.209740,SP100102_01,,SN100102_01,IM100102_01*15
//
// time, code, dose rate µSv/h, count rate cps, neutron rate cps, info text, latitude, longitude,
// spectrum, spectrum, sound, image. Any field may be empty; "OL" in a rate field is an overload.
// The checksum covers the line from its second character up to the "*".
class CHistoryParser : public CDecimalFormat {
public:
    // The day list of a HISTORY folder: ascending by date, equal dates in listing order (name
    // order). Names that do not have the day file form, and entries that are no regular files
    // (FIFOs, devices, links to them), are left out; a missing folder gives an empty list.
    static std::vector<DayFileEntry> ScanDayFiles(const QString &historyFolderPath);
    // The entry a file name stands for, or nullopt when the name is not a day file name.
    static std::optional<DayFileEntry> DayFileEntryOfName(const QString &fileName);

    // The records of one day file, ascending by time of day, equal times in file order. Malformed
    // lines are skipped. nullopt when the file is missing, is no regular file, or cannot be read.
    static std::optional<HistoryDay> ReadDayFile(const QString &path, const QString &instrumentRoot);
    // The records of a day file's content (the same rules as ReadDayFile).
    static HistoryDay ParseDay(std::string_view content, const QString &instrumentRoot);
    // ReadDayFile and ParseDay with every record in full.
    static std::optional<std::vector<HistoryRecord>> LoadDayFile(const QString &path,
                                                                 const QString &instrumentRoot);
    static std::vector<HistoryRecord> ParseDayLog(std::string_view content, const QString &instrumentRoot);
    // One line (line end removed or not); nullopt when the line is malformed. Attachment names
    // whose files are not under instrumentRoot are cleared.
    static std::optional<HistoryRecord> ParseLine(std::string_view line, const QString &instrumentRoot);

    // The line's checksum: CRC-8 from the second character up to the first "*" (or the end).
    static std::uint8_t LineChecksum(std::string_view trimmedLine);

    // Takes the text before the first comma (trimmed) out of `line`, with the comma; false when
    // there is no comma.
    static bool NextField(std::string_view &line, std::string_view &field);
    // Takes the text before the first of the end marks (trimmed) into `buffer`, with the mark; false
    // (line unchanged) when there is no end mark or the text is longer than 11 characters.
    static bool NextShortField(std::string_view &line, ShortText &buffer, std::string_view endMarks);
    // "hh:mm[:ss]": colons separate, empty parts are skipped, each number read like strtol and not
    // range-checked; seconds are the number at the start of everything after the second part's
    // colon. The record is zeroed first; false when hour or minute is missing.
    static bool ParseTimeOfDay(std::string_view text, KR3950DateTime &time);
    // The field holds "ol" in any letter case.
    static bool IsOverload(std::string_view field);
};

} // namespace kr3950
