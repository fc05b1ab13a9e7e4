/*
 * Turns instrument numbers into display text, and entered text back into numbers, with the
 * interface language's decimal point. Formatting goes through QString::asprintf in the C locale,
 * and withDecimalPoint then swaps the full stop. Parsing maps the language's point to a full stop
 * and hands plain ASCII to ParseCNumber. The dose, count and neutron formatters test the overload
 * marker first, then pick a unit and append its text from the string table by resource number.
 * WriteFixed is a separate path that writes fixed-point text into a caller's buffer without
 * allocating and rounds exact halves away from zero.
 */
#include "app/decimalformat.h"

#include "app/interfacelanguage.h"
#include "app/stringtable.h"

#include <QLocale>
#include <QTime>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace kr3950 {

namespace {

// Resource numbers of the unit texts.
constexpr int kCpsText = 113;
constexpr int kRoentgenText = 114;
constexpr int kMilliRoentgenText = 115;
constexpr int kMicroRoentgenText = 116;
constexpr int kSievertText = 117;
constexpr int kMilliSievertText = 118;
constexpr int kMicroSievertText = 119;
constexpr int kNotAvailableText = 134;
constexpr int kOverloadText = 219;

// QString::asprintf formats in the C locale; the decimal point is put in afterwards.
QString withDecimalPoint(QString text) {
    const QChar point = InterfaceLanguage::DecimalPoint();
    if (point != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), point);
    return text;
}

struct DoseRateText {
    QString number;
    int unitId;
};

// The unit is chosen on the unrounded value, so 99999.999 µSv/h shows as 100000.00 µSv/h.
DoseRateText doseRateText(bool sievertUnits, double value) {
    // Negative values, kAbsentValue among them, show as zero; the callers have already caught the
    // overload marker.
    if (value < 0)
        value = 0;
    if (sievertUnits) {
        // Below 100000 µSv/h the text is in µSv/h with two decimals, below 10^8 it is in mSv/h
        // (150000 shows as 150.000 mSv/h), and above that in Sv/h.
        if (value < 100000.0)
            return {CDecimalFormat::FormatNumber("%.2f", value), kMicroSievertText};
        if (value < 100000000.0)
            return {CDecimalFormat::FormatNumber("%.3f", value / 1000.0), kMilliSievertText};
        return {CDecimalFormat::FormatNumber("%.3f", value / 1000000.0), kSievertText};
    }
    // Roentgen units take 1 µSv/h as 100 µR/h, so 25 µSv/h is 2500 µR/h and shows as 2.500 mR/h.
    const double microRoentgen = value * 100.0;
    // Below 1000 µR/h the cast truncates rather than rounds: 9.999 µSv/h is 999.9 µR/h and shows
    // as 999.
    if (microRoentgen < 1000.0)
        return {CDecimalFormat::FormatInteger("%lld", static_cast<long long>(microRoentgen)),
                kMicroRoentgenText};
    if (microRoentgen < 1000000.0)
        return {CDecimalFormat::FormatNumber("%.3f", microRoentgen / 1000.0), kMilliRoentgenText};
    return {CDecimalFormat::FormatNumber("%.3f", microRoentgen / 1000000.0), kRoentgenText};
}

// The user's time format, with seconds even where the short format has none.
QString timeFormatWithSeconds(const QLocale &locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // A format such as "h:mm AP" gains seconds after the minutes and becomes "h:mm:ss AP"; a
    // format without "mm" is used as it stands.
    if (!format.contains(QLatin1String("ss"))) {
        const qsizetype minutes = format.indexOf(QLatin1String("mm"));
        if (minutes >= 0)
            format.insert(minutes + 2, QLatin1String(":ss"));
    }
    return format;
}

} // namespace

QString CDecimalFormat::NormalizeDecimal(const QString &text) {
    QString result = text;
    const QChar point = InterfaceLanguage::DecimalPoint();
    // Separators are swapped one character at a time, so with a comma as the point "1,234.5"
    // becomes "1,234,5"; digit grouping is not recognised.
    for (QChar &c : result) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = point;
    }
    return result;
}

