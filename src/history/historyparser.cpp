#include "history/historyparser.h"

#include "history/attachmentpath.h"
#include "history/crc8.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace kr3950 {

namespace {

// Day file name: title of exactly 7 characters, whole name shorter than 12.
constexpr qsizetype kDayTitleLength = 7;
constexpr qsizetype kDayNameLimit = 12;
constexpr int kFirstYear = 2000;
constexpr std::string_view kMonthAbbreviations[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                                    "jul", "aug", "sep", "oct", "nov", "dec"};
constexpr char kChecksumMark = '*';
// Day files are read in blocks of this size.
constexpr std::size_t kReadBlockSize = std::size_t{1} << 20;
// Real lines are longer than this ("08:47:49,T,,,,,,,,,,*5C" has 23 characters): a day file's
// size divided by it is room for all its records.
constexpr std::size_t kShortestUsualLine = 24;
// The instrument writes 32-bit longs: a number beyond them reads as the largest.
constexpr std::int64_t kLongMax = INT32_MAX;
constexpr std::int64_t kLongMin = INT32_MIN;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Numbers are read by the C library itself, in the C locale whatever the program's locale is: the
// instrument's number texts use the rules of strtod and strtol exactly ("1e400" is infinity, "0x10"
// is 16 for strtod, "--5" is 0, conversion stops where the number ends, 0 when there is none).
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

// Copies a field into a NUL-terminated buffer for the C library (fields are short; a longer one
// takes the slow way).
template <typename Convert> auto withTerminated(std::string_view text, Convert convert) {
    constexpr std::size_t kBufferSize = 64;
    if (text.size() < kBufferSize) {
        char buffer[kBufferSize];
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = '\0';
        return convert(buffer);
    }
    const std::string terminated(text);
    return convert(terminated.c_str());
}

// Plain "[+-]digits" of up to 18 digits, the common case, read without the C library; false for
// anything else.
bool readPlainLong(std::string_view text, std::int64_t &value) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    constexpr std::size_t kMaxPlainDigits = 18;
    if (i == text.size() || text.size() - i > kMaxPlainDigits)
        return false;
    std::int64_t result = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return false;
        result = result * 10 + (text[i] - '0');
    }
    value = negative ? -result : result;
    return true;
}

// The C library's string-to-long in base 10, saturated to the range of the instrument's 32-bit
// long.
std::int64_t readLong(std::string_view text) {
    std::int64_t value = 0;
    if (!readPlainLong(text, value))
        value = withTerminated(text, [](const char *terminated) {
            return static_cast<std::int64_t>(strtol_l(terminated, nullptr, 10, cLocale()));
        });
    return std::clamp<std::int64_t>(value, kLongMin, kLongMax);
}

// The checksum text after the "*": read as "0x" + text with base 16, so only the leading
// hexadecimal digits count and none gives 0.
std::int64_t readChecksum(std::string_view text) {
    std::int64_t value = 0;
    for (const char c : text) {
        int digit = 0;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = std::min(value * 16 + digit, kLongMax);
    }
    return value;
}

