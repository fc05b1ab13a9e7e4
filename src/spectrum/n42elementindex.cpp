/*
 * Indexes an N42.42 file in one pass over a CXmlFileReader and answers the reader's searches
 * through N42Cursor. The index keeps only tags with the 24 known element names, their non-default
 * attributes and the first non-blank text behind each such start tag. Tokens point into the text
 * and attribute vectors by position and count, and a Finished token closes the list. A cursor
 * holds the index and two positions: Next returns the token at position_, records it in current_
 * and advances unless at the last token.
 */
#include "spectrum/n42elementindex.h"

#include <array>

namespace kr3950 {

namespace {

using Node = CXmlFileReader::Node;
using Token = N42ElementIndex::Token;
using Kind = N42ElementIndex::Kind;

// In the order of N42Name, upper case.
constexpr std::array<QLatin1StringView, 24> kUpperNames = {
    QLatin1StringView("INSTRUMENTINFORMATION"),
    QLatin1StringView("INSTRUMENTVERSION"),
    QLatin1StringView("COUNTDOSEDATA"),
    QLatin1StringView("DOSERATE"),
    QLatin1StringView("COUNTRATE"),
    QLatin1StringView("MEASUREDITEMINFORMATION"),
    QLatin1StringView("MEASUREMENTLOCATION"),
    QLatin1StringView("COORDINATES"),
    QLatin1StringView("SPECTRUM"),
    QLatin1StringView("STARTTIME"),
    QLatin1StringView("REALTIME"),
    QLatin1StringView("LIVETIME"),
    QLatin1StringView("TEMPERATURE"),
    QLatin1StringView("CHANNELDATA"),
    QLatin1StringView("CALIBRATION"),
    QLatin1StringView("COEFFICIENTS"),
    QLatin1StringView("POINT2D"),
    QLatin1StringView("X"),
    QLatin1StringView("Y"),
    QLatin1StringView("ANALYSISRESULTS"),
    QLatin1StringView("NUCLIDE"),
    QLatin1StringView("NUCLIDENAME"),
    QLatin1StringView("NUCLIDETYPE"),
    QLatin1StringView("NUCLIDEIDCONFIDENCEDESCRIPTION"),
};

// Any code unit at or above 0x80 sends a name to the full upper-casing path in nameOf.
bool isAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Names are matched as their upper-case forms are equal. For ASCII names that is a plain
// case-insensitive comparison; other names go through the full upper-casing, which may map a
// letter outside ASCII onto one inside it.
const N42Name *nameOf(QStringView qualifiedName, N42Name &storage) {
    if (isAscii(qualifiedName)) {
        for (std::size_t i = 0; i < kUpperNames.size(); ++i) {
            // The position in kUpperNames is the N42Name value, so both lists must stay in the
            // same order.
            if (qualifiedName.compare(kUpperNames[i], Qt::CaseInsensitive) == 0) {
                storage = static_cast<N42Name>(i);
                return &storage;
            }
        }
        return nullptr;
    }
    const QString upper = qualifiedName.toString().toUpper();
    for (std::size_t i = 0; i < kUpperNames.size(); ++i) {
        if (upper == kUpperNames[i]) {
            storage = static_cast<N42Name>(i);
            return &storage;
        }
    }
    return nullptr;
}

// Both sides are upper-cased, so a filter of "units" matches an attribute named "Units".
bool containsIgnoringCase(const QString &text, QStringView part) {
    return text.toUpper().contains(part.toString().toUpper());
}

} // namespace

// A value search only ever starts right behind a start tag of a named element and takes the first
// text (not blank, not CDATA) that follows it, so of all texts only the first one behind each such
// tag is kept.
bool N42ElementIndex::Build(CXmlFileReader &reader) {
    // Clearing first lets an index be rebuilt from another reader without leftovers.
    tokens_.clear();
    texts_.clear();
    attributes_.clear();
    // A failed Build leaves the index empty; the cursor's size checks cover that case.
    if (!reader.ok())
        return false;
    // Each named start tag sets textWanted, and only a kept text clears it. The first text after
    // such a tag is kept even inside an unnamed child or past the element's end tag.
    bool textWanted = false;
    for (;;) {
        const Node node = reader.ReadNode();
        // An error ends the index just as the end of input does, and Build still returns true.
        if (node == Node::EndOfInput || node == Node::Error)
            break;
        const QXmlStreamReader &stream = reader.current();
        N42Name storage{};
        switch (node) {
        case Node::StartElement:
        case Node::EndElement: {
            const N42Name *name = nameOf(stream.qualifiedName(), storage);
            if (name == nullptr)
                break;
            Token token;
            token.name = *name;
            token.depth = reader.nodeDepth();
            if (node == Node::StartElement) {
                token.kind = Kind::Start;
                // first is where this tag's attributes start in attributes_, and count is how many
                // were appended. With two earlier attributes and three here, first is 2 and count
                // is 3.
                token.first = static_cast<uint32_t>(attributes_.size());
                for (const QXmlStreamAttribute &attribute : stream.attributes()) {
                    if (!attribute.isDefault())
                        attributes_.push_back(
                            {attribute.qualifiedName().toString(), attribute.value().toString()});
                }
                token.count = static_cast<uint32_t>(attributes_.size()) - token.first;
                textWanted = true;
            } else {
                token.kind = Kind::End;
            }
            tokens_.push_back(token);
            break;
        }
        case Node::Characters:
            // Blank and CDATA texts are passed over without clearing textWanted, so a later text
            // can still be taken.
            if (!textWanted || stream.isWhitespace() || stream.isCDATA())
                break;
            tokens_.push_back(
                {Kind::Text, N42Name{}, reader.nodeDepth(), static_cast<uint32_t>(texts_.size()), 0});
            texts_.push_back(stream.text().toString());
            textWanted = false;
            break;
        default:
            break;
        }
    }
    // Next parks on this closing Finished token, so any read past the end answers Finished.
    tokens_.push_back(Token{});
    return true;
}

const Token &N42Cursor::Next() {
    current_ = position_;
    if (position_ + 1 < index_.size())
        ++position_; // the Finished token at the end answers every further read
    return index_.token(current_);
}

bool N42Cursor::Find(N42Name name, const N42Name *enclosing, QStringView attributeName,
                     QStringView attributeValue, bool rewind) {
    if (index_.size() == 0)
        return false;
    if (rewind)
        position_ = 0;
    // The filter needs both parts; if either is empty, the first start tag of the name is
    // accepted.
    const bool filtered = !attributeName.isEmpty() && !attributeValue.isEmpty();
    for (;;) {
        const Token &token = Next();
        switch (token.kind) {
        case Kind::Finished:
            return false;
        case Kind::Start:
            if (token.name != name)
                break;
            if (!filtered)
                return true;
            for (auto a = index_.attributesBegin(token); a != index_.attributesEnd(token); ++a) {
                if (containsIgnoringCase(a->name, attributeName) &&
                    containsIgnoringCase(a->value, attributeValue))
                    return true;
            }
            break;
        case Kind::End:
            // Only the name is compared, not the depth, so the end tag of any element with that
            // name stops the search.
            if (enclosing != nullptr && token.name == *enclosing)
                return false;
            break;
        case Kind::Text:
            break;
        }
    }
}

bool N42Cursor::ReadElementText(N42Name name, QString &value) {
    if (index_.size() == 0)
        return false;
    for (;;) {
        const Token &token = Next();
        switch (token.kind) {
        case Kind::Finished:
            return false;
        case Kind::Text:
            value = index_.text(token);
            return true;
        // An end tag of the name before any text succeeds with a null value. For <RealTime/>, the
        // cursor sits just past the start tag and the next token is that end tag.
        case Kind::End:
            if (token.name == name) {
                value.clear();
                return true;
            }
            break;
        case Kind::Start:
            break;
        }
    }
}

bool N42Cursor::ReadChildText(N42Name enclosing, N42Name child, QString &value) {
    // FindInside searches forward without rewinding; the text is then the first one after the
    // child's start tag.
    return FindInside(child, enclosing) && ReadElementText(child, value);
}

std::vector<QString> N42Cursor::ChildTexts(std::initializer_list<N42Name> wanted) {
    std::vector<QString> texts(wanted.size());
    std::vector<bool> found(wanted.size(), false);
    if (index_.size() == 0)
        return texts;
    // The enclosing tag is the token read last, so this must follow a Find that stopped on a start
    // tag. That token's name and depth mark the end tag that closes the scan.
    const Token enclosing = index_.token(current_);
    for (;;) {
        const Token &token = Next();
        if (token.kind == Kind::Finished)
            return texts;
        // Name and depth must both match, so an end tag of the same name at another depth does not
        // end the scan.
        if (token.kind == Kind::End && token.depth == enclosing.depth && token.name == enclosing.name)
            return texts;
        if (token.kind != Kind::Start)
            continue;
        std::size_t i = 0;
        for (const N42Name child : wanted) {
            // A name already found is skipped, so a repeated child keeps its first text.
            // ReadElementText moves the cursor past the text it takes.
            if (token.name == child && !found[i]) {
                QString value;
                if (ReadElementText(child, value)) {
                    // A child read as empty comes back null from clear(). Turning it into a
                    // non-null empty string keeps it apart from an absent child, which stays null.
                    texts[i] = value.isNull() ? QString(QLatin1String("")) : value;
                    found[i] = true;
                }
                break;
            }
            ++i;
        }
    }
}

QString N42Cursor::UnitsAttribute() const {
    if (index_.size() == 0)
        return {};
    // This is the token last returned by Next, so the answer applies to the tag a successful Find
    // just stopped on.
    const Token &token = index_.token(current_);
    if (token.kind != Kind::Start)
        return {};
    for (auto a = index_.attributesBegin(token); a != index_.attributesEnd(token); ++a) {
        // Unlike the Find filter, this match is case-sensitive, so an attribute named "units" is
        // not taken.
        if (a->name.contains(QLatin1String("Units")))
            return a->value.toUpper();
    }
    return {};
}

} // namespace kr3950