double CDecimalFormat::StringToDouble(const QString &text, bool *converted) {
    const QChar point = InterfaceLanguage::DecimalPoint();
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(text.size()));
    qsizetype i = 0;
    // The blanks are skipped here because std::from_chars in ParseCNumber does not accept leading
    // whitespace.
    while (i < text.size() && text[i].isSpace())
        ++i;
    // Only the language's point becomes a full stop; the other separator, or any non-ASCII
    // character, ends the number. With ',' as the point, "1.5" yields "1" and so 1.0.
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == point)
            ascii.push_back('.');
        else if (c.unicode() < 0x80 && c != QLatin1Char('.') && c != QLatin1Char(','))
            ascii.push_back(static_cast<char>(c.unicode()));
        else
            break;
    }
    return ParseCNumber(ascii, converted);
}

double CDecimalFormat::ParseCNumber(std::string_view ascii, bool *converted) {
    const char *begin = ascii.data();
    const char *end = ascii.data() + ascii.size();
    bool negative = false;
    // std::from_chars accepts a leading minus but never a plus, so the sign is taken here and
    // applied after the conversion.
    if (begin != end && (*begin == '+' || *begin == '-')) {
        negative = *begin == '-';
        ++begin;
    }
    double value = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // An out-of-range result still counts as converted; only text with no number at its start
    // fails.
    const bool ok = stop != begin && error != std::errc::invalid_argument;
    if (converted != nullptr)
        *converted = ok;
    if (!ok)
        return 0.0;
    return negative ? -value : value;
}

QString CDecimalFormat::FormatNumber(const char *format, double value) {
    return withDecimalPoint(QString::asprintf(format, value));
}

char *CDecimalFormat::WriteFixed(char *first, char *last, double value, int precision, char decimalPoint) {
    constexpr long long kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
    // Below 2^53 every integer is a double: twice the value in units of the last digit is then an
    // odd integer with no remainder (checked exactly with fma) only when the value lies halfway.
    constexpr double kExactIntegers = 9007199254740992.0;
    // The precision must index kPowersOfTen, which allows 0 to 7 digits; NaN and infinities go
    // back to the caller.
    if (precision < 0 || precision >= static_cast<int>(std::size(kPowersOfTen)) || !std::isfinite(value))
        return nullptr;
    const long long unit = kPowersOfTen[precision];
    const double scale = 2.0 * static_cast<double>(unit);
    const double twice = value * scale;
    // From 2^53 on, the scaled value cannot be tested for an exact half, so the caller falls back
    // to FormatNumber.
    if (std::fabs(twice) >= kExactIntegers)
        return nullptr;
    if (value == 0.0)
        value = 0.0; // no sign on a negative zero
    char *end = nullptr;
    // For example, 0.125 at precision 2 gives twice = 25, which is odd and exact, so units = (25 +
    // 1) / 2 = 13 and the text is 0.13 where to_chars writes 0.12. The fma term is the exact
    // product minus the rounded one, so a product that merely rounded to an odd integer is not
    // taken for a half.
    if (twice == std::floor(twice) && std::fmod(twice, 2.0) != 0.0 && std::fma(value, scale, -twice) == 0.0) {
        // Halfway: the text rounds away from zero where to_chars would round to even.
        const auto units = static_cast<long long>((std::fabs(twice) + 1.0) / 2.0);
        char *position = first;
        if (value < 0) {
            if (position == last)
                return nullptr;
            *position++ = '-';
        }
        auto [integerEnd, error] = std::to_chars(position, last, units / unit);
        // After the integer part there must be room for the point and every fraction digit; a
        // buffer that is too short answers nullptr instead of writing past last.
        if (error != std::errc() || last - integerEnd < precision + 1)
            return nullptr;
        end = integerEnd;
        if (precision > 0) {
            *end++ = '.';
            long long fraction = units % unit;
            // The digits are filled from the right so that leading zeros stay: 0.0625 at precision
            // 3 has twice = 125 and units = 63, so the fraction is written as 063.
            for (int digit = precision - 1; digit >= 0; --digit) {
                end[digit] = static_cast<char>('0' + fraction % 10);
                fraction /= 10;
            }
            end += precision;
        }
    } else {
        const auto [fixedEnd, error] = std::to_chars(first, last, value, std::chars_format::fixed, precision);
        if (error != std::errc())
            return nullptr;
        end = fixedEnd;
    }
    // The swap runs last over the whole text, which holds only the one full stop written above.
    if (decimalPoint != '.')
        std::replace(first, end, '.', decimalPoint);
    return end;
}

QString CDecimalFormat::FormatInteger(const char *format, long long value) {
    return QString::asprintf(format, value);
}

