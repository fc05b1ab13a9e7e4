/*
 * Checks LIB.XML token by token against a fixed four-level layout and fills the NuclideLibrary as
 * it goes. ReadNuclideLibrary does the file checks, then gives an opened CXmlFileReader and the
 * library to a LibraryReader. Its Read loop pulls nodes, sends start elements to startElement, and
 * sends declarations, instructions and entities to otherNode. The first breach stops the loop:
 * refuse stores the line and reason in result_, which Read returns, and ReadNuclideLibrary then
 * empties the library so a refused file leaves nothing half read. kElements ties each depth to the
 * one element allowed there and to that element's attributes.
 */
#include "maintenance/nuclidelibraryreader.h"

#include "maintenance/nuclidelibrary.h"
#include "xml/xmlfilereader.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace kr3950 {

namespace {

// The elements of the file by depth, with their attributes (all of them required but Modified).
struct ElementRule {
    const char *name;
    std::initializer_list<const char *> attributes;
};
// Indexed by depth: entry 0 is the root, so an element opened at depth d must be named
// kElements[d], and text at depth d lies inside kElements[d - 1].
const std::array<ElementRule, 4> kElements = {{
    {"NuclidesLibrary", {"Version", "Modified"}},
    {"Library", {"Name"}},
    {"Nuclide", {"Name", "Type", "HalfLife"}},
    {"Line", {"Energy", "Intensity"}},
}};

class LibraryReader {
public:
    LibraryReader(CXmlFileReader &reader, NuclideLibrary &library) : reader_(reader), library_(library) {}

    LibraryReadResult Read() {
        for (;;) {
            // Taken before the node is read, because a text node leaves the reader at the text's
            // end; this is the line where the text starts.
            const int lineBefore = int(reader_.current().lineNumber());
            switch (reader_.ReadNode()) {
            case CXmlFileReader::Node::EndOfInput:
                // Running out of input with no refusal means every element and attribute passed.
                return {true, 0, {}};
            case CXmlFileReader::Node::Error:
                return refuse(reader_.current().errorString());
            case CXmlFileReader::Node::StartElement:
                if (!startElement())
                    return result_;
                break;
            case CXmlFileReader::Node::EndElement:
                // End tags need no check, since nesting was checked when each element opened.
                break;
            case CXmlFileReader::Node::Characters:
                if (!reader_.current().isWhitespace()) {
                    // nodeDepth counts the open elements here, so depth - 1 names the enclosing
                    // element; the clamp keeps that index within the four entries.
                    const int depth = std::clamp(reader_.nodeDepth(), 1, int(kElements.size()));
                    refuse(NuclideLibraryTexts::tr("text is not allowed in <%1>")
                               .arg(kElements[size_t(depth - 1)].name));
                    result_.line = lineBefore + textStartLine(reader_.current().text());
                    return result_;
                }
                break;
            case CXmlFileReader::Node::Other:
                if (!otherNode())
                    return result_;
                break;
            }
        }
    }

private:
    // Lines the text runs through before its first character that is not white space.
    static int textStartLine(QStringView text) {
        int lines = 0;
        for (const QChar c : text) {
            if (c == QLatin1Char('\n'))
                ++lines;
            else if (!c.isSpace())
                break;
        }
        // Read calls this only for text that is not all whitespace, so the loop always stops at a
        // visible character.
        return lines;
    }

    LibraryReadResult refuse(const QString &reason) {
        // Every refusal goes through here so that result_ is what Read hands back; the line is
        // that of the token being looked at.
        result_ = {false, int(reader_.current().lineNumber()), reason};
        return result_;
    }

    bool otherNode() {
        switch (reader_.current().tokenType()) {
        case QXmlStreamReader::DTD:
            refuse(NuclideLibraryTexts::tr("a document type declaration is not allowed"));
            return false;
        case QXmlStreamReader::ProcessingInstruction:
            refuse(NuclideLibraryTexts::tr("processing instruction <?%1?> is not allowed")
                       .arg(reader_.current().processingInstructionTarget()));
            return false;
        case QXmlStreamReader::EntityReference:
            refuse(NuclideLibraryTexts::tr("entity &%1; is not allowed").arg(reader_.current().name()));
            return false;
        default: // the XML declaration, comments
            return true;
        }
    }

