#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace kr3950 {

struct PointPair;
struct SpectrumRecord;

// How the values of an N42.42 file's texts are read.

// A decimal integer the way the C library's string-to-long reads it: leading white space and a
// sign allowed, conversion stops at the first other character, no digits give 0. Values beyond
// 32 bits saturate.
int32_t N42Integer(QStringView text);
// A number with a point or a comma as the decimal separator; no number gives 0.
double N42Double(const QString &text);
// Numbers of a text separated by runs of blanks (only the space character separates).
QStringList N42BlankSeparated(const QString &text);
// The first `count` numbers of a blank-separated text; nullopt when it has fewer.
template <std::size_t count> std::optional<std::array<double, count>> N42Numbers(const QString &text) {
    const QStringList parts = N42BlankSeparated(text);
    if (parts.size() < static_cast<qsizetype>(count))
        return std::nullopt;
    std::array<double, count> values{};
    for (std::size_t i = 0; i < count; ++i)
        values[i] = N42Double(parts[static_cast<qsizetype>(i)]);
    return values;
}

// Two numbers of a Point2D's X or Y; nullopt when it has fewer.
std::optional<PointPair> N42Point(const QString &text);
// The start time as the instrument's local wall-clock time, 0 for a year before 1900; a text
// without six fields leaves the time of reading. False for fields that make no date or time.
bool ApplyN42StartTime(const QString &text, SpectrumRecord &record);

} // namespace kr3950
