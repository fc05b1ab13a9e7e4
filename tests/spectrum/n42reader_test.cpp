/*
 * Checks ReadN42Spectrum by writing XML text into a file in a temporary folder and comparing the
 * SpectrumRecord it fills with the expected fields. N42Parts holds one default N42.42 measurement
 * split into groups; each test replaces or clears some of them, and text() joins them in a fixed
 * order inside one Measurement element. The fixture's read overwrites the same file name on every
 * call and reuses one record, so after a loop the record holds the result of the last read.
 * Further tests cover the start-time and duration parsers, malformed and oversized inputs, copying
 * the file read with SaveN42Copy, and the demo spectra kept with the sources.
 */
#include "spectrum/n42reader.h"

#include "app/decimalformat.h"
#include "app/interfacelanguage.h"
#include "spectrum/spectrumrecord.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <ctime>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kr3950;

namespace {

// The parts of a small N42.42 file; each test changes what it is about.
struct N42Parts {
    // The leading blank in the version text is kept: ReadsEveryGroup expects " v3.07".
    QString version =
        "<InstrumentInformation><InstrumentVersion> v3.07</InstrumentVersion></InstrumentInformation>";
    // The detector type is GammaNeutron, not plain Gamma, yet the dose and count rates are still
    // expected to be read; the units come back upper-cased as "USV/H".
    QString rates = "<CountDoseData DetectorType=\"GammaNeutron\"><DoseRate Units=\"uSv/h\">0.14</DoseRate>"
                    "<CountRate>312</CountRate></CountDoseData>";
    // The latitude uses a decimal comma (47,5612 reads as 47.5612); the third number is not
    // checked by any test.
    QString location =
        "<MeasuredItemInformation><MeasurementLocation><Coordinates>47,5612 -52.7126 10</Coordinates>"
        "</MeasurementLocation></MeasuredItemInformation>";
    // Exercises the lenient forms together: a fractional second with a UTC offset, an ISO duration
    // with a decimal comma, a temperature of 23.6 that reads as the integer 23, and channel counts
    // split by a line feed and by a double blank, giving the four channels 0, 5, 12, 7.
    QString spectrum = "<StartTime>2010-01-02T08:47:49.25+02:00</StartTime><RealTime>PT120S</RealTime>"
                       "<LiveTime>PT119,5S</LiveTime><Temperature>23.6</Temperature>"
                       "<ChannelData>0 5\n12  7</ChannelData>";
    // The type is EnergyCalibration rather than Energy, and the gain 1,5 has a decimal comma; the
    // three coefficients read as 0, 1.5, 0.0001.
    QString energy =
        "<Calibration Type=\"EnergyCalibration\"><Coefficients>0 1,5 0.0001</Coefficients></Calibration>";
    QString fwhm = "<Calibration Type=\"FWHM\"><Coefficients>30 2</Coefficients></Calibration>";
    // Empty by default; tests put nuclide results or a second Spectrum here, after both
    // calibrations.
    QString extra;