    bool startElement() {
        const QXmlStreamReader &xml = reader_.current();
        const QString name = xml.qualifiedName().toString();
        const int depth = reader_.nodeDepth();
        // Whether the name is known at all is checked before its position, so a misspelt name is
        // reported as unknown rather than as misplaced.
        const bool known = std::any_of(kElements.begin(), kElements.end(), [&](const ElementRule &rule) {
            return name == QLatin1String(rule.name);
        });
        if (!known) {
            refuse(NuclideLibraryTexts::tr("unknown element <%1>").arg(name));
            return false;
        }
        // Depth 4 or more is below <Line>. For example, <Nuclide> directly in the root has depth
        // 1, where <Library> is expected, and is reported as standing in <NuclidesLibrary>.
        if (depth >= int(kElements.size()) || name != QLatin1String(kElements[size_t(depth)].name)) {
            refuse(depth == 0 ? NuclideLibraryTexts::tr(
                                    "<%1> cannot be the root element; LIB.XML starts with <NuclidesLibrary>")
                                    .arg(name)
                              : NuclideLibraryTexts::tr("<%1> cannot stand in <%2>")
                                    .arg(name, kElements[size_t(depth - 1)].name));
            return false;
        }
        const ElementRule &rule = kElements[size_t(depth)];
        // First every attribute present must be one of the rule's, then every attribute of the
        // rule but the root's Modified must be present.
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QString attributeName = attribute.qualifiedName().toString();
            const bool allowed =
                std::any_of(rule.attributes.begin(), rule.attributes.end(),
                            [&](const char *known) { return attributeName == QLatin1String(known); });
            if (!allowed) {
                refuse(NuclideLibraryTexts::tr("unknown attribute %1 of <%2>").arg(attributeName, name));
                return false;
            }
        }
        for (const char *attribute : rule.attributes) {
            if (depth == 0 && qstrcmp(attribute, "Modified") == 0)
                continue;
            if (!xml.attributes().hasAttribute(QLatin1String(attribute))) {
                refuse(NuclideLibraryTexts::tr("<%1> lacks the attribute %2")
                           .arg(name, QLatin1String(attribute)));
                return false;
            }
        }
        // The line of the start tag is kept with each set, nuclide and line read.
        const int line = int(xml.lineNumber());
        const auto value = [&](const char *attribute) {
            return xml.attributes().value(QLatin1String(attribute)).toString();
        };
        switch (depth) {
        case 0:
            // Compared as text with kNuclideLibraryVersion; an absent Modified leaves modified
            // empty.
            if (value("Version") != QLatin1String(kNuclideLibraryVersion)) {
                refuse(
                    NuclideLibraryTexts::tr("library version \"%1\" is not supported").arg(value("Version")));
                return false;
            }
            library_.modified = value("Modified");
            break;
        case 1:
            // The order check above ensures a Library was pushed before any Nuclide, and a Nuclide
            // before any Line, so back() always has an element here.
            library_.sets.push_back({value("Name"), {}, line});
            break;
        case 2:
            library_.sets.back().nuclides.push_back(
                {value("Name"), value("Type"), value("HalfLife"), {}, line});
            break;
        default:
            library_.sets.back().nuclides.back().lines.push_back({value("Energy"), value("Intensity"), line});
            break;
        }
        return true;
    }

    CXmlFileReader &reader_;
    NuclideLibrary &library_;
    LibraryReadResult result_;
};

} // namespace

LibraryReadResult ReadNuclideLibrary(const QString &path, NuclideLibrary &library) {
    // Emptied first so that every early return leaves an empty library.
    library = NuclideLibrary();
    const QFileInfo info(path);
    if (!info.exists())
        return {false, 0, NuclideLibraryTexts::tr("the file does not exist")};
    if (!info.isFile())
        return {false, 0, NuclideLibraryTexts::tr("not a file")};
    // The size is checked before opening, so an oversized file is never parsed.
    if (info.size() > kMaxNuclideLibraryFileSize)
        return {false, 0, NuclideLibraryTexts::tr("the file is larger than 1 MiB")};
    CXmlFileReader reader;
    if (!reader.Open(path))
        return {false, 0, NuclideLibraryTexts::tr("the file cannot be read")};
    LibraryReader libraryReader(reader, library);
    const LibraryReadResult result = libraryReader.Read();
    if (!result.ok)
        library = NuclideLibrary();
    return result;
}

} // namespace kr3950
