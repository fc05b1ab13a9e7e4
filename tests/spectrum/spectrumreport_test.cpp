/*
 * Checks the text that BuildSpectrumReport makes from a SpectrumRecord: tab-separated label and
 * value lines joined by CR LF, a spectrum block and then an identify block. It also checks how
 * missing values, the other dose unit, FWHM points and a comma-decimal interface language change
 * that text. fullRecord gives a record with every printed part set. Each test splits the report on
 * CR LF and checks lines by index, so adding or removing a line shifts every index after it.
 */
#include "spectrum/spectrumreport.h"

#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "spectrum/spectrumrecord.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

using namespace kr3950;

namespace {

// Every field the report prints is set here; the other tests change single fields of a copy.
SpectrumRecord fullRecord() {
    SpectrumRecord record;
    record.ResetSpectrum();
    record.realTime = 300.5;
    record.liveTime = 299.25;
    record.countRateText = "312";
    record.doseRateText = "0.14";
    record.doseRateUnits = "USV/H";
    record.temperature = 23;
    record.latitude = 47.5612;
    record.longitude = -52.7126;
    record.energyCoefficients = {1.5, 2.0, 0.001};
    record.fwhmCoefficients = {30, 2};
    record.nuclides = {{"Cs-137", "Industrial", "High"}, {"K-40", "NORM", ""}};
    return record;
}

QStringList reportLines(const SpectrumRecord &record) {
    return BuildSpectrumReport(record).split("\r\n");
}

} // namespace

TEST(SpectrumReport, FullRecord) {
    const QStringList lines = reportLines(fullRecord());
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], "SPECTRUM INFORMATION");
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(lines[2].startsWith("Start Accumulation Date & Time:\t"));
    EXPECT_EQ(lines[2].count(':'), 2) << "the time has no seconds: " << lines[2].toStdString();
    // A real time of 300.5 is printed with two decimals as 300.50.
    EXPECT_EQ(lines[3], "Real Time & Live Time, sec.:\t\t300.50\t299.25");
    EXPECT_EQ(lines[4], "Count Rate, cps.:\t\t312");
    EXPECT_EQ(lines[5], QString::fromUtf8("Dose Rate, µSv/h.:\t\t0.14"));
    EXPECT_EQ(lines[6], "Trmperature, deg.:\t\t23");
    // Longitude is printed before latitude, the reverse of the order the record's fields are set
    // in.
    EXPECT_EQ(lines[7], "GPS (Longitude, Lattitude):\t\t-52.7126\t47.5612");
    EXPECT_EQ(lines[8],
              QString::fromUtf8("Energy Calibration Polynom:\t\tE = 1.50 + 2.000*Ch + 0.001000*Ch² keV"));
    EXPECT_EQ(lines[9], "FWHM Calibration Polynom:\t\tFWHM = 30.00 + 2.000*n keV");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "IDENTIFY RESULT");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "Cs-137\t\tIndustrial, Confidence - \tHigh");
    EXPECT_EQ(lines[14], "K-40\t\tNORM, Confidence - \t");
    // The last nuclide line also ends in CR LF, so the split leaves this empty sixteenth entry.
    EXPECT_EQ(lines[15], "");
}

TEST(SpectrumReport, MissingPartsAndTheOtherForms) {
    SpectrumRecord record = fullRecord();
    record.countRateText.clear();
    record.doseRateText = "14";
    record.doseRateUnits = "UR/H";
    record.longitude = kNoCoordinate;
    record.nuclides.clear();
    record.fwhmWidthPoints = {{45.2, 0.5}, {20.1, 0.5}};
    record.fwhmEnergyPoints = {{661.7, 0}, {121.8, 0}};
    const QStringList lines = reportLines(record);
    // The count comes out at 15 lines. The count rate line goes (−1). The FWHM points take a
    // header and one line each in place of the polynom line (+2). A bare N/A replaces the two
    // nuclide lines and the trailing empty entry (−2).
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[4], QString::fromUtf8("Dose Rate, µR/h.:\t\t14"));
    // Only the longitude is unset, yet the whole GPS value becomes N/A.
    EXPECT_EQ(lines[6], "GPS (Longitude, Lattitude):\t\tN/A");
    EXPECT_TRUE(lines[7].startsWith("Energy Calibration Polynom:"));
    EXPECT_EQ(lines[8], "FWHM Calibration:");
    // Each energy point is paired with the width point at the same index, with the energy printed
    // first.
    EXPECT_EQ(lines[9], "\t\t\t\tEnergy =  661.70 keV\tFWHM = 45.20 keV");
    EXPECT_EQ(lines[10], "\t\t\t\tEnergy =  121.80 keV\tFWHM = 20.10 keV");
    EXPECT_EQ(lines[12], "IDENTIFY RESULT");
    EXPECT_EQ(lines[14], "N/A") << "the text ends with N/A, no line end";
}

TEST(SpectrumReport, CommasUnderGermanOutsideTheLabels) {
    const int previous = InterfaceLanguage::Current();
    InterfaceLanguage::Select(InterfaceLanguage::German);
    const QStringList lines = reportLines(fullRecord());
    // The previous language is restored before the checks, so a failing expectation cannot leave
    // German selected for later tests.
    InterfaceLanguage::Select(previous);
    EXPECT_EQ(lines[3], "Real Time & Live Time, sec.:\t\t300,50\t299,25") << "the label keeps its full stop";
    EXPECT_EQ(lines[7], "GPS (Longitude, Lattitude):\t\t-52,7126\t47,5612");
    EXPECT_EQ(lines[5], QString::fromUtf8("Dose Rate, µSv/h.:\t\t0.14"))
        << "texts from the file stay as read";
}