// Plain "[+-]digits[.digits]" with "," or "." as the point, the common case, read to exactly the
// value strtod gives without the C library's locale machinery. False for anything else
// (exponents, hexadecimal, infinity, stray characters), which strtod then reads.
bool readPlainDecimal(std::string_view text, double &value) {
    constexpr std::size_t kBufferSize = 64;
    // Up to 15 digits the digits form an exact integer and 10^decimals is exact, so one division
    // is the correctly rounded value (the result strtod gives).
    constexpr std::size_t kExactDigits = 15;
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        text.remove_prefix(1);
    std::size_t digits = 0;
    std::size_t decimals = 0;
    bool point = false;
    std::int64_t mantissa = 0;
    for (const char c : text) {
        if (isDigit(c)) {
            ++digits;
            decimals += point ? 1 : 0;
            if (digits <= kExactDigits)
                mantissa = mantissa * 10 + (c - '0');
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    if (digits <= kExactDigits) {
        value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
    } else {
        // Longer digit strings: std::from_chars, which rounds exactly as strtod does.
        if (text.size() >= kBufferSize)
            return false;
        char buffer[kBufferSize];
        std::replace_copy(text.begin(), text.end(), buffer, ',', '.');
        const auto [end, error] =
            std::from_chars(buffer, buffer + text.size(), value, std::chars_format::fixed);
        if (error != std::errc() || end != buffer + text.size())
            return false;
    }
    if (negative)
        value = -value;
    return true;
}

// A decimal number whose separator may be "," or "." (both mean the decimal point), converted by
// the C library's string-to-double.
double readDecimal(std::string_view text) {
    double value = 0.0;
    if (readPlainDecimal(text, value))
        return value;
    std::string terminated(text);
    std::replace(terminated.begin(), terminated.end(), ',', '.');
    return strtod_l(terminated.c_str(), nullptr, cLocale());
}

// Rate fields: empty = absent (-1), "OL" = overload (-2).
double rateValue(std::string_view field) {
    if (field.empty())
        return kAbsentValue;
    if (CHistoryParser::IsOverload(field))
        return kOverloadValue;
    return readDecimal(field);
}

std::int32_t countValue(std::string_view field) {
    if (field.empty())
        return static_cast<std::int32_t>(kAbsentValue);
    if (CHistoryParser::IsOverload(field))
        return static_cast<std::int32_t>(kOverloadValue);
    return static_cast<std::int32_t>(readLong(field));
}

double coordinateValue(std::string_view field) {
    return field.empty() ? kNoCoordinate : readDecimal(field);
}

// The fields of a line that passed every check, as views into the line.
struct LineFields {
    KR3950DateTime time{};
    char16_t code = 0;
    std::string_view dose;
    std::string_view count;
    std::string_view neutron;
    std::string_view info;
    std::string_view latitude;
    std::string_view longitude;
    std::string_view names[4]; // spectrum, spectrum, sound, image
};

// The position of the first comma (or "*" too, with `orStar`); npos when there is none. Fields are
// a few characters long: a plain loop beats a library search here.
std::size_t fieldEnd(std::string_view line, bool orStar) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ',' || (orStar && line[i] == '*'))
            return i;
    }
    return std::string_view::npos;
}

bool nextView(std::string_view &line, std::string_view &field) {
    const std::size_t comma = fieldEnd(line, false);
    if (comma == std::string_view::npos)
        return false;
    field = trimmed(line.substr(0, comma));
    line.remove_prefix(comma + 1);
    return true;
}

// A short field: the text before the first comma (or "*" with `orStar`), trimmed, of at most 11
// characters.
bool nextShortView(std::string_view &line, std::string_view &field, bool orStar = false) {
    const std::size_t mark = fieldEnd(line, orStar);
    if (mark == std::string_view::npos)
        return false;
    field = trimmed(line.substr(0, mark));
    if (field.size() > ShortText::kMaxLength)
        return false;
    line.remove_prefix(mark + 1);
    return true;
}

// "hh:mm:ss" as instruments write it, read directly; anything else by ParseTimeOfDay.
bool readTime(std::string_view text, KR3950DateTime &time) {
    constexpr std::size_t kClockLength = 8;
    const auto twoDigits = [&](std::size_t at) { return isDigit(text[at]) && isDigit(text[at + 1]); };
    if (text.size() != kClockLength || text[2] != ':' || text[5] != ':' || !twoDigits(0) || !twoDigits(3) ||
        !twoDigits(6))
        return CHistoryParser::ParseTimeOfDay(text, time);
    const auto number = [&](std::size_t at) {
        return static_cast<std::uint16_t>((text[at] - '0') * 10 + (text[at + 1] - '0'));
    };
    time = KR3950DateTime{};
    time.hour = number(0);
    time.minute = number(3);
    time.second = number(6);
    return true;
}