QString CDecimalFormat::FormatTemplate(const QString &format, std::initializer_list<double> values) {
    QString result;
    // Values are used in order, one for each recognised conversion; any values left over are
    // ignored.
    const double *value = values.begin();
    qsizetype i = 0;
    while (i < format.size()) {
        if (format[i] != QLatin1Char('%')) {
            result += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            i += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        qsizetype end = i + 1;
        // For example, "%-8.2lf" is scanned as the flag "-", the width "8", the precision ".2" and
        // the "l", and the scan stops at the 'f'.
        while (end < format.size() && QStringView(u"-+ #0").contains(format[end]))
            ++end;
        while (end < format.size() && format[end].isDigit())
            ++end;
        if (end < format.size() && format[end] == QLatin1Char('.')) {
            ++end;
            while (end < format.size() && format[end].isDigit())
                ++end;
        }
        while (end < format.size() && format[end] == QLatin1Char('l'))
            ++end;
        const QChar conversion = end < format.size() ? format[end] : QChar();
        const bool isInteger = conversion == QLatin1Char('d') || conversion == QLatin1Char('i');
        const bool isFloat = QStringView(u"feEgG").contains(conversion);
        // An unknown conversion such as "%s", or one with no value left, copies only the '%' and
        // resumes after it, so the rest of the spec is copied as plain text.
        if ((!isInteger && !isFloat) || value == values.end()) {
            result += format[i++];
            continue;
        }
        QString spec = format.mid(i, end - i);
        // Length letters are dropped and an integer conversion gets "lld" to match the long long
        // passed; the double is truncated toward zero, so 3.9 with "%d" gives 3.
        spec.remove(QLatin1Char('l'));
        if (isInteger)
            result += FormatInteger((spec + QStringLiteral("lld")).toLatin1().constData(),
                                    static_cast<long long>(*value));
        else
            result += FormatNumber((spec + conversion).toLatin1().constData(), *value);
        ++value;
        i = end + 1;
    }
    return result;
}

QString CDecimalFormat::FormatDoseRate(double microSievertPerHour, bool sievertUnits) {
    // The overload marker is compared exactly, before doseRateText clamps negatives, so -2.0 shows
    // the overload text while -1.0 shows zero.
    if (microSievertPerHour == kOverloadValue)
        return Text(kOverloadText);
    const DoseRateText text = doseRateText(sievertUnits, microSievertPerHour);
    return text.number + QLatin1Char(' ') + Text(text.unitId);
}

QString CDecimalFormat::FormatDoseRateNumber(bool sievertUnits, double microSievertPerHour, QString &unit) {
    if (microSievertPerHour == kOverloadValue)
        return Text(kOverloadText);
    const DoseRateText text = doseRateText(sievertUnits, microSievertPerHour);
    unit = Text(text.unitId);
    return text.number;
}

QString CDecimalFormat::FormatCountRate(int countsPerSecond) {
    // The count is an int, so the -2.0 marker is compared as -2.
    if (countsPerSecond == static_cast<int>(kOverloadValue))
        return Text(kOverloadText);
    return QString::number(countsPerSecond) + QLatin1Char(' ') + Text(kCpsText);
}

QString CDecimalFormat::FormatNeutronRate(double countsPerSecond) {
    if (countsPerSecond == kOverloadValue)
        return Text(kOverloadText);
    return FormatNumber("%.2f", countsPerSecond) + QLatin1Char(' ') + Text(kCpsText);
}

QString CDecimalFormat::FormatLatitude(double degrees) {
    // The no-coordinate marker is compared exactly; any other value, even one outside the range of
    // degrees, is formatted.
    if (degrees == kNoCoordinate)
        return Text(kNotAvailableText);
    return FormatNumber("%02.7f", degrees);
}

QString CDecimalFormat::FormatLongitude(double degrees) {
    if (degrees == kNoCoordinate)
        return Text(kNotAvailableText);
    return FormatNumber("%03.7f", degrees);
}

QString CDecimalFormat::FormatTimeOfDay(const KR3950DateTime &time) {
    const QTime timeOfDay(time.hour, time.minute, time.second);
    // Fields outside a clock time, such as hour 24 or minute 60, give an empty text rather than a
    // wrong time.
    if (!timeOfDay.isValid())
        return {};
    const QLocale locale = QLocale::system();
    return locale.toString(timeOfDay, timeFormatWithSeconds(locale));
}

} // namespace kr3950
