// The one-pass N42.42 reader against the reference that rewinds the XML stream for every search:
// both must give the same answer and the same record, field for field, on every file.

#include "n42rewindingreader.h"

#include "spectrum/n42reader.h"
#include "spectrum/spectrumdump.h"
#include "spectrum/spectrumrecord.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// Both readers on one file. A start time that a reader leaves at the time of reading is compared
// as such, since the two reads may fall into different seconds.
void ExpectSameAnswer(const QString &path) {
    SCOPED_TRACE(path.toStdString());
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    SpectrumRecord expected;
    SpectrumRecord actual;
    const bool expectedRead = test::ReadN42SpectrumByRewinding(path, expected);
    const bool actualRead = ReadN42Spectrum(path, actual);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(actualRead, expectedRead);
    for (SpectrumRecord *record : {&expected, &actual}) {
        if (record->startTime >= before && record->startTime <= after)
            record->startTime = -1;
    }
    EXPECT_EQ(DumpSpectrumRecord(actual), DumpSpectrumRecord(expected));
}

TEST(N42Differential, DemoSpectraAndFuzzSeeds) {
    QStringList files;
    for (const char *folder : {"/demo/instrument", "/fuzz/corpus/n42"}) {
        QDirIterator it(QStringLiteral(KR3950_SOURCE_DIR) + folder, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    ASSERT_GE(files.size(), 20);
    for (const QString &file : files)
        ExpectSameAnswer(file);
}

// Files that put the searches' stopping rules to work: repeated and nested names, children out of
// order or missing, texts in odd places, empty tags, prefixes, and XML that breaks off.
TEST(N42Differential, SearchRulesOnSmallFiles) {
    const QString spectrum = "<Spectrum><StartTime>2010-01-02T08:47:49</StartTime><RealTime>PT120S</RealTime>"
                             "<LiveTime>PT119,5S</LiveTime><ChannelData>0 5\n12  7</ChannelData></Spectrum>";
    const QString energy =
        "<Calibration Type=\"Energy\"><Coefficients>0 1,5 0.0001</Coefficients></Calibration>";
    const QString fwhm = "<Calibration Type=\"FWHM\"><Coefficients>30 2</Coefficients></Calibration>";
    const QString base = spectrum + energy + fwhm;
    const QString bodies[] = {
        base,
        // Rates: the first CountDoseData passing the filter; units from the first DoseRate inside it.
        "<CountDoseData DetectorType=\"Neutron\"><DoseRate Units=\"x\">9</DoseRate></CountDoseData>"
        "<CountDoseData detectortype=\"gammaNeutron\"><CountRate>3</CountRate><DoseRate units=\"a\" "
        "Units=\"uSv/h\">"
        "<Value>0.14</Value></DoseRate></CountDoseData>" +
            base,
        "<CountDoseData DetectorType=\"Gamma\"><DoseRate/><CountRate></CountRate>text</CountDoseData>" + base,
        "<CountDoseData DetectorType=\"Gamma\"></CountDoseData><DoseRate Units=\"Sv\">1</DoseRate>" + base,
        // Version and coordinates found through nested and repeated elements.
        "<InstrumentInformation><InstrumentInformation/><InstrumentVersion>v</InstrumentVersion>"
        "</InstrumentInformation><MeasuredItemInformation><MeasurementLocation><Coordinates>1 2 3"
        "</Coordinates></MeasurementLocation></MeasuredItemInformation>" +
            base,
        "<MeasuredItemInformation><MeasurementLocation/><Coordinates>5</Coordinates></"
        "MeasuredItemInformation>"
        "<MeasurementLocation><Coordinates>7 8</Coordinates></MeasurementLocation>" +
            base,
        // Spectrum children in any order, spread over two Spectrum elements, with CDATA and comments.
        "<Spectrum><ChannelData><![CDATA[1 2]]><!-- c -->3\t4 -5 +6 99999999999</ChannelData>"
        "<LiveTime>1</LiveTime><Temperature>-23.6</Temperature><RealTime>2</RealTime>"
        "<StartTime>1899-01-01T00:00:00</StartTime></Spectrum>" +
            energy + fwhm,
        // Counts around the nine digits read without a bound and the 32-bit limits.
        "<Spectrum><ChannelData>123456789 1234567890 2147483647 2147483648 -2147483648 -2147483649 "
        "00000000000012 98765432109876543210 \u00a07 \t+8 12abc - +</ChannelData><LiveTime>1</LiveTime>"
        "<RealTime>2</RealTime><StartTime>2010-01-02T08:47:49</StartTime></Spectrum>" +
            energy + fwhm,
        "<Spectrum><StartTime>2012-05-03</StartTime></Spectrum><Spectrum><RealTime>1</RealTime>"
        "<LiveTime>1</LiveTime><ChannelData>1</ChannelData></Spectrum>" +
            energy + fwhm,
        "<Spectrum><StartTime>2010-02-30T00:00:00</StartTime></Spectrum>" + energy + fwhm,
        "<Spectrum><StartTime/><RealTime>1</RealTime></Spectrum><StartTime>2010-01-01T01:01:01</StartTime>"
        "<LiveTime>1</LiveTime><ChannelData/>" +
            energy + fwhm,
        // Calibrations: the filter by containment, coefficients missing or short, point forms.
        spectrum + "<Calibration Type=\"EnergyPolynomial\"><Coefficients>1 2</Coefficients></Calibration>" +
            fwhm,
        spectrum +
            "<Calibration CalibrationType=\"energy\"><Coefficients>1 2 3</Coefficients></Calibration>" + fwhm,
        spectrum + energy +
            "<Calibration Type=\"FWHM\"><Point2D><Y>45.2 0.5</Y><X>661.7 0</X></Point2D><Point2D><X>1 2</X>"
            "</Point2D><Point2D><Y>3 4</Y></Point2D></Calibration>"
            "<Calibration Type=\"AbsoluteEfficiency\"><Point2D><X>1</X><Y>2 3</Y></Point2D></Calibration>",
        spectrum + energy + "<Calibration Type=\"FWHM\"><Point2D><X>661.7</X></Point2D></Calibration>",
        spectrum + energy + "<Calibration Type=\"FWHM\"></Calibration><Coefficients>1 2</Coefficients>",
        spectrum + energy +
            "<Calibration Type=\"FWHM\"><Calibration><Point2D><X>1 1</X></Point2D></Calibration>"
            "<Point2D><X>2 2</X></Point2D></Calibration>",
        spectrum + energy +
            "<Calibration Type=\"FWHM\"><Point2D><X><X>1 1</X>2 2</X></Point2D></Calibration>",
        // Nuclides with children missing, out of order, and nested.
        base +
            "<AnalysisResults><Nuclide><NuclideIDConfidenceDescription>High</NuclideIDConfidenceDescription>"
            "<NuclideName>Cs-137</NuclideName></Nuclide><Nuclide/><Nuclide><NuclideName/><NuclideType>t"
            "</NuclideType><Nuclide><NuclideName>inner</NuclideName></Nuclide></Nuclide></AnalysisResults>",
        base + "<AnalysisResults/><Nuclide><NuclideName>outside</NuclideName></Nuclide>",
        // Letter case of names and prefixes.
        "<SPECTRUM><starttime>2010-01-02T08:47:49</starttime><realtime>1</realtime><LIVETIME>1</LIVETIME>"
        "<channeldata>1 2</channeldata></SPECTRUM>" +
            energy + fwhm,
        "<ns:Spectrum xmlns:ns=\"u\"><ns:StartTime>2010-01-02T08:47:49</ns:StartTime></ns:Spectrum>" + base,
        // Names that only match after full upper-casing (a dotless i, a long s).
        QString::fromUtf8("<\xC5\xBFpectrum><StartTime>2010-01-02T08:47:49</StartTime><RealTime>1</RealTime>"
                          "<LiveTime>1</LiveTime><ChannelData>4</ChannelData></\xC5\xBFpectrum>"
                          "<Calibrat\xC4\xB1on Type=\"Energy\"><Coefficients>1 2 3</Coefficients>"
                          "</Calibrat\xC4\xB1on>") +
            fwhm,
    };
    QTemporaryDir dir;
    int index = 0;
    for (const QString &body : bodies) {
        const QByteArray whole = ("<?xml version=\"1.0\"?><N42InstrumentData><Measurement>" + body +
                                  "</Measurement></N42InstrumentData>")
                                     .toUtf8();
        // Each body whole, and cut off at a few points (malformed from there on).
        for (const qsizetype cut :
             {whole.size(), whole.size() - 20, whole.size() * 3 / 4, whole.size() / 2}) {
            const QString path = dir.filePath(QStringLiteral("case%1-%2.xml").arg(index).arg(cut));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(whole.left(cut));
            file.close();
            ExpectSameAnswer(path);
        }
        ++index;
    }
}

} // namespace