// Splits a line into its fields and checks its checksum; false for a malformed line.
bool splitLine(std::string_view line, LineFields &fields) {
    line = trimmed(line);
    const std::uint8_t checksum = CHistoryParser::LineChecksum(line);
    std::string_view field;
    if (!nextView(line, field) || !readTime(field, fields.time))
        return false;
    if (!nextView(line, field))
        return false;
    fields.code = field.empty() ? u'\0' : static_cast<char16_t>(static_cast<unsigned char>(field.front()));
    if (!nextView(line, fields.dose) || !nextView(line, fields.count) || !nextView(line, fields.neutron) ||
        !nextShortView(line, fields.info) || !nextView(line, fields.latitude) ||
        !nextView(line, fields.longitude) || !nextShortView(line, fields.names[0]) ||
        !nextShortView(line, fields.names[1]) || !nextShortView(line, fields.names[2]) ||
        !nextShortView(line, fields.names[3], true))
        return false;
    return (readChecksum(line) & 0xFF) == checksum;
}

// Keeps an attachment name only when its file (or folder) is on the instrument, in today's layout or
// as the log writes it; answers its path.
QString keptAttachment(ShortText &name, const QString &root, QChar code, AttachmentKind kind,
                       const QString &spectrumName) {
    if (name.isEmpty())
        return {};
    QString path = FindAttachment(root, code, kind, name.text(), spectrumName);
    if (path.isEmpty())
        name.clear();
    return path;
}

// The four attachment names of a record or an entry's texts, with the paths they resolve to.
struct Attachments {
    ShortText &spectrumName1;
    ShortText &spectrumName2;
    ShortText &soundName;
    ShortText &imageName;
    QString &spectrumPath1;
    QString &spectrumPath2;
    QString &soundPath;
    QString &imagePath;
};

// Reads the names of the line and clears those whose files are not on the instrument.
void resolveAttachments(const LineFields &fields, Attachments attachments, const QString &root) {
    attachments.spectrumName1.assign(fields.names[0]);
    attachments.spectrumName2.assign(fields.names[1]);
    attachments.soundName.assign(fields.names[2]);
    attachments.imageName.assign(fields.names[3]);
    if (fields.names[0].empty() && fields.names[1].empty() && fields.names[2].empty() &&
        fields.names[3].empty())
        return;
    const QChar code(fields.code);
    // The sound and image of a spectrum-saved event lie in the folder of its spectrum as written.
    const QString spectrumName = attachments.spectrumName2.isEmpty() ? attachments.spectrumName1.text()
                                                                     : attachments.spectrumName2.text();
    attachments.spectrumPath1 =
        keptAttachment(attachments.spectrumName1, root, code, AttachmentKind::Spectrum, {});
    attachments.spectrumPath2 =
        keptAttachment(attachments.spectrumName2, root, code, AttachmentKind::Spectrum, {});
    attachments.soundPath =
        keptAttachment(attachments.soundName, root, code, AttachmentKind::Sound, spectrumName);
    attachments.imagePath =
        keptAttachment(attachments.imageName, root, code, AttachmentKind::Image, spectrumName);
}

HistoryEntry entryOfFields(const LineFields &fields) {
    HistoryEntry entry;
    entry.hour = fields.time.hour;
    entry.minute = fields.time.minute;
    entry.second = fields.time.second;
    entry.code = fields.code;
    entry.doseRate = rateValue(fields.dose);
    entry.countRate = countValue(fields.count);
    entry.neutronRate = rateValue(fields.neutron);
    entry.latitude = coordinateValue(fields.latitude);
    entry.longitude = coordinateValue(fields.longitude);
    return entry;
}

// Appends the accepted lines of the text in file order.
void appendLines(HistoryDay &day, std::string_view content, const QString &instrumentRoot) {
    LineFields fields;
    while (!content.empty()) {
        const std::size_t lineEnd = content.find('\n');
        const std::string_view line = content.substr(0, lineEnd);
        content.remove_prefix(lineEnd == std::string_view::npos ? content.size() : lineEnd + 1);
        if (!splitLine(line, fields))
            continue;
        if (fields.info.empty() && fields.names[0].empty() && fields.names[1].empty() &&
            fields.names[2].empty() && fields.names[3].empty()) {
            day.append(entryOfFields(fields)); // most lines carry no texts
            continue;
        }
        HistoryEntryTexts texts;
        texts.infoText.assign(fields.info);
        HistoryAttachments &kept = texts.attachments;
        resolveAttachments(fields,
                           {kept.spectrumName1, kept.spectrumName2, kept.soundName, kept.imageName,
                            kept.spectrumPath1, kept.spectrumPath2, kept.soundPath, kept.imagePath},
                           instrumentRoot);
        day.append(entryOfFields(fields), std::move(texts));
    }
}

} // namespace