    QByteArray text() const {
        return ("<?xml version=\"1.0\"?><N42InstrumentData><Measurement>" + version + rates + location +
                "<Spectrum>" + spectrum + "</Spectrum>" + energy + fwhm + extra +
                "</Measurement></N42InstrumentData>")
            .toUtf8();
    }
};

class N42ReaderTest : public testing::Test {
protected:
    // The fixed file name SP100102_01.xml makes record.name "SP100102_01", with the extension cut
    // off. Truncate clears the previous case's longer content, and a failed open is only an
    // EXPECT, so the read still runs.
    bool read(const QByteArray &content) {
        const QString path = dir.filePath("SP100102_01.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        return ReadN42Spectrum(path, record);
    }
    bool read(const N42Parts &parts) { return read(parts.text()); }

    // Removed with everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    SpectrumRecord record;
};

} // namespace

TEST_F(N42ReaderTest, ReadsEveryGroup) {
    N42Parts parts;
    parts.extra = "<AnalysisResults><NuclideAnalysis>"
                  "<Nuclide><NuclideName>Cs-137</NuclideName><NuclideType>Industrial</NuclideType>"
                  "<NuclideIDConfidenceDescription>High</NuclideIDConfidenceDescription></Nuclide>"
                  "<Nuclide><NuclideIDConfidenceDescription>Low</NuclideIDConfidenceDescription>"
                  "<NuclideName>K-40</NuclideName></Nuclide>"
                  "</NuclideAnalysis></AnalysisResults>";
    // In the second Nuclide the confidence comes before the name and there is no NuclideType, so
    // type must read as empty.
    ASSERT_TRUE(read(parts));
    EXPECT_EQ(record.name, "SP100102_01");
    EXPECT_EQ(record.instrumentVersion, " v3.07");
    EXPECT_EQ(record.doseRateText, "0.14");
    EXPECT_EQ(record.doseRateUnits, "USV/H");
    EXPECT_EQ(record.countRateText, "312");
    EXPECT_DOUBLE_EQ(record.latitude, 47.5612);
    EXPECT_DOUBLE_EQ(record.longitude, -52.7126);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(record.startTime).toString("yyyy-MM-dd HH:mm:ss"),
              "2010-01-02 08:47:49");
    EXPECT_DOUBLE_EQ(record.realTime, 120.0);
    EXPECT_DOUBLE_EQ(record.liveTime, 119.5);
    // 23.6 is expected to become 23, not 24.
    EXPECT_EQ(record.temperature, 23);
    EXPECT_EQ(record.channels, (std::vector<int32_t>{0, 5, 12, 7}));
    EXPECT_EQ(record.energyCoefficients, (std::array<double, 3>{0, 1.5, 0.0001}));
    EXPECT_EQ(record.fwhmCoefficients, (std::array<double, 2>{30, 2}));
    ASSERT_EQ(record.nuclides.size(), 2u);
    EXPECT_EQ(record.nuclides[0].confidence, "High");
    EXPECT_EQ(record.nuclides[1].name, "K-40") << "children in any order";
    EXPECT_EQ(record.nuclides[1].type, "");
    EXPECT_EQ(record.nuclides[1].confidence, "Low");
}

TEST_F(N42ReaderTest, MinimalFileLeavesTheOptionalFieldsEmpty) {
    N42Parts parts;
    parts.version.clear();
    parts.rates.clear();
    parts.location.clear();
    // The children are in reverse order, the times have no PT form, the start time has no fraction
    // or offset, and the channel list is empty, which is still accepted.
    parts.spectrum = "<ChannelData></ChannelData><LiveTime>9</LiveTime><RealTime>10</RealTime>"
                     "<StartTime>2012-05-03T10:20:30</StartTime>";
    ASSERT_TRUE(read(parts)) << "order inside Spectrum does not matter";
    EXPECT_EQ(record.instrumentVersion, "");
    EXPECT_EQ(record.doseRateText, "");
    // With no location group, both coordinates keep the kNoCoordinate marker rather than zero.
    EXPECT_EQ(record.latitude, kNoCoordinate);
    EXPECT_EQ(record.longitude, kNoCoordinate);
    EXPECT_EQ(record.temperature, 0);
    EXPECT_TRUE(record.channels.empty());
    EXPECT_TRUE(record.nuclides.empty());
    EXPECT_DOUBLE_EQ(record.realTime, 10.0);
}

