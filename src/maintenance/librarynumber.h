#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kr3950 {

// The numbers of the nuclides library, held exactly as fixed-point integers so that a value reads
// and writes back unchanged. The file always uses a full stop, whatever the interface language.
//
//   Energy="661.66"      two decimals, written "%.2f"        → 66166 hundredths of a keV
//   Intensity="0.00155"  at most five decimals, no trailing zeros → 155 hundred-thousandths
class LibraryNumber {
public:
    static constexpr int kEnergyDecimals = 2;
    static constexpr int kIntensityDecimals = 5;

    // Digits with at most one full stop between or around them ("85", "85.1", ".5", "5."), no
    // sign, no blanks, no exponent; zeros after the last significant decimal do not count against
    // `decimals`. The value times 10^decimals, or nullopt.
    static std::optional<qint64> Parse(QStringView text, int decimals);

    // "%.2f": 8100 → "81.00".
    static QString FormatEnergy(qint64 hundredths);
    // Five decimals with the trailing zeros and a bare full stop dropped: 8510000 → "85.1",
    // 155 → "0.00155", 20000000 → "200".
    static QString FormatIntensity(qint64 units);

    // An entry typed by a user: blanks at the ends dropped, a comma taken as the decimal point.
    static QString NormalizeEntry(const QString &text);
};

} // namespace kr3950