std::uint8_t CHistoryParser::LineChecksum(std::string_view trimmedLine) {
    if (trimmedLine.empty())
        return 0;
    std::string_view covered = trimmedLine.substr(1);
    covered = covered.substr(0, covered.find(kChecksumMark));
    return DallasCrc8(covered);
}

bool CHistoryParser::NextField(std::string_view &line, std::string_view &field) {
    return nextView(line, field);
}

bool CHistoryParser::NextShortField(std::string_view &line, ShortText &buffer, std::string_view endMarks) {
    const std::size_t mark = line.find_first_of(endMarks);
    if (mark == std::string_view::npos)
        return false;
    if (!buffer.assign(trimmed(line.substr(0, mark))))
        return false;
    line.remove_prefix(mark + 1);
    return true;
}

bool CHistoryParser::ParseTimeOfDay(std::string_view text, KR3950DateTime &time) {
    time = KR3950DateTime{};
    std::string_view parts[2];
    std::size_t position = 0;
    for (std::string_view &part : parts) {
        position = text.find_first_not_of(':', position);
        if (position == std::string_view::npos)
            return false;
        const std::size_t end = std::min(text.find(':', position), text.size());
        part = text.substr(position, end - position);
        position = end + 1;
    }
    time.hour = static_cast<std::uint16_t>(readLong(trimmed(parts[0])));
    time.minute = static_cast<std::uint16_t>(readLong(trimmed(parts[1])));
    const std::string_view rest = position < text.size() ? text.substr(position) : std::string_view{};
    time.second = static_cast<std::uint16_t>(readLong(trimmed(rest)));
    return true;
}

bool CHistoryParser::IsOverload(std::string_view field) {
    for (std::size_t i = 0; i + 1 < field.size(); ++i) {
        if ((field[i] == 'o' || field[i] == 'O') && (field[i + 1] == 'l' || field[i + 1] == 'L'))
            return true;
    }
    return false;
}

std::optional<HistoryRecord> CHistoryParser::ParseLine(std::string_view line, const QString &instrumentRoot) {
    LineFields fields;
    if (!splitLine(line, fields))
        return std::nullopt;
    const HistoryEntry entry = entryOfFields(fields);
    HistoryRecord record;
    record.time = fields.time;
    record.code = entry.code;
    record.doseRate = entry.doseRate;
    record.countRate = entry.countRate;
    record.neutronRate = entry.neutronRate;
    record.latitude = entry.latitude;
    record.longitude = entry.longitude;
    record.infoText.assign(fields.info);
    resolveAttachments(fields,
                       {record.spectrumName1, record.spectrumName2, record.soundName, record.imageName,
                        record.spectrumPath1, record.spectrumPath2, record.soundPath, record.imagePath},
                       instrumentRoot);
    return record;
}

HistoryDay CHistoryParser::ParseDay(std::string_view content, const QString &instrumentRoot) {
    HistoryDay day;
    day.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    appendLines(day, content, instrumentRoot);
    // Appended in file order, then only the lines that break the order are placed: the same order
    // as inserting each record before the first later-timed one.
    day.SortByTime();
    return day;
}

std::vector<HistoryRecord> CHistoryParser::ParseDayLog(std::string_view content,
                                                       const QString &instrumentRoot) {
    return ParseDay(content, instrumentRoot).ToRecords();
}