TEST_F(N42ReaderTest, RequiredElementsAndValues) {
    struct Case {
        const char *what;
        // A pointer to the N42Parts member that the case overwrites, so one table can vary any
        // group.
        QString N42Parts::*part;
        QString replacement;
        bool expected;
    };
    const Case cases[] = {
        {"no FWHM calibration", &N42Parts::fwhm, "", false},
        {"no energy calibration", &N42Parts::energy, "", false},
        {"two energy coefficients", &N42Parts::energy,
         "<Calibration Type=\"Energy\"><Coefficients>0 1.5</Coefficients></Calibration>", false},
        {"one FWHM coefficient", &N42Parts::fwhm,
         "<Calibration Type=\"FWHM\"><Coefficients>30</Coefficients></Calibration>", false},
        {"no live time", &N42Parts::spectrum,
         "<StartTime>2010-01-02T08:47:49</StartTime><RealTime>1</RealTime><ChannelData>1</ChannelData>",
         false},
        {"no channel data", &N42Parts::spectrum,
         "<StartTime>2010-01-02T08:47:49</StartTime><RealTime>1</RealTime><LiveTime>1</LiveTime>", false},
        {"no start time", &N42Parts::spectrum,
         "<RealTime>1</RealTime><LiveTime>1</LiveTime><ChannelData>1</ChannelData>", false},
        {"month 13", &N42Parts::spectrum,
         "<StartTime>2010-13-02T08:47:49</StartTime><RealTime>1</RealTime><LiveTime>1</"
         "LiveTime><ChannelData>1</ChannelData>",
         false},
        {"30 February", &N42Parts::spectrum,
         "<StartTime>2010-02-30T08:47:49</StartTime><RealTime>1</RealTime><LiveTime>1</"
         "LiveTime><ChannelData>1</ChannelData>",
         false},
        {"minute 60", &N42Parts::spectrum,
         "<StartTime>2010-01-02T08:60:49</StartTime><RealTime>1</RealTime><LiveTime>1</"
         "LiveTime><ChannelData>1</ChannelData>",
         false},
        {"tab is no separator", &N42Parts::spectrum,
         "<StartTime>2010-01-02T08:47:49</StartTime><RealTime>1</RealTime><LiveTime>1</"
         "LiveTime><ChannelData>1\t2</ChannelData>",
         true},
    };
    for (const Case &c : cases) {
        N42Parts parts;
        // Each case starts from fresh default parts, so exactly one group differs from a file that
        // reads.
        parts.*c.part = c.replacement;
        EXPECT_EQ(read(parts), c.expected) << c.what;
    }
    // Only the last case reads, so the record still holds its result: a tab does not split the
    // count, and "1\t2" gives the single channel 1.
    EXPECT_EQ(record.channels, std::vector<int32_t>{1}) << "1<TAB>2 is one channel";
}

TEST_F(N42ReaderTest, StartTimeForms) {
    struct Case {
        const char *text;
        // Cases marked -1 fall back to the current time, so they are checked only as not earlier
        // than the second before the read.
        int64_t expected; // -1: the time of reading
    };
    const Case cases[] = {
        {"1899-12-31T23:00:00", 0},
        {"2012-05-03", -1},
        {"2012-05-03T10:20", -1},
        {"", -1},
    };
    for (const Case &c : cases) {
        N42Parts parts;
        parts.spectrum = QString("<StartTime>%1</StartTime><RealTime>1</RealTime><LiveTime>1</LiveTime>"
                                 "<ChannelData>1</ChannelData>")
                             .arg(c.text);
        const int64_t before = QDateTime::currentSecsSinceEpoch();
        ASSERT_TRUE(read(parts)) << c.text;
        if (c.expected >= 0)
            EXPECT_EQ(record.startTime, c.expected) << c.text;
        else
            EXPECT_GE(record.startTime, before) << c.text;
    }
    // The fraction of a second and the +02:00 offset are dropped, leaving the six calendar fields.
    EXPECT_EQ(ParseIsoStartTime("2012-05-03T10:20:30.5+02:00"), (std::array<int, 6>{2012, 5, 3, 10, 20, 30}));
    EXPECT_DOUBLE_EQ(ParseDuration("PT300.52S"), 300.52);
    // The PT…S form is optional and a decimal comma is accepted.
    EXPECT_DOUBLE_EQ(ParseDuration("300,52"), 300.52);
}

