#pragma once

#include "instrument/kr3950abi.h"

#include <QString>

#include <initializer_list>
#include <string_view>

namespace kr3950 {

// Values that instrument files and records use in place of a number.
inline constexpr double kAbsentValue = -1.0;          // the field was empty
inline constexpr double kOverloadValue = -2.0;        // the instrument reported an overload: "OL"
inline constexpr double kNoCoordinate = 4294967295.0; // no latitude or longitude: "N/A"

// Number conversion and display formatting shared by the history, the settings pages and the
// on-line windows, so that one value reads the same everywhere. Numbers are formatted with
// printf-style formats and the interface language's decimal point.
class CDecimalFormat {
public:
    // Every "," and "." becomes the interface language's decimal point, so that number text from
    // an instrument file or an entry field converts whichever separator it was written with.
    static QString NormalizeDecimal(const QString &text);
    // Converts the leading number of the text, reading the interface language's decimal point,
    // the way the C library's string-to-double does: leading blanks skipped, conversion stops at
    // the first character that cannot continue the number, 0 when there is none.
    static double StringToDouble(const QString &text, bool *converted = nullptr);

    // The leading number of an ASCII text written with a full stop as decimal point (an optional
    // sign first); 0 and `converted` false when the text does not start with one.
    static double ParseCNumber(std::string_view ascii, bool *converted = nullptr);

    static QString FormatDoseRate(double microSievertPerHour, bool sievertUnits);
    // Number text only; `unit` receives the unit text (left unchanged for an overload).
    static QString FormatDoseRateNumber(bool sievertUnits, double microSievertPerHour, QString &unit);
    static QString FormatCountRate(int countsPerSecond);
    static QString FormatNeutronRate(double countsPerSecond);
    static QString FormatLatitude(double degrees);
    static QString FormatLongitude(double degrees);
    // Hour, minute and second in the user's time format; empty when they are not a valid time.
    static QString FormatTimeOfDay(const KR3950DateTime &time);

    // printf-style formatting of numbers with the interface language's decimal point.
    static QString FormatNumber(const char *format, double value);
    // FormatNumber("%.<precision>f", value) written into [first, last) without allocating, with
    // `decimalPoint` as the point: the same digits (halves round away from zero, zero has no sign).
    // Answers the end of the text, or nullptr when the value is not finite or too large for this
    // path, or the buffer is too small; the caller then uses FormatNumber.
    static char *WriteFixed(char *first, char *last, double value, int precision, char decimalPoint);
    static QString FormatInteger(const char *format, long long value);
    // Fills the printf-style conversions (%d, %i, %f, %e, %g with flags, width and precision) of
    // a text template in order with the values, each number in the interface language; the rest of
    // the template, "%%" and any conversion without a value are copied as they stand.
    static QString FormatTemplate(const QString &format, std::initializer_list<double> values);
};

} // namespace kr3950
