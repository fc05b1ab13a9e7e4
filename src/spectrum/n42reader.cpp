/*
 * Fills a SpectrumRecord from an N42.42 file. ReadN42Spectrum resets the record, builds an element
 * index of the whole file in one pass, and hands one N42Cursor over that index to a reader per
 * group. Group lookups are searches from the top of the index, so the readers share only the
 * cursor and the record and could run in another order. The spectrum, energy and FWHM readers are
 * required and stop the read on failure. Version, rates, coordinates, efficiency points and
 * nuclides are optional and keep the record's reset values when absent.
 */
#include "spectrum/n42reader.h"

#include "app/atomicfile.h"
#include "app/decimalformat.h"
#include "spectrum/n42elementindex.h"
#include "spectrum/n42values.h"
#include "spectrum/spectrumrecord.h"
#include "xml/xmlfilereader.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <ctime>

namespace kr3950 {

namespace {

using Name = N42Name;

// Positions the cursor on the first group element (from the start of the file) and reads the
// text of its child.
bool groupChildText(N42Cursor &cursor, Name group, Name child, QString &value, QStringView attributeName = {},
                    QStringView attributeValue = {}) {
    return cursor.Find(group, nullptr, attributeName, attributeValue, true) &&
           cursor.ReadChildText(group, child, value);
}

// Optional values: a failed search leaves the field as ResetSpectrum set it. Dose rate and count
// rate come from the CountDoseData group whose DetectorType is Gamma.
void readVersionAndRates(N42Cursor &cursor, SpectrumRecord &record) {
    groupChildText(cursor, Name::InstrumentInformation, Name::InstrumentVersion, record.instrumentVersion);
    groupChildText(cursor, Name::CountDoseData, Name::DoseRate, record.doseRateText, u"DetectorType",
                   u"Gamma");
    const Name countDoseData = Name::CountDoseData;
    // The units are an attribute of the DoseRate element, not its text. So the gamma group is
    // found again, and the cursor moves onto its DoseRate child without restarting from the top
    // before UnitsAttribute reads it.
    if (cursor.Find(Name::CountDoseData, nullptr, u"DetectorType", u"Gamma", true) &&
        cursor.Find(Name::DoseRate, &countDoseData, {}, {}, false))
        record.doseRateUnits = cursor.UnitsAttribute();
    groupChildText(cursor, Name::CountDoseData, Name::CountRate, record.countRateText, u"DetectorType",
                   u"Gamma");
}

// Coordinates holds blank-separated numbers: the first is latitude and the second is longitude,
// and any further ones are ignored. A missing element, or a text with fewer numbers, leaves the
// untaken fields unchanged.
void readCoordinates(N42Cursor &cursor, SpectrumRecord &record) {
    QString text;
    if (!cursor.Find(Name::MeasuredItemInformation, true) ||
        !cursor.FindInside(Name::MeasurementLocation, Name::MeasuredItemInformation) ||
        !cursor.ReadChildText(Name::MeasurementLocation, Name::Coordinates, text))
        return;
    const QStringList parts = N42BlankSeparated(text);
    if (parts.size() >= 1)
        record.latitude = N42Double(parts[0]);
    if (parts.size() >= 2)
        record.longitude = N42Double(parts[1]);
}

// These are the characters the C library counts as white space in the C locale: space, and tab
// through carriage return (tab, line feed, vertical tab, form feed, carriage return).
bool isAsciiSpace(char16_t c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// Counts are separated by blanks or line feeds (a tab does not separate); each part is read as
// toInteger reads it. The text is walked once, in place.
bool parseChannels(QStringView text, std::vector<int32_t> &channels) {
    const char16_t *c = text.utf16();
    const char16_t *const end = c + text.size();
    // Each count takes at least one character plus one separator, so half the length plus one
    // bounds the channel count. The cap keeps a huge text from reserving beyond the accepted
    // maximum.
    channels.reserve(
        std::min<std::size_t>(static_cast<std::size_t>(text.size()) / 2 + 1, kMaxSpectrumChannels));
    const auto isSeparator = [](char16_t ch) { return ch == u' ' || ch == u'\n'; };
    // Characters below '0' wrap to large unsigned values, so one comparison tests the range '0' to
    // '9'.
    const auto isDigit = [](char16_t ch) { return static_cast<unsigned>(ch - u'0') < 10U; };
    // Nine digits never pass INT_MAX: they are read without a bound, longer numbers with one.
    constexpr std::ptrdiff_t kUnboundedDigits = 9;
    while (c != end) {
        while (c != end && isSeparator(*c))
            ++c;
        if (c == end)
            break;
        // Checked before each part is read, so a text with exactly kMaxSpectrumChannels counts
        // passes, and one more part fails the whole read.
        if (channels.size() >= kMaxSpectrumChannels)
            return false;
        bool negative = false;
        if (!isDigit(*c)) {
            // Inside a part: leading white space other than the separators, then a sign.
            while (c != end && !isSeparator(*c) && (*c < 0x80 ? isAsciiSpace(*c) : QChar(*c).isSpace()))
                ++c;
            if (c != end && (*c == u'-' || *c == u'+'))
                negative = *c++ == u'-';
        }
        // A part with no digits, such as "abc", still yields one channel with count 0.
        std::uint32_t leading = 0;
        const char16_t *const unbounded = end - c > kUnboundedDigits ? c + kUnboundedDigits : end;
        for (; c != unbounded && isDigit(*c); ++c)
            leading = leading * 10 + static_cast<std::uint32_t>(*c - u'0');
        long long value = leading;
        for (; c != end && isDigit(*c); ++c)
            value = std::min<long long>(value * 10 + (*c - u'0'), static_cast<long long>(INT_MAX) + 1);
        value = negative ? -value : std::min<long long>(value, INT_MAX);
        channels.push_back(static_cast<int32_t>(value));
        // Anything after the digits up to the next separator is dropped, so "12abc" gives 12 and
        // "1\t2" gives only 1.
        while (c != end && !isSeparator(*c))
            ++c;
    }
    return true;
}

// StartTime, RealTime, LiveTime and ChannelData are all required; Temperature is optional. A
// StartTime that ApplyN42StartTime rejects as an impossible date fails the read, while one without
// six fields keeps the record's time.
bool readSpectrumGroup(N42Cursor &cursor, SpectrumRecord &record) {
    QString text;
    if (!groupChildText(cursor, Name::Spectrum, Name::StartTime, text) || !ApplyN42StartTime(text, record))
        return false;
    if (!groupChildText(cursor, Name::Spectrum, Name::RealTime, text))
        return false;
    record.realTime = ParseDuration(text);
    if (!groupChildText(cursor, Name::Spectrum, Name::LiveTime, text))
        return false;
    record.liveTime = ParseDuration(text);
    if (groupChildText(cursor, Name::Spectrum, Name::Temperature, text))
        record.temperature = N42Integer(text);
    if (!groupChildText(cursor, Name::Spectrum, Name::ChannelData, text))
        return false;
    return parseChannels(text, record.channels);
}

// The energy coefficients need at least three numbers: fewer fail the whole read, and extra ones
// are ignored.
bool readEnergyCalibration(N42Cursor &cursor, SpectrumRecord &record) {
    QString text;
    if (!groupChildText(cursor, Name::Calibration, Name::Coefficients, text, u"Type", u"Energy"))
        return false;
    const auto coefficients = N42Numbers<3>(text);
    if (!coefficients)
        return false;
    record.energyCoefficients = *coefficients;
    return true;
}

// Two forms are accepted: a Coefficients child with two numbers, which clears any width points, or
// a list of Point2D children. A missing FWHM calibration, a malformed coefficient text or a
// malformed point fails the read. A calibration with neither form succeeds and changes nothing.
bool readFwhmCalibration(N42Cursor &cursor, SpectrumRecord &record) {
    if (!cursor.Find(Name::Calibration, nullptr, u"Type", u"FWHM", true))
        return false;
    QString text;
    if (cursor.ReadChildText(Name::Calibration, Name::Coefficients, text)) {
        const auto coefficients = N42Numbers<2>(text);
        if (!coefficients)
            return false;
        record.fwhmCoefficients = *coefficients;
        record.fwhmEnergyPoints.clear();
        record.fwhmWidthPoints.clear();
        return true;
    }
    // Finds the FWHM group again so that the Point2D walk starts inside it.
    cursor.Find(Name::Calibration, nullptr, u"Type", u"FWHM", true);
    while (cursor.FindInside(Name::Point2D, Name::Calibration)) {
        const std::vector<QString> texts = cursor.ChildTexts({Name::X, Name::Y});
        for (const auto &[text, points] :
             {std::pair{&texts[0], &record.fwhmEnergyPoints}, {&texts[1], &record.fwhmWidthPoints}}) {
            // A missing X or Y child is skipped, but a present one with fewer than two numbers
            // fails the read.
            if (text->isNull())
                continue;
            const auto point = N42Point(*text);
            if (!point)
                return false;
            points->push_back(*point);
            // Points replace the coefficient form, so the stored coefficients are zeroed as soon
            // as one point is taken.
            record.fwhmCoefficients = {0.0, 0.0};
        }
    }
    return true;
}

// Optional. Unlike the FWHM points, an X or Y text that is not two numbers is dropped silently, so
// the two lists can differ in length.
void readEfficiencyCalibration(N42Cursor &cursor, SpectrumRecord &record) {
    if (!cursor.Find(Name::Calibration, nullptr, u"Type", u"AbsoluteEfficiency", true))
        return;
    while (cursor.FindInside(Name::Point2D, Name::Calibration)) {
        const std::vector<QString> texts = cursor.ChildTexts({Name::X, Name::Y});
        if (!texts[0].isNull()) {
            if (const auto point = N42Point(texts[0]))
                record.efficiencyXPoints.push_back(*point);
        }
        if (!texts[1].isNull()) {
            if (const auto point = N42Point(texts[1]))
                record.efficiencyYPoints.push_back(*point);
        }
    }
}

// Appends one NuclideResult per Nuclide element; a missing child leaves a null string in its
// field.
void readNuclides(N42Cursor &cursor, SpectrumRecord &record) {
    if (!cursor.Find(Name::AnalysisResults, true))
        return;
    while (cursor.FindInside(Name::Nuclide, Name::AnalysisResults)) {
        const std::vector<QString> texts =
            cursor.ChildTexts({Name::NuclideName, Name::NuclideType, Name::NuclideIDConfidenceDescription});
        record.nuclides.push_back({texts[0], texts[1], texts[2]});
    }
}

// The next part of a text up to one of the delimiters, the way a tokenizer takes it.
std::optional<QStringView> nextPart(QStringView text, qsizetype &position, QStringView delimiters) {
    // Example: with "2012-05-03T10:20:30.5", position 0 and delimiter "-", the part "2012" is
    // returned and position ends after the dash, at 5.
    while (position < text.size() && delimiters.contains(text[position]))
        ++position;
    // Only delimiters, or nothing, remain, so there is no part.
    if (position >= text.size())
        return std::nullopt;
    const qsizetype start = position;
    while (position < text.size() && !delimiters.contains(text[position]))
        ++position;
    const QStringView part = text.mid(start, position - start);
    if (position < text.size())
        ++position; // past the delimiter
    return part;
}

} // namespace

std::optional<std::array<int, 6>> ParseIsoStartTime(const QString &text) {
    // There is one delimiter per field. The last is '.', so the seconds end before a fraction;
    // without one they run to the end of the text, where N42Integer stops at a zone suffix such as
    // "+02:00".
    static const QStringView delimiters[6] = {u"-", u"-", u"T", u":", u":", u"."};
    std::array<int, 6> fields{};
    qsizetype position = 0;
    for (int i = 0; i < 6; ++i) {
        const auto part = nextPart(text, position, delimiters[i]);
        if (!part)
            return std::nullopt;
        // A part that is not a number gives 0 rather than failing. For example, "xx" as the month
        // yields 0, which ApplyN42StartTime rejects as a date for years from 1900.
        fields[i] = N42Integer(*part);
    }
    return fields;
}

double ParseDuration(const QString &text) {
    QString value = text;
    // Only the first "PT" is removed; the rest, including a trailing unit letter, is passed on to
    // N42Double.
    const qsizetype pt = value.indexOf(QLatin1String("PT"));
    if (pt >= 0)
        value.remove(pt, 2);
    return N42Double(value);
}

bool ReadN42Spectrum(const QString &path, SpectrumRecord &record) {
    // The reset comes first, so after a failed read the record holds only what was read before the
    // failure.
    record.ResetSpectrum();
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // The name drops only the last extension: "a.b.n42" gives "a.b", and ".n42" gives an empty
    // name.
    record.name = dot >= 0 ? fileName.left(dot) : fileName;
    record.path = path;
    // Checked after name and path are set, so a refused oversized file still carries its name.
    if (file.size() > kMaxN42FileSize)
        return false;
    // One pass over the file collects what the searches below look at; each search then starts
    // from the top of that index instead of parsing the file again.
    N42ElementIndex index;
    {
        // The reader lives only in this block, so it is destroyed before the searches run on the
        // index.
        CXmlFileReader reader(path);
        if (!index.Build(reader))
            return false;
    }
    N42Cursor cursor(index);
    readVersionAndRates(cursor, record);
    readCoordinates(cursor, record);
    // The required readers stop at the first failure, so efficiency and nuclides are read only
    // when all three succeed.
    if (!readSpectrumGroup(cursor, record) || !readEnergyCalibration(cursor, record) ||
        !readFwhmCalibration(cursor, record))
        return false;
    readEfficiencyCalibration(cursor, record);
    readNuclides(cursor, record);
    return true;
}

bool SaveN42Copy(const SpectrumRecord &record, const QString &targetPath) {
    // Saving onto the file the record came from copies nothing; the answer is then whether that
    // file still exists.
    if (QFileInfo(record.path).absoluteFilePath() == QFileInfo(targetPath).absoluteFilePath())
        return QFile::exists(record.path);
    // A failed copy never costs the file that was there.
    return CopyFileAtomically(record.path, targetPath);
}

} // namespace kr3950