// The start time is the instrument's wall-clock time, in summer and in winter alike.
TEST_F(N42ReaderTest, StartTimeIsLocalWallClockTimeWithDaylightSaving) {
    struct Case {
        const char *text;
        int64_t utc;
    };
    const Case cases[] = {
        {"2010-07-15T14:30:00", 1279197000}, // 12:30 UTC, summer time
        {"2010-01-15T14:30:00", 1263562200}, // 13:30 UTC, standard time
    };
    const QByteArray previous = qgetenv("TZ");
    // Tells an unset TZ apart from an empty one, so the original state can be put back.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library read the changed TZ; without it the reader could still use the old
    // zone.
    tzset();
    for (const Case &c : cases) {
        N42Parts parts;
        parts.spectrum = QString("<StartTime>%1</StartTime><RealTime>1</RealTime><LiveTime>1</LiveTime>"
                                 "<ChannelData>1</ChannelData>")
                             .arg(c.text);
        ASSERT_TRUE(read(parts)) << c.text;
        EXPECT_EQ(record.startTime, c.utc) << c.text;
    }
    if (hadZone)
        qputenv("TZ", previous);
    else
        qunsetenv("TZ");
    // Puts the process back on its original zone so later tests are unaffected.
    tzset();
}

TEST_F(N42ReaderTest, FwhmPointsAndEfficiencyPoints) {
    N42Parts parts;
    // The first Point2D lists Y before X and the second has no Y, so the three energy points and
    // two width points are stored independently and do not pair up by index.
    parts.fwhm = "<Calibration Type=\"FWHM\"><ArrayXY>"
                 "<Point2D><Y>45.2 0.5</Y><X>661.7 0</X></Point2D>"
                 "<Point2D><X>121.8 0</X></Point2D>"
                 "<Point2D><X>59.5 0</X><Y>15 0.5</Y></Point2D>"
                 "</ArrayXY></Calibration>"
                 "<Calibration Type=\"AbsoluteEfficiency\"><ArrayXY>"
                 "<Point2D><X>661.7 0</X><Y>0.01 0.001</Y></Point2D>"
                 "<Point2D><X>300</X><Y>0.02 0.002</Y></Point2D>"
                 "</ArrayXY></Calibration>";
    ASSERT_TRUE(read(parts));
    ASSERT_EQ(record.fwhmEnergyPoints.size(), 3u);
    ASSERT_EQ(record.fwhmWidthPoints.size(), 2u);
    EXPECT_DOUBLE_EQ(record.fwhmEnergyPoints[0].first, 661.7);
    EXPECT_DOUBLE_EQ(record.fwhmWidthPoints[0].first, 45.2);
    EXPECT_DOUBLE_EQ(record.fwhmWidthPoints[0].second, 0.5);
    EXPECT_DOUBLE_EQ(record.fwhmEnergyPoints[2].first, 59.5);
    EXPECT_DOUBLE_EQ(record.fwhmWidthPoints[1].first, 15.0);
    // Reading points zeroes the FWHM coefficients.
    EXPECT_EQ(record.fwhmCoefficients, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(record.efficiencyXPoints.size(), 1u) << "an X with one number is passed over";
    EXPECT_EQ(record.efficiencyYPoints.size(), 2u);

    parts.fwhm =
        "<Calibration Type=\"FWHM\"><ArrayXY><Point2D><X>661.7</X><Y>45.2 0.5</Y></Point2D></ArrayXY>"
        "</Calibration>";
    // A malformed FWHM point fails the whole read, while an efficiency point with the same defect
    // is only skipped.
    EXPECT_FALSE(read(parts)) << "a FWHM X with one number";
}

TEST_F(N42ReaderTest, OnlyTheFirstSpectrumAndPlainNamesCount) {
    N42Parts parts;
    parts.extra = "<Spectrum><StartTime>2011-01-01T00:00:00</StartTime><RealTime>99</RealTime>"
                  "<LiveTime>99</LiveTime><ChannelData>9 9 9</ChannelData></Spectrum>";
    ASSERT_TRUE(read(parts));
    // Four channels and a real time of 120 come from the first Spectrum; the second one, with
    // three channels and 99 s, is ignored.
    EXPECT_EQ(record.channels.size(), 4u);
    EXPECT_DOUBLE_EQ(record.realTime, 120.0);

    QByteArray prefixed = N42Parts().text();
    // A namespace prefix hides the Spectrum element, whose qualified name no longer matches, so
    // the required group is missing.
    prefixed.replace("<Spectrum>", "<ns:Spectrum xmlns:ns=\"urn:x\">")
        .replace("</Spectrum>", "</ns:Spectrum>");
    EXPECT_FALSE(read(prefixed));
}

TEST_F(N42ReaderTest, HostileFilesFailCleanly) {
    const QByteArray full = N42Parts().text();
    // Carries kMaxSpectrumChannels + 1 counts, one more than the limit.
    QByteArray manyChannels =
        "<N42><Spectrum><StartTime>2010-01-02T08:47:49</StartTime><RealTime>1</RealTime>"
        "<LiveTime>1</LiveTime><ChannelData>";
    manyChannels += QByteArray("1 ").repeated(static_cast<int>(kMaxSpectrumChannels) + 1);
    manyChannels += "</ChannelData></Spectrum></N42>";
    // Seven nested entities, each ten times the one before: &a; is 10 characters and &g; expands
    // to 10,000,000.
    const QByteArray laughs =
        "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
        "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
        "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
        "<N42><Spectrum><ChannelData>&g;</ChannelData></Spectrum></N42>";
    // 100,000 nested elements that are never closed.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    const QByteArray cases[] = {
        full.left(full.size() / 2),
        "not xml at all",
        QByteArray(),
        QByteArray(4096, '\0'),
        manyChannels,
        laughs,
        deep,
    };
    for (const QByteArray &content : cases)
        EXPECT_FALSE(read(content)) << content.left(60).toStdString();
    EXPECT_FALSE(ReadN42Spectrum(dir.filePath("missing.xml"), record));
}