std::optional<HistoryDay> CHistoryParser::ReadDayFile(const QString &path, const QString &instrumentRoot) {
    // Only a regular file is a day file: opening a FIFO would wait for a writer, and a device such
    // as /dev/zero never ends. The open itself does not wait (O_NONBLOCK), the type is checked on
    // what was opened.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // Read in blocks and parsed a block of whole lines at a time: a day can have a million lines,
    // and a block that is read again and again stays in the cache.
    HistoryDay day;
    day.reserve(static_cast<std::size_t>(status.st_size) / kShortestUsualLine + 1);
    std::vector<char> block(kReadBlockSize);
    std::size_t held = 0; // bytes of an unfinished line at the start of the block
    for (;;) {
        if (held == block.size())
            block.resize(block.size() * 2); // a line longer than a block
        const ssize_t got = ::read(descriptor, block.data() + held, block.size() - held);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            ::close(descriptor);
            return std::nullopt;
        }
        if (got == 0)
            break;
        const std::string_view filled(block.data(), held + static_cast<std::size_t>(got));
        const std::size_t lastLineEnd = filled.rfind('\n');
        if (lastLineEnd == std::string_view::npos) {
            held = filled.size();
            continue;
        }
        appendLines(day, filled.substr(0, lastLineEnd + 1), instrumentRoot);
        held = filled.size() - lastLineEnd - 1;
        std::memmove(block.data(), block.data() + lastLineEnd + 1, held);
    }
    ::close(descriptor);
    appendLines(day, std::string_view(block.data(), held), instrumentRoot);
    day.SortByTime();
    return day;
}

std::optional<std::vector<HistoryRecord>> CHistoryParser::LoadDayFile(const QString &path,
                                                                      const QString &instrumentRoot) {
    std::optional<HistoryDay> day = ReadDayFile(path, instrumentRoot);
    if (!day)
        return std::nullopt;
    return day->ToRecords();
}

std::optional<DayFileEntry> CHistoryParser::DayFileEntryOfName(const QString &fileName) {
    if (fileName.size() >= kDayNameLimit || !fileName.endsWith(QLatin1String(".log"), Qt::CaseInsensitive))
        return std::nullopt;
    const QString title = fileName.left(fileName.lastIndexOf(QLatin1Char('.'))).toLower();
    if (title.size() != kDayTitleLength)
        return std::nullopt;
    const QByteArray latin = title.toLatin1();
    const std::string_view text(latin.constData(), static_cast<std::size_t>(latin.size()));
    DayFileEntry entry;
    entry.date.day = static_cast<std::uint16_t>(readLong(text.substr(0, 2)));
    entry.date.year = static_cast<std::uint16_t>(kFirstYear + readLong(text.substr(5, 2)));
    const std::string_view month = text.substr(2, 3);
    for (std::size_t i = 0; i < std::size(kMonthAbbreviations); ++i) {
        if (month == kMonthAbbreviations[i])
            entry.date.month = static_cast<std::uint16_t>(i + 1);
    }
    entry.name.assign(fileName);
    return entry;
}

std::vector<DayFileEntry> CHistoryParser::ScanDayFiles(const QString &historyFolderPath) {
    // The folder's listing gives names and, on most file systems, each entry's type: only links and
    // entries of unknown type are looked up one by one (a link counts by what it points to). Years
    // of history are a thousand names or more on a slow removable volume.
    std::vector<DayFileEntry> days;
    DIR *folder = ::opendir(QFile::encodeName(historyFolderPath).constData());
    if (folder == nullptr)
        return days;
    const QByteArray folderPrefix = QFile::encodeName(historyFolderPath) + '/';
    std::vector<std::pair<QString, DayFileEntry>> found;
    while (const dirent *item = ::readdir(folder)) {
        const QString name = QFile::decodeName(item->d_name);
        std::optional<DayFileEntry> entry = DayFileEntryOfName(name);
        if (!entry)
            continue;
        bool regular = item->d_type == DT_REG;
        if (item->d_type == DT_LNK || item->d_type == DT_UNKNOWN) {
            struct stat status {};
            regular =
                ::stat((folderPrefix + item->d_name).constData(), &status) == 0 && S_ISREG(status.st_mode);
        }
        if (regular)
            found.emplace_back(name, *entry);
    }
    ::closedir(folder);
    // Name order (as the folder listing sorts), then by date with equal dates in name order.
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    days.reserve(found.size());
    for (const auto &item : found)
        days.push_back(item.second);
    const auto byDate = [](const DayFileEntry &a, const DayFileEntry &b) { return a.key() < b.key(); };
    std::stable_sort(days.begin(), days.end(), byDate);
    return days;
}

} // namespace kr3950
