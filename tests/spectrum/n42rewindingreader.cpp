// The N42.42 reader as it was first written: every group found by a search that rewinds the XML
// stream to the start of the file, as the XML layer's searches do. Kept as the reference that the
// one-pass reader must answer exactly like (differential tests and fuzzing).

#include "n42rewindingreader.h"

#include "app/decimalformat.h"
#include "spectrum/n42reader.h"
#include "spectrum/n42values.h"
#include "spectrum/spectrumrecord.h"
#include "xml/xmlfilereader.h"
#include "xml/xmlsearch.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>

#include <climits>
#include <ctime>
#include <map>

namespace kr3950::test {

namespace {

using Node = CXmlFileReader::Node;

// The texts of the wanted children of the element just found, whatever their order, up to its end
// tag; the first occurrence of a name counts. Children missing give no entry.
std::map<QString, QString> childTexts(CXmlFileReader &reader, const QStringList &wanted) {
    // Matching child names are upper-cased, so case does not matter. The starting depth and the
    // upper-cased enclosing name identify the end tag that closes this element, not one of a
    // nested element with the same name. At end of input or on an error, whatever was gathered so
    // far is returned.
    std::map<QString, QString> texts;
    const int depth = reader.nodeDepth();
    const QString enclosing = QualifiedName(reader).toUpper();
    for (;;) {
        const Node node = reader.ReadNode();
        if (node == Node::EndOfInput || node == Node::Error)
            return texts;
        if (node == Node::EndElement && reader.nodeDepth() == depth &&
            QualifiedName(reader).toUpper() == enclosing)
            return texts;
        if (node != Node::StartElement)
            continue;
        const QString name = QualifiedName(reader).toUpper();
        for (const QString &child : wanted) {
            QString value;
            // A name already stored is skipped, so the first occurrence wins; if its text cannot
            // be read, a later element with the same name can still fill the entry.
            if (name == child.toUpper() && texts.count(child) == 0 && ReadElementText(reader, name, value)) {
                texts[child] = value;
                break;
            }
        }
    }
}

// Positions the reader on the first group element (from the start of the file) and reads the
// text of its child.
bool groupChildText(CXmlFileReader &reader, const QString &group, const QString &child, QString &value,
                    const QString &attributeName = {}, const QString &attributeValue = {}) {
    // The true argument starts the search from the top of the file; empty attribute arguments
    // accept any group element.
    return FindElementByAttribute(reader, group, {}, attributeName, attributeValue, true) &&
           ReadChildTextByName(reader, group, child, value);
}

void readVersionAndRates(CXmlFileReader &reader, SpectrumRecord &record) {
    groupChildText(reader, "InstrumentInformation", "InstrumentVersion", record.instrumentVersion);
    // The same CountDoseData group is searched for again for the rate, the units and the count
    // rate.
    groupChildText(reader, "CountDoseData", "DoseRate", record.doseRateText, "DetectorType", "Gamma");
    // The false argument continues from the group just found, so the units come from the DoseRate
    // inside it.
    if (FindElementByAttribute(reader, "CountDoseData", {}, "DetectorType", "Gamma", true) &&
        FindElementByAttribute(reader, "DoseRate", "CountDoseData", {}, {}, false))
        ReadUnitsAttribute(reader, record.doseRateUnits);
    groupChildText(reader, "CountDoseData", "CountRate", record.countRateText, "DetectorType", "Gamma");
}

void readCoordinates(CXmlFileReader &reader, SpectrumRecord &record) {
    QString text;
    if (!FindElementByAttribute(reader, "MeasuredItemInformation", {}, {}, {}, true) ||
        !FindElementByAttribute(reader, "MeasurementLocation", "MeasuredItemInformation", {}, {}, false) ||
        !ReadChildTextByName(reader, "MeasurementLocation", "Coordinates", text))
        return;
    // Only the first two numbers are used; with fewer, the missing coordinates keep the values
    // ResetSpectrum gave them.
    const QStringList parts = N42BlankSeparated(text);
    if (parts.size() >= 1)
        record.latitude = N42Double(parts[0]);
    if (parts.size() >= 2)
        record.longitude = N42Double(parts[1]);
}

bool readSpectrumGroup(CXmlFileReader &reader, SpectrumRecord &record) {
    QString text;
    // Every child is found by a fresh search from the top, so the order inside Spectrum does not
    // matter and only the first Spectrum counts. StartTime, RealTime, LiveTime and ChannelData are
    // required; Temperature is not.
    if (!groupChildText(reader, "Spectrum", "StartTime", text) || !ApplyN42StartTime(text, record))
        return false;
    if (!groupChildText(reader, "Spectrum", "RealTime", text))
        return false;
    record.realTime = ParseDuration(text);
    if (!groupChildText(reader, "Spectrum", "LiveTime", text))
        return false;
    record.liveTime = ParseDuration(text);
    if (groupChildText(reader, "Spectrum", "Temperature", text))
        record.temperature = N42Integer(text);
    if (!groupChildText(reader, "Spectrum", "ChannelData", text))
        return false;
    // Counts are separated by blanks or line feeds; a tab does not separate.
    const auto isSeparator = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\n'); };
    const QStringView counts(text);
    qsizetype i = 0;
    // "0 5\n12  7" gives the tokens 0, 5, 12 and 7; a run of separators counts as one gap.
    while (i < counts.size()) {
        while (i < counts.size() && isSeparator(counts[i]))
            ++i;
        const qsizetype start = i;
        while (i < counts.size() && !isSeparator(counts[i]))
            ++i;
        // Reached only when separators run to the end of the text, so trailing blanks add no
        // channel.
        if (i == start)
            break;
        // Checked before each push, so a count beyond kMaxSpectrumChannels fails the read instead
        // of growing the vector.
        if (record.channels.size() >= kMaxSpectrumChannels)
            return false;
        record.channels.push_back(N42Integer(counts.mid(start, i - start)));
    }
    return true;
}

bool readEnergyCalibration(CXmlFileReader &reader, SpectrumRecord &record) {
    QString text;
    if (!groupChildText(reader, "Calibration", "Coefficients", text, "Type", "Energy"))
        return false;
    // Exactly three numbers are required; any other text gives no value and fails the read.
    const auto coefficients = N42Numbers<3>(text);
    if (!coefficients)
        return false;
    record.energyCoefficients = *coefficients;
    return true;
}

bool readFwhmCalibration(CXmlFileReader &reader, SpectrumRecord &record) {
    if (!FindElementByAttribute(reader, "Calibration", {}, "Type", "FWHM", true))
        return false;
    QString text;
    // Coefficients take precedence: when they are present, any points are cleared and the Point2D
    // elements are never read.
    if (ReadChildTextByName(reader, "Calibration", "Coefficients", text)) {
        const auto coefficients = N42Numbers<2>(text);
        if (!coefficients)
            return false;
        record.fwhmCoefficients = *coefficients;
        record.fwhmEnergyPoints.clear();
        record.fwhmWidthPoints.clear();
        return true;
    }
    // Finds the FWHM group again so the Point2D search below starts from that group rather than
    // from wherever the coefficient search left the reader.
    FindElementByAttribute(reader, "Calibration", {}, "Type", "FWHM", true);
    while (FindElementByAttribute(reader, "Point2D", "Calibration", {}, {}, false)) {
        const auto texts = childTexts(reader, {"X", "Y"});
        for (const auto &[child, points] : {std::pair{QStringLiteral("X"), &record.fwhmEnergyPoints},
                                            {QStringLiteral("Y"), &record.fwhmWidthPoints}}) {
            const auto found = texts.find(child);
            if (found == texts.end())
                continue;
            const auto point = N42Point(found->second);
            if (!point)
                return false;
            points->push_back(*point);
            // Points and coefficients do not coexist: storing any point sets the coefficients to
            // zero.
            record.fwhmCoefficients = {0.0, 0.0};
        }
    }
    return true;
}

// Unlike FWHM, a point that does not parse here is skipped and the read goes on.
void readEfficiencyCalibration(CXmlFileReader &reader, SpectrumRecord &record) {
    if (!FindElementByAttribute(reader, "Calibration", {}, "Type", "AbsoluteEfficiency", true))
        return;
    while (FindElementByAttribute(reader, "Point2D", "Calibration", {}, {}, false)) {
        const auto texts = childTexts(reader, {"X", "Y"});
        if (const auto x = texts.find("X"); x != texts.end()) {
            if (const auto point = N42Point(x->second))
                record.efficiencyXPoints.push_back(*point);
        }
        if (const auto y = texts.find("Y"); y != texts.end()) {
            if (const auto point = N42Point(y->second))
                record.efficiencyYPoints.push_back(*point);
        }
    }
}

void readNuclides(CXmlFileReader &reader, SpectrumRecord &record) {
    if (!FindElementByAttribute(reader, "AnalysisResults", {}, {}, {}, true))
        return;
    const QStringList children = {"NuclideName", "NuclideType", "NuclideIDConfidenceDescription"};
    while (FindElementByAttribute(reader, "Nuclide", "AnalysisResults", {}, {}, false)) {
        auto texts = childTexts(reader, children);
        // operator[] yields an empty string for a child that was missing, so each Nuclide always
        // adds an entry.
        record.nuclides.push_back({texts[children[0]], texts[children[1]], texts[children[2]]});
    }
}

} // namespace

// Name and path are set before any check can fail, so even a failed read records which file it
// was. "SP100102_01.xml" gives the name "SP100102_01"; a name without a dot is kept whole. An
// oversized file is rejected before it is opened. Version, rates, coordinates, efficiency and
// nuclides are optional; the spectrum and both the energy and FWHM calibrations are required.
bool ReadN42SpectrumByRewinding(const QString &path, SpectrumRecord &record) {
    record.ResetSpectrum();
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    record.name = dot >= 0 ? fileName.left(dot) : fileName;
    record.path = path;
    if (file.size() > kMaxN42FileSize)
        return false;
    CXmlFileReader reader(path);
    if (!reader.ok())
        return false;
    readVersionAndRates(reader, record);
    readCoordinates(reader, record);
    if (!readSpectrumGroup(reader, record) || !readEnergyCalibration(reader, record) ||
        !readFwhmCalibration(reader, record))
        return false;
    readEfficiencyCalibration(reader, record);
    readNuclides(reader, record);
    return true;
}

} // namespace kr3950::test
