/*
 * Tests the .spe text writer and the channel-for-energy solver it relies on. writtenLines writes a
 * record to a temporary file, checks that every line ends in CR LF, and returns the non-empty
 * lines read as Latin-1. The tests can then compare whole blocks in file order: header pairs, one
 * line per channel, the energy fit and the channels it solves for, the identify parameter and the
 * FWHM blocks. Numbers are written with full stops whatever the interface language, and a failed
 * write leaves no file.
 */
#include "spectrum/spefile.h"

#include "app/interfacelanguage.h"
#include "spectrum/spectrumrecord.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// Builds 1024 channels whose counts cycle through 0 to 6, so channel 0 holds 0 and channel 1023
// holds 1023 % 7 = 1.
SpectrumRecord record1024(std::array<double, 3> energy) {
    SpectrumRecord record;
    record.ResetSpectrum();
    record.channels.assign(1024, 0);
    for (int i = 0; i < 1024; ++i)
        record.channels[i] = i % 7;
    record.energyCoefficients = energy;
    return record;
}

QStringList writtenLines(const SpectrumRecord &record, const QString &title = "KR3950GN N100234") {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.spe");
    EXPECT_TRUE(WriteSpeFile(record, title, path));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "every line ends in CR LF";
    // Empty parts are dropped, so blank lines in the file do not count toward the sizes checked
    // below.
    return text.split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

// Solves E = a + b·Ch + c·Ch² for Ch. Take a = −5, b = 1.5, c = 0.0001 and E = 1408: D = 2.25 +
// 0.5652 = 2.8152, the first root is negative, and (−b + √D)/2c ≈ 889.28 is returned. With a = 0,
// b = −1, c = 0.001 and E = 100, the roots are about 1091.6 and −91.6. Both lie outside 0 to 1023,
// and 1091.6 is returned anyway.
TEST(SolveChannelForEnergy, TakesTheRootTheCalibrationAllows) {
    struct Case {
        std::array<double, 3> coefficients;
        double energy;
        int channels;
        double expected;
    };
    const Case cases[] = {
        {{0, 0.5, 0}, 1408.0, 1024, 2816.0},         // linear: no range test
        {{0, 0, 0}, 1408.0, 1024, 0.0},              // no slope, no answer
        {{-5, 1.5, 0.0001}, 1408.0, 1024, 889.2789}, // first root negative: the second
        {{10, -2, 0.5}, 10.0, 1024, 4.0},            // a = E: x = -b/c
        {{10, 2, 0.5}, 10.0, 1024, 0.0},             // ... negative gives 0
        {{0, 2, 1}, -1.0, 1024, -1.0},               // D = 0: the double root
        {{0, 1, 1}, -10.0, 1024, 0.0},               // D < 0: none
        {{4, 0, 1}, 20.0, 1024, 4.0},                // no linear term
        {{4, 0, 1}, 0.0, 1024, 0.0},                 // ... and no real root
        {{0, -1, 0.001}, 100.0, 1024, 1091.6079},    // both roots outside: the second anyway
    };
    for (const Case &c : cases) {
        SpectrumRecord record;
        record.energyCoefficients = c.coefficients;
        EXPECT_NEAR(SolveChannelForEnergy(record, c.energy, c.channels), c.expected, 1e-3)
            << c.coefficients[0] << " " << c.coefficients[1] << " " << c.coefficients[2] << " E=" << c.energy;
    }
}

TEST(WriteSpeFile, WritesEveryLineInOrder) {
    SpectrumRecord record = record1024({0, 0.5, 0});
    record.instrumentVersion = " v3.07";
    record.startTime = QDateTime(QDate(2009, 12, 30), QTime(9, 5, 42)).toSecsSinceEpoch();
    record.countRateText = "312";
    record.doseRateText = "0.14";
    record.temperature = -4;
    record.realTime = 300.518;
    record.liveTime = 299.5;
    record.fwhmCoefficients = {30, 2};

    const QStringList lines = writtenLines(record);
    // The count is 14 header lines, 1024 channel lines, 9 lines for the energy fit, energy data
    // and identify parameter, and two FWHM blocks of 6 lines each.
    ASSERT_EQ(lines.size(), 14 + 1024 + 9 + 12);
    // The real time 300.518 is rounded to 300.52. The DATA line gives the first and last channel
    // index. The date is day.month.year with hours and minutes, without seconds.
    const QStringList head = {"$MCA_166_ID:", "KR3950GN N100234 v3.07",
                              "$DATE_MEA:",   "30.12.2009 09:05",
                              "$COUNT_RATE:", "312",
                              "$DOSE_RATE:",  "0.14",
                              "$TEMP:",       "-4",
                              "$MEAS_TIM:",   "300.52 299.50",
                              "$DATA:",       "0 1023"};
    EXPECT_EQ(lines.mid(0, 14), head);
    EXPECT_EQ(lines[14], "0");
    EXPECT_EQ(lines[14 + 1023], "1");
    // With slope 0.5 each solved channel is twice its energy, as in 2816.00 for 1408.00 keV. With
    // no width or energy points, both FWHM blocks come from the coefficients at 662 and 122 keV.
    const QStringList tail = {
        "$ENER_FIT:",      "0.00 0.500 0.0000000", "$ENER_DATA:",   "3",
        "2816.00 1408.00", "688.56 344.28",        "243.54 121.77", "$IDENTIFY_PARAMETER:",
        "\"output\"",      "$FWHM_FWHM1:",         "316.0000",      "$FWHM_EXP1:",
        "0.000000",        "$FWHM_Energie1:",      "662.00",        "$FWHM_FWHM2:",
        "46.0000",         "$FWHM_EXP2:",          "0.000000",      "$FWHM_Energie2:",
        "122.00"};
    EXPECT_EQ(lines.mid(14 + 1024), tail);
}

TEST(WriteSpeFile, FwhmBlocksOfBothFormsAndTheirOddCases) {
    struct Case {
        const char *what;
        std::array<double, 2> coefficients;
        std::vector<PointPair> widths;
        std::vector<PointPair> energies;
        QStringList blocks;
    };
    // Points, when present, replace the coefficients. Blocks are written only for pairs present in
    // both lists, so the extra width is dropped. With c1 = 0, both coefficient blocks carry a zero
    // width.
    const Case cases[] = {
        {"points",
         {7, 7},
         {{45.2, 0.5}},
         {{661.7, 0}},
         {"$FWHM_FWHM1:", "45.2000", "$FWHM_EXP1:", "0.500000", "$FWHM_Energie1:", "661.70"}},
        {"more widths than energies",
         {0, 0},
         {{45.2, 0.5}, {20, 0.5}},
         {{661.7, 0}},
         {"$FWHM_FWHM1:", "45.2000", "$FWHM_EXP1:", "0.500000", "$FWHM_Energie1:", "661.70"}},
        {"c1 = 0",
         {30, 0},
         {},
         {},
         {"$FWHM_FWHM1:", "0.0000", "$FWHM_EXP1:", "0.000000", "$FWHM_Energie1:", "662.00",
          "$FWHM_FWHM2:", "0.0000", "$FWHM_EXP2:", "0.000000", "$FWHM_Energie2:", "122.00"}},
    };
    for (const Case &c : cases) {
        SpectrumRecord record = record1024({0, 0.5, 0});
        record.fwhmCoefficients = c.coefficients;
        record.fwhmWidthPoints = c.widths;
        record.fwhmEnergyPoints = c.energies;
        const QStringList lines = writtenLines(record);
        const qsizetype start = lines.indexOf("\"output\"") + 1;
        EXPECT_EQ(lines.mid(start), c.blocks) << c.what;
    }
}

TEST(WriteSpeFile, FullStopsUnderACommaLanguage) {
    const int previous = InterfaceLanguage::Current();
    InterfaceLanguage::Select(InterfaceLanguage::German);
    SpectrumRecord record = record1024({-5, 1.5, 0.0001});
    record.realTime = 120.25;
    record.liveTime = 119.5;
    const QStringList lines = writtenLines(record);
    InterfaceLanguage::Select(previous);
    // Times, fit coefficients and energy data keep full stops even with German selected.
    EXPECT_TRUE(lines.contains("120.25 119.50"));
    EXPECT_TRUE(lines.contains("-5.00 1.500 0.0001000"));
    EXPECT_TRUE(lines.contains("889.28 1408.00"));
}

TEST(WriteSpeFile, UnwritableOrUnrepresentableLeavesNoFile) {
    QTemporaryDir dir;
    const SpectrumRecord record = record1024({0, 0.5, 0});
    // A missing folder makes the write fail.
    EXPECT_FALSE(WriteSpeFile(record, "title", dir.filePath("no/such/folder/out.spe")));
    const QString path = dir.filePath("out.spe");
    // A title with characters outside the English code page also fails, and the check below shows
    // that no partial file is left.
    EXPECT_FALSE(WriteSpeFile(record, QString::fromUtf8("計測器"), path)) << "not in the English code page";
    EXPECT_FALSE(QFile::exists(path));
}