TEST_F(N42ReaderTest, SaveCopiesTheFileRead) {
    ASSERT_TRUE(read(N42Parts()));
    const QString target = dir.filePath("copy.n42");
    QFile old(target);
    // An existing target file must be replaced, not appended to.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    ASSERT_TRUE(SaveN42Copy(record, target));
    QFile copy(target);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy holds the exact bytes of the file read, found through the path stored in the
    // record.
    EXPECT_EQ(copy.readAll(), N42Parts().text());
    EXPECT_FALSE(SaveN42Copy(record, dir.filePath("no/such/folder/copy.n42")));
}

TEST(N42Reader, EveryDemoSpectrumReads) {
    // KR3950_SOURCE_DIR is supplied to the build so the demo files are found from any working
    // directory.
    const QString root = QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/");
    QStringList files;
    for (const QString &folder : {QStringLiteral("SPECTRUM"), QStringLiteral("HISTORY/EVENTS")}) {
        for (const QString &name : QDir(root + folder).entryList({"*.xml"}, QDir::Files))
            files << root + folder + "/" + name;
    }
    // Guards against the folders being missing or empty, in which case the loop would pass without
    // checking anything.
    ASSERT_GE(files.size(), 10);
    for (const QString &file : files) {
        SpectrumRecord record;
        ASSERT_TRUE(ReadN42Spectrum(file, record)) << file.toStdString();
        EXPECT_EQ(record.channels.size(), 1024u) << file.toStdString();
        EXPECT_GT(record.energyCoefficients[1], 0.0) << file.toStdString();
    }
}
