/*
 * Converts the library's decimal texts to and from scaled integers, so energies and intensities
 * round-trip exactly without floating point. Parse checks the text's shape and scales it, the
 * Format functions write such an integer back with a fixed number of decimals, and NormalizeEntry
 * tidies typed input before it is parsed.
 */
#include "maintenance/librarynumber.h"

namespace kr3950 {

namespace {

// More integer digits than this cannot be a valid energy or intensity; the limit keeps the
// arithmetic far from overflow.
constexpr int kMaxIntegerDigits = 12;

qint64 PowerOfTen(int exponent) {
    qint64 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// For a non-negative value: 155 with 5 decimals gives a scale of 100000, an integer part of 0 and
// a fraction of 00155, so the result is 0.00155.
QString FormatFixed(qint64 value, int decimals) {
    const qint64 scale = PowerOfTen(decimals);
    const QString fraction = QString::number(value % scale).rightJustified(decimals, QLatin1Char('0'));
    return QString::number(value / scale) + QLatin1Char('.') + fraction;
}

} // namespace

std::optional<qint64> LibraryNumber::Parse(QStringView text, int decimals) {
    qint64 integer = 0;
    int integerDigits = 0;
    qsizetype position = 0;
    // Only ASCII digits count; a non-ASCII digit that isDigit accepts ends the integer part, and
    // the full-stop check then refuses it.
    for (; position < text.size() && text[position].isDigit() && text[position].unicode() < 128; ++position) {
        if (++integerDigits > kMaxIntegerDigits)
            return std::nullopt;
        integer = integer * 10 + (text[position].unicode() - '0');
    }
    QStringView fraction;
    if (position < text.size()) {
        if (text[position] != QLatin1Char('.'))
            return std::nullopt;
        fraction = text.mid(position + 1);
        for (const QChar c : fraction) {
            if (c.unicode() < '0' || c.unicode() > '9')
                return std::nullopt;
        }
    }
    // Refuses an empty text and a lone full stop.
    if (integerDigits == 0 && fraction.isEmpty())
        return std::nullopt;
    // With 2 decimals, 661.660 gives 661 and, once the zero is dropped, a fraction of 66; the loop
    // below then builds 6616 and finally 66166.
    while (!fraction.isEmpty() && fraction.back() == QLatin1Char('0'))
        fraction.chop(1);
    if (fraction.size() > decimals)
        return std::nullopt;
    qint64 value = integer;
    for (int i = 0; i < decimals; ++i)
        value = value * 10 + (i < fraction.size() ? fraction[i].unicode() - '0' : 0);
    return value;
}

QString LibraryNumber::FormatEnergy(qint64 hundredths) {
    return FormatFixed(hundredths, kEnergyDecimals);
}

QString LibraryNumber::FormatIntensity(qint64 units) {
    QString text = FormatFixed(units, kIntensityDecimals);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString LibraryNumber::NormalizeEntry(const QString &text) {
    QString entry = text.trimmed();
    entry.replace(QLatin1Char(','), QLatin1Char('.'));
    return entry;
}

} // namespace kr3950
