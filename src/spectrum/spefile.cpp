/*
 * Turns a SpectrumRecord into the text of a .spe file and writes it in one piece. WriteSpeFile
 * runs the section writers in a fixed order: header, channel counts, energy calibration, then FWHM
 * parameters. Each section adds keyword lines and their value lines to one SpeLines buffer. The
 * whole text is then encoded in the interface language's code page and handed to
 * WriteFileAtomically, so nothing reaches the disk unless every line could be encoded.
 * SolveChannelForEnergy inverts the quadratic energy calibration and supplies the channels of the
 * calibration points.
 */
#include "spectrum/spefile.h"

#include "app/atomicfile.h"
#include "app/codepage.h"
#include "app/interfacelanguage.h"
#include "spectrum/spectrumrecord.h"

#include <QDateTime>

#include <cmath>

namespace kr3950 {

namespace {

// Energies of the three calibration points the file names (Ra-226 line, Eu-152 lines).
constexpr double kCalibrationEnergies[] = {1408.0, 344.28, 121.77};
// Energies of the two FWHM blocks written for a polynomial FWHM calibration.
constexpr double kFwhmBlockEnergies[] = {662.0, 122.0};

// The file always uses a full stop as decimal separator, whatever the interface language.
QString number(const char *format, double value) {
    // C-style formatting: number("%.2f", 344.28) gives "344.28" and number("%.3f", 0.5) gives
    // "0.500".
    return QString::asprintf(format, value);
}

// Collects the whole file text; every line, the last one included, ends in CR LF.
class SpeLines {
public:
    void add(const QString &line) {
        text_ += line;
        text_ += QLatin1String("\r\n");
    }
    const QString &text() const { return text_; }

private:
    QString text_;
};

// The start time is read as seconds since the epoch and shown in local time to the minute; count
// and dose rate are written as the text the record already holds.
void addHeader(SpeLines &lines, const SpectrumRecord &record, const QString &instrumentTitle) {
    lines.add(QStringLiteral("$MCA_166_ID:"));
    lines.add(instrumentTitle + record.instrumentVersion);
    lines.add(QStringLiteral("$DATE_MEA:"));
    lines.add(QDateTime::fromSecsSinceEpoch(record.startTime).toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    lines.add(QStringLiteral("$COUNT_RATE:"));
    lines.add(record.countRateText);
    lines.add(QStringLiteral("$DOSE_RATE:"));
    lines.add(record.doseRateText);
    lines.add(QStringLiteral("$TEMP:"));
    lines.add(QString::number(record.temperature));
    lines.add(QStringLiteral("$MEAS_TIM:"));
    // Real time first, then live time, both to two decimals on one line.
    lines.add(number("%.2f", record.realTime) + QLatin1Char(' ') + number("%.2f", record.liveTime));
}

void addChannels(SpeLines &lines, const SpectrumRecord &record) {
    const int count = static_cast<int>(record.channels.size());
    lines.add(QStringLiteral("$DATA:"));
    // First and last channel index: 1024 channels give "0 1023".
    lines.add(QStringLiteral("0 %1").arg(count - 1));
    for (const int32_t counts : record.channels)
        lines.add(QString::number(counts));
}

void addEnergyCalibration(SpeLines &lines, const SpectrumRecord &record) {
    const auto &[a, b, c] = record.energyCoefficients;
    lines.add(QStringLiteral("$ENER_FIT:"));
    // Each coefficient has its own precision: 2, 3 and 7 decimals for the constant, linear and
    // square terms.
    lines.add(number("%.2f", a) + QLatin1Char(' ') + number("%.3f", b) + QLatin1Char(' ') +
              number("%.7f", c));
    lines.add(QStringLiteral("$ENER_DATA:"));
    lines.add(QString::number(std::size(kCalibrationEnergies)));
    const int channelCount = static_cast<int>(record.channels.size());
    // Each point line pairs the computed channel with its energy; with a = 0, b = 0.5 and c = 0
    // the first line reads "2816.00 1408.00".
    for (const double energy : kCalibrationEnergies) {
        lines.add(number("%.2f", SolveChannelForEnergy(record, energy, channelCount)) + QLatin1Char(' ') +
                  number("%.2f", energy));
    }
}

void addFwhmBlock(SpeLines &lines, int k, double fwhm, double exponent, double energy) {
    // A calibration without a finite width writes 0 rather than inf or nan.
    if (!std::isfinite(fwhm))
        fwhm = 0.0;
    lines.add(QStringLiteral("$FWHM_FWHM%1:").arg(k));
    lines.add(number("%.4f", fwhm));
    lines.add(QStringLiteral("$FWHM_EXP%1:").arg(k));
    lines.add(number("%.6f", exponent));
    lines.add(QStringLiteral("$FWHM_Energie%1:").arg(k));
    lines.add(number("%.2f", energy));
}

// Two sources: the record's own width points when it has them, else two blocks at 662 and 122 keV
// derived from the linear FWHM coefficients.
void addFwhm(SpeLines &lines, const SpectrumRecord &record) {
    lines.add(QStringLiteral("$IDENTIFY_PARAMETER:"));
    lines.add(QStringLiteral("\"output\""));
    if (record.HasFwhmPoints()) {
        // Only indices present in both lists make a block.
        const std::size_t blocks = std::min(record.fwhmWidthPoints.size(), record.fwhmEnergyPoints.size());
        for (std::size_t i = 0; i < blocks; ++i) {
            // Each width point supplies width and exponent, and the energy point at the same index
            // supplies the energy; blocks are numbered from 1.
            addFwhmBlock(lines, static_cast<int>(i + 1), record.fwhmWidthPoints[i].first,
                         record.fwhmWidthPoints[i].second, record.fwhmEnergyPoints[i].first);
        }
        return;
    }
    const auto &[c0, c1] = record.fwhmCoefficients;
    int k = 1;
    for (const double energy : kFwhmBlockEnergies) {
        // Inverts energy = c0 + c1 * fwhm: with c0 = 62 and c1 = 100 the 662 keV block gets 6 and
        // the 122 keV block 0.6; c1 = 0 gives 0 for both.
        const double fwhm = c1 == 0.0 ? 0.0 : (energy - c0) / c1;
        addFwhmBlock(lines, k++, fwhm, 0.0, energy);
    }
}

} // namespace

// Solves a + b x + c x² = energy, written as c x² + b x + (a − energy) = 0. For example, a = 0, b
// = 1, c = 0.001 and energy 1408 give a discriminant of 6.632 and a root of 2.575; the first root,
// −1787.6, lies outside, so the second, 787.6, is returned.
double SolveChannelForEnergy(const SpectrumRecord &record, double energy, int channelCount) {
    const auto &[a, b, c] = record.energyCoefficients;
    const double constant = a - energy;
    if (c == 0.0)
        return b == 0.0 ? 0.0 : (energy - a) / b;
    // Here the roots are 0 and −b/c; the nonzero one is returned, or 0 when it is negative.
    if (constant == 0.0) {
        const double x = -b / c;
        return x < 0.0 ? 0.0 : x;
    }
    if (b != 0.0) {
        const double discriminant = b * b - 4.0 * c * constant;
        if (discriminant == 0.0)
            return -b / (2.0 * c);
        if (discriminant < 0.0)
            return 0.0;
        const double root = std::sqrt(discriminant);
        const double x1 = (-b - root) / (2.0 * c);
        if (x1 > 0.0 && x1 < channelCount)
            return x1;
        return (root - b) / (2.0 * c);
    }
    // With no linear term x² = (energy − a)/c; a negative value has no real channel.
    const double square = -constant / c;
    return square >= 0.0 ? std::sqrt(square) : 0.0;
}

bool WriteSpeFile(const SpectrumRecord &record, const QString &instrumentTitle, const QString &path) {
    SpeLines lines;
    addHeader(lines, record, instrumentTitle);
    addChannels(lines, record);
    addEnergyCalibration(lines, record);
    addFwhm(lines, record);

    // The code page is that of the language current at the call; an empty result means some
    // character has no code there, and then no file is written.
    const std::optional<QByteArray> bytes = EncodeInCodePage(lines.text(), InterfaceLanguage::Current());
    if (!bytes)
        return false;
    return WriteFileAtomically(path, *bytes);
}

} // namespace kr3950
