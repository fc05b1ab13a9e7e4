/*
 * Builds the spectrum information text from a SpectrumRecord as one string of lines ending in CR
 * LF. BuildSpectrumReport appends the sections in a fixed order. It takes each label or template
 * from the string table by resource number and fills in numbers through CDecimalFormat templates
 * or QString::arg. Helper functions cover the sections that have more than one case: the start
 * time, the position, the FWHM calibration and the identification results.
 */
#include "spectrum/spectrumreport.h"

#include "app/decimalformat.h"
#include "app/stringtable.h"
#include "spectrum/spectrumrecord.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace kr3950 {

namespace {

// Resource numbers of the report's texts.
constexpr int kCps = 113;
constexpr int kMicroRoentgen = 116;
constexpr int kMicroSievert = 119;
constexpr int kNotAvailable = 134;
constexpr int kTitle = 167;
constexpr int kStartLine = 168;
constexpr int kTimesLine = 169;
constexpr int kEnergyLine = 170;
constexpr int kFwhmPolynomialLine = 171;
constexpr int kPositionLabel = 172;
constexpr int kIdentifyTitle = 174;
constexpr int kConfidenceLabel = 175;
constexpr int kFwhmPointsTitle = 183;
constexpr int kFwhmPointLine = 184;
constexpr int kCountRateLine = 207;
constexpr int kDoseRateLine = 208;
constexpr int kTemperatureLine = 209;

// Lines end in CR LF as in the file formats; the view turns them into LF for display.
const QLatin1String kLineEnd("\r\n");

// The user's short time format with any seconds field taken out.
QString timeFormatWithoutSeconds(const QLocale &locale) {
    // Removes a seconds field together with its separator, so "h:mm:ss AP" becomes "h:mm AP"; the
    // expression is static, so it is compiled once.
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds).trimmed();
}

QString startLine(const SpectrumRecord &record) {
    const QDateTime start = QDateTime::fromSecsSinceEpoch(record.startTime);
    const QLocale locale = QLocale::system();
    QString date, time;
    // An invalid date-time leaves both fields empty, so the line still appears, with blanks where
    // the date and time would be.
    if (start.isValid()) {
        date = locale.toString(start.date(), QLocale::ShortFormat);
        time = locale.toString(start.time(), timeFormatWithoutSeconds(locale));
    }
    return Text(kStartLine).arg(date, time);
}

QString positionLine(const SpectrumRecord &record) {
    // If either coordinate is missing, the whole position is shown as not available.
    if (record.longitude == kNoCoordinate || record.latitude == kNoCoordinate)
        return Text(kPositionLabel) + Text(kNotAvailable) + kLineEnd;
    return Text(kPositionLabel) + CDecimalFormat::FormatTemplate(QStringLiteral("%.4f\t%.4f\r\n"),
                                                                 {record.longitude, record.latitude});
}

QString fwhmLines(const SpectrumRecord &record) {
    // An empty width-point list means the polynomial form, printed with its two coefficients.
    if (!record.HasFwhmPoints()) {
        return CDecimalFormat::FormatTemplate(Text(kFwhmPolynomialLine),
                                              {record.fwhmCoefficients[0], record.fwhmCoefficients[1]});
    }
    QString text = Text(kFwhmPointsTitle);
    // Only as many points as both lists hold are listed, so lists of unequal length are never
    // indexed past the shorter one.
    const std::size_t points = std::min(record.fwhmWidthPoints.size(), record.fwhmEnergyPoints.size());
    for (std::size_t i = 0; i < points; ++i) {
        text += CDecimalFormat::FormatTemplate(
            Text(kFwhmPointLine), {record.fwhmEnergyPoints[i].first, record.fwhmWidthPoints[i].first});
    }
    return text;
}

QString identifyLines(const SpectrumRecord &record) {
    QString text = Text(kIdentifyTitle);
    // With no results, the title is followed by the not-available text, and no line end is
    // appended here.
    if (record.nuclides.empty())
        return text + Text(kNotAvailable);
    for (const NuclideResult &nuclide : record.nuclides) {
        text += nuclide.name + QLatin1String("\t\t") + nuclide.type + QLatin1String(", ") +
                Text(kConfidenceLabel) + nuclide.confidence + kLineEnd;
    }
    return text;
}

} // namespace

QString BuildSpectrumReport(const SpectrumRecord &record) {
    QString text = Text(kTitle);
    text += startLine(record);
    text += CDecimalFormat::FormatTemplate(Text(kTimesLine), {record.realTime, record.liveTime});
    // The count-rate and dose-rate lines appear only when the file gave their text, which is shown
    // exactly as written.
    if (!record.countRateText.isEmpty())
        text += Text(kCountRateLine).arg(Text(kCps), record.countRateText);
    if (!record.doseRateText.isEmpty()) {
        // Units containing an upper-case S select the micro-sievert label and anything else
        // selects micro-roentgen; the record stores the units in upper case.
        const bool sievert = record.doseRateUnits.contains(QLatin1Char('S'));
        text += Text(kDoseRateLine).arg(Text(sievert ? kMicroSievert : kMicroRoentgen), record.doseRateText);
    }
    text += Text(kTemperatureLine).arg(record.temperature);
    text += positionLine(record);
    text += CDecimalFormat::FormatTemplate(
        Text(kEnergyLine),
        {record.energyCoefficients[0], record.energyCoefficients[1], record.energyCoefficients[2]});
    text += fwhmLines(record);
    // An extra line end is appended between the calibration lines and the identification section.
    text += kLineEnd;
    text += identifyLines(record);
    return text;
}

} // namespace kr3950
