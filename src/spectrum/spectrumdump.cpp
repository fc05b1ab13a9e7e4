/*
 * Serialises a SpectrumRecord as text, one tab-separated line per field in a fixed order, so two
 * records can be compared line by line.
 */
#include "spectrum/spectrumdump.h"

#include "spectrum/spectrumrecord.h"

namespace kr3950 {

namespace {

// Seventeen significant digits are enough for any double to read back as the same value.
QString exact(double value) {
    return QString::asprintf("%.17g", value);
}

void addLine(QString &text, const char *name, const QString &value) {
    text += QLatin1String(name);
    text += QLatin1Char('\t');
    text += value;
    text += QLatin1Char('\n');
}

// Each point becomes its own line under the same name, and an empty list writes no line at all, so
// not every name appears in every dump.
void addPoints(QString &text, const char *name, const std::vector<PointPair> &points) {
    for (const PointPair &point : points)
        addLine(text, name, exact(point.first) + QLatin1Char(' ') + exact(point.second));
}

} // namespace

QString DumpSpectrumRecord(const SpectrumRecord &record) {
    QString text;
    addLine(text, "name", record.name);
    addLine(text, "path", record.path);
    addLine(text, "channelCount", QString::number(record.channels.size()));
    addLine(text, "realTime", exact(record.realTime));
    addLine(text, "liveTime", exact(record.liveTime));
    // startTime is written as a whole number, not in the exponent form exact() can produce.
    addLine(text, "startTime", QString::number(record.startTime));
    addLine(text, "latitude", exact(record.latitude));
    addLine(text, "longitude", exact(record.longitude));
    addLine(text, "energyCoefficients",
            exact(record.energyCoefficients[0]) + QLatin1Char(' ') + exact(record.energyCoefficients[1]) +
                QLatin1Char(' ') + exact(record.energyCoefficients[2]));
    addLine(text, "fwhmCoefficients",
            exact(record.fwhmCoefficients[0]) + QLatin1Char(' ') + exact(record.fwhmCoefficients[1]));
    addPoints(text, "fwhmEnergyPoints", record.fwhmEnergyPoints);
    addPoints(text, "fwhmWidthPoints", record.fwhmWidthPoints);
    addPoints(text, "efficiencyXPoints", record.efficiencyXPoints);
    addPoints(text, "efficiencyYPoints", record.efficiencyYPoints);
    addLine(text, "instrumentVersion", record.instrumentVersion);
    addLine(text, "doseRateUnits", record.doseRateUnits);
    addLine(text, "countRateText", record.countRateText);
    addLine(text, "doseRateText", record.doseRateText);
    addLine(text, "temperature", QString::number(record.temperature));
    // Name, type and confidence are joined by tabs inside the value, so a nuclide line has four
    // tab-separated fields.
    for (const NuclideResult &nuclide : record.nuclides)
        addLine(text, "nuclide",
                nuclide.name + QLatin1Char('\t') + nuclide.type + QLatin1Char('\t') + nuclide.confidence);
    QString counts;
    // Four characters per count is only a reserve estimate. An empty channel list still writes
    // "channels" followed by a tab and nothing else.
    counts.reserve(static_cast<qsizetype>(record.channels.size()) * 4);
    for (std::size_t i = 0; i < record.channels.size(); ++i) {
        if (i > 0)
            counts += QLatin1Char(' ');
        counts += QString::number(record.channels[i]);
    }
    addLine(text, "channels", counts);
    return text;
}

} // namespace kr3950
