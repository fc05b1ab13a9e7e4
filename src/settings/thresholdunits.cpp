/*
 * Converts dose-rate thresholds between the stored µSv/h text and the shown mSv/h or mR/h text.
 * The unit setting picks the word and factor; the GM counter bit picks the upper bound.
 */
#include "settings/thresholdunits.h"

#include "settings/settingsitemtable.h"

#include "app/decimalformat.h"
#include "app/stringtable.h"

namespace kr3950 {

namespace {

constexpr int kMilliSievertText = 118;
constexpr int kMilliRoentgenText = 115;
constexpr double kMicroPerMilli = 1000.0;
constexpr double kTopWithGm = 10000.0;
constexpr double kTopWithoutGm = 0.1;

double parse(const QString &text) {
    return CDecimalFormat::StringToDouble(CDecimalFormat::NormalizeDecimal(text.trimmed()));
}

} // namespace

ThresholdUnits::ThresholdUnits(bool sievertUnits, int detectorFlags)
    : sievert_(sievertUnits), gmCounter_((detectorFlags & kGmXmlBit) != 0) {}

QString ThresholdUnits::unitWord() const {
    return Text(sievert_ ? kMilliSievertText : kMilliRoentgenText);
}

// With sieverts and a GM counter the top is 1 × 10000 = 10000 mSv/h; with roentgens and no counter
// it is 100 × 0.1 = 10 mR/h.
double ThresholdUnits::top() const {
    return factor() * (gmCounter_ ? kTopWithGm : kTopWithoutGm);
}

QString ThresholdUnits::ShownText(const QString &stored) const {
    return CDecimalFormat::FormatNumber("%f", parse(stored) * factor() / kMicroPerMilli);
}

// With roentgens the factor is 100: a shown 25 goes back as 25 × 1000 / 100 = 250.00, and the
// stored 250 shows again as 25.
QString ThresholdUnits::StoredText(const QString &shown) const {
    QString text = CDecimalFormat::FormatNumber("%.2f", parse(shown) * kMicroPerMilli / factor());
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace kr3950
