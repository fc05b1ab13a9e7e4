/*
 * Converts the texts of N42.42 elements into integers, doubles, point pairs and a start time for
 * the group readers. Every conversion falls back to 0 or nullopt instead of failing, except the
 * start time, which refuses fields that make no date or time.
 */
#include "spectrum/n42values.h"

#include "app/decimalformat.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumrecord.h"

#include <QDate>

#include <algorithm>
#include <climits>
#include <ctime>

namespace kr3950 {

int32_t N42Integer(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i)
        value =
            std::min<long long>(value * 10 + (text[i].unicode() - '0'), static_cast<long long>(INT_MAX) + 1);
    // The magnitude was capped at INT_MAX + 1 so that "-2147483648" reaches INT_MIN, while
    // "2147483648" and larger clamp to INT_MAX. "  -42abc" gives -42.
    value = negative ? -value : std::min<long long>(value, INT_MAX);
    return static_cast<int32_t>(value);
}

double N42Double(const QString &text) {
    return CDecimalFormat::StringToDouble(CDecimalFormat::NormalizeDecimal(text));
}

QStringList N42BlankSeparated(const QString &text) {
    // trimmed() strips any white space at the ends, but only spaces split, so "1\t2" stays one
    // part.
    return text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

std::optional<PointPair> N42Point(const QString &text) {
    const auto values = N42Numbers<2>(text);
    if (!values)
        return std::nullopt;
    return PointPair{(*values)[0], (*values)[1]};
}

bool ApplyN42StartTime(const QString &text, SpectrumRecord &record) {
    const auto fields = ParseIsoStartTime(text);
    if (!fields)
        return true; // the time of reading stays
    const auto [year, month, day, hour, minute, second] = *fields;
    // Years before 1900 would give a negative tm_year; they store 0 and still succeed.
    if (year < 1900) {
        record.startTime = 0;
        return true;
    }
    if (!QDate::isValid(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59)
        return false;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // The instrument writes its wall-clock time: whether daylight saving applies comes from the
    // zone's rules for that date, not from the time of reading.
    local.tm_isdst = -1;
    // The checks above already refused an invalid date or time. mktime answers -1 for a time it
    // cannot represent, and that fails the read.
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1))
        return false;
    record.startTime = time;
    return true;
}

} // namespace kr3950
