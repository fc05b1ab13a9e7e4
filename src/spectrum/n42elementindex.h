#pragma once

#include "xml/xmlfilereader.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace kr3950 {

// The element names the N42.42 reader asks for; every other element of a file is passed over.
enum class N42Name : uint8_t {
    InstrumentInformation,
    InstrumentVersion,
    CountDoseData,
    DoseRate,
    CountRate,
    MeasuredItemInformation,
    MeasurementLocation,
    Coordinates,
    Spectrum,
    StartTime,
    RealTime,
    LiveTime,
    Temperature,
    ChannelData,
    Calibration,
    Coefficients,
    Point2D,
    X,
    Y,
    AnalysisResults,
    Nuclide,
    NuclideName,
    NuclideType,
    NuclideIDConfidenceDescription,
};

// What the searches of the N42.42 reader can see of a file, collected in one forward pass: the
// start and end tags of the elements they name (with depth and attributes) and the texts such an
// element's value can be taken from. A search over the index answers exactly what the same search
// over the XML stream answers, and a "rewind" costs nothing.
class N42ElementIndex {
public:
    struct Attribute {
        QString name; // qualified name as written
        QString value;
    };
    enum class Kind : uint8_t { Start, End, Text, Finished };
    struct Token {
        Kind kind = Kind::Finished;
        N42Name name = N42Name::InstrumentInformation; // Start and End
        int depth = 0;                                 // elements enclosing the tag
        uint32_t first = 0;                            // Start: first attribute; Text: the text
        uint32_t count = 0;                            // Start: number of attributes
    };

    // Reads the rest of the reader's input; the index ends with a Finished token at the end of the
    // input or at the first error, as the stream would. False when the reader is not ok.
    bool Build(CXmlFileReader &reader);

    const Token &token(std::size_t position) const { return tokens_[position]; }
    std::size_t size() const { return tokens_.size(); }
    const QString &text(const Token &token) const { return texts_[token.first]; }
    const Attribute *attributesBegin(const Token &token) const { return attributes_.data() + token.first; }
    const Attribute *attributesEnd(const Token &token) const {
        return attributes_.data() + token.first + token.count;
    }

private:
    std::vector<Token> tokens_;
    std::vector<QString> texts_;
    std::vector<Attribute> attributes_;
};

// A position in an index with the searches of the XML layer: forward from the current token,
// optionally from the start, ending (not found) at the end tag of an enclosing element.
class N42Cursor {
public:
    explicit N42Cursor(const N42ElementIndex &index) : index_(index) {}

    // Positions on the next start tag of `name` whose attributes pass the filter (an attribute
    // whose name contains `attributeName` and whose value contains `attributeValue`, letter case
    // ignored; no filter when either is empty). Ends, not found, at an end tag of `enclosing`.
    bool Find(N42Name name, const N42Name *enclosing, QStringView attributeName, QStringView attributeValue,
              bool rewind);
    bool Find(N42Name name, bool rewind) { return Find(name, nullptr, {}, {}, rewind); }
    bool FindInside(N42Name name, N42Name enclosing) { return Find(name, &enclosing, {}, {}, false); }
    // The first text after the current position, or empty when an end tag of `name` comes first.
    bool ReadElementText(N42Name name, QString &value);
    // FindInside, then ReadElementText.
    bool ReadChildText(N42Name enclosing, N42Name child, QString &value);
    // The texts of the wanted children of the start tag just found, in any order, up to its own end
    // tag; the first occurrence of a name counts. Answers a text per wanted name, null when absent.
    std::vector<QString> ChildTexts(std::initializer_list<N42Name> wanted);
    // The value of the current start tag's first attribute whose name contains "Units" (letter case
    // as written), in upper case; empty when there is none.
    QString UnitsAttribute() const;

private:
    const N42ElementIndex::Token &Next();

    const N42ElementIndex &index_;
    std::size_t position_ = 0; // next token to read
    std::size_t current_ = 0;  // token read last
};

} // namespace kr3950
