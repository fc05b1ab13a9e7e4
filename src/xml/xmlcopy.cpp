/*
 * Supports copying an XML file node by node. The caller's loop reads and classifies a node with
 * NextCopyStep, then writes it with CopyCurrentNode, or with WriteModifiedStamp instead for the
 * stamp element. Both act on the reader's current node, so each write must come before the next
 * read. The helpers put back layout that the stream parser drops by taking it from
 * CXmlFileReader::ConsumedSource().
 */
#include "xml/xmlcopy.h"

#include "xml/xmlsearch.h"

namespace kr3950 {

namespace {

using Node = CXmlFileReader::Node;

// AttributeText is upper-cased, so MODIFIED= matches the attribute in any mix of case, and also
// any attribute name that ends in it.
bool isStampElement(const CXmlFileReader &reader) {
    return QualifiedName(reader).compare(QLatin1String("Parameters"), Qt::CaseInsensitive) == 0 &&
           AttributeText(reader).contains(QLatin1String("MODIFIED="));
}

QStringView leadingWhitespace(QStringView text) {
    qsizetype length = 0;
    while (length < text.size() && text.at(length).isSpace())
        ++length;
    return text.left(length);
}

// The reader reports no whitespace outside the root element: the blanks and line ends before a
// node there are taken from the source the reader consumed for that node.
void writeLayoutOutsideRoot(const CXmlFileReader &reader, QXmlStreamWriter &writer) {
    if (reader.nodeDepth() != 0)
        return;
    const QStringView layout = leadingWhitespace(reader.ConsumedSource());
    if (!layout.isEmpty())
        writer.writeCharacters(layout.toString());
}

// Whitespace comes from the reader with CR LF turned into LF; the source keeps the line ends.
void writeWhitespace(const CXmlFileReader &reader, QXmlStreamWriter &writer) {
    const QString text = reader.current().text().toString();
    QString original = leadingWhitespace(reader.ConsumedSource()).toString();
    // The source is used only when it normalizes to exactly the parser's text. Example: source
    // "\r\n  " becomes "\n  ", which equals the text, so the CR LF is written back.
    QString normalized = original;
    normalized.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    writer.writeCharacters(normalized == text ? original : text);
}

void writeStartTag(const CXmlFileReader &reader, QXmlStreamWriter &writer) {
    writer.writeStartElement(QualifiedName(reader));
    for (const QXmlStreamAttribute &attribute : reader.current().attributes()) {
        // Attributes that the parser supplies as defaults are not in the source, so they are left
        // out.
        if (!attribute.isDefault())
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    }
}

void writeCharacters(const CXmlFileReader &reader, QXmlStreamWriter &writer) {
    const QXmlStreamReader &current = reader.current();
    if (current.isCDATA())
        writer.writeCDATA(current.text().toString());
    else if (current.isWhitespace())
        writeWhitespace(reader, writer);
    else
        writer.writeCharacters(current.text().toString());
}

// The reader reports a document start also for a file without declaration: then none is written.
void writeDocumentStart(const QXmlStreamReader &current, QXmlStreamWriter &writer) {
    const QString version = current.documentVersion().toString();
    if (version.isEmpty())
        return;
    if (current.isStandaloneDocument())
        writer.writeStartDocument(version, true);
    else
        writer.writeStartDocument(version);
}

} // namespace

CopyStep NextCopyStep(CXmlFileReader &reader, QString &pathKey) {
    switch (reader.ReadNode()) {
    case Node::EndOfInput:
        return CopyStep::EndOfFile;
    case Node::Error:
        return CopyStep::Failed;
    case Node::StartElement:
        // Example: <Item id="a"> appends \ITEM ID="A", and its end tag takes it off again through
        // RemoveLastSegment.
        pathKey += QLatin1Char('\\') + QualifiedName(reader).toUpper() + AttributeText(reader);
        return isStampElement(reader) ? CopyStep::StampElement : CopyStep::Other;
    case Node::EndElement:
        RemoveLastSegment(pathKey);
        return CopyStep::EndElement;
    case Node::Characters: {
        const QXmlStreamReader &current = reader.current();
        // Whitespace and CDATA count as Other, so only plain text counts as Text.
        return current.isWhitespace() || current.isCDATA() ? CopyStep::Other : CopyStep::Text;
    }
    case Node::Other:
        break;
    }
    return CopyStep::Other;
}

bool CopyCurrentNode(const CXmlFileReader &reader, CXmlFileWriter &writer) {
    QXmlStreamWriter &out = writer.stream();
    const QXmlStreamReader &current = reader.current();
    switch (current.tokenType()) {
    case QXmlStreamReader::StartDocument:
        writeDocumentStart(current, out);
        break;
    case QXmlStreamReader::StartElement:
        writeLayoutOutsideRoot(reader, out);
        writeStartTag(reader, out);
        break;
    case QXmlStreamReader::EndElement:
        // <B></B> stays so; only an empty tag is written back as <B/>.
        if (!reader.IsEmptyTagEnd())
            out.writeCharacters(QString());
        // The empty characters written just before make QXmlStreamWriter close the start tag with
        // '>', so this writes </B> rather than turning the element into <B/>.
        out.writeEndElement();
        break;
    case QXmlStreamReader::Characters:
        writeCharacters(reader, out);
        break;
    case QXmlStreamReader::Comment:
        writeLayoutOutsideRoot(reader, out);
        out.writeComment(current.text().toString());
        break;
    case QXmlStreamReader::ProcessingInstruction:
        writeLayoutOutsideRoot(reader, out);
        out.writeProcessingInstruction(current.processingInstructionTarget().toString(),
                                       current.processingInstructionData().toString());
        break;
    case QXmlStreamReader::DTD:
        writeLayoutOutsideRoot(reader, out);
        out.writeDTD(current.text().toString());
        break;
    case QXmlStreamReader::EntityReference:
        out.writeEntityReference(current.name().toString());
        break;
    case QXmlStreamReader::EndDocument:
        // At the end of the document, the consumed source holds the blanks and line ends that
        // follow the root element.
        writeLayoutOutsideRoot(reader, out);
        break;
    default:
        break;
    }
    // The writer's error flag stays set, so false may come from an earlier node.
    return writer.good();
}

QString FormatModifiedStamp(const QDateTime &time) {
    return time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

bool WriteModifiedStamp(const CXmlFileReader &reader, CXmlFileWriter &writer, const QDateTime &time) {
    QXmlStreamWriter &out = writer.stream();
    writeLayoutOutsideRoot(reader, out);
    // Only Modified is written, whatever attributes the source had. The element is left open, so
    // its children and end tag still go through CopyCurrentNode.
    out.writeStartElement(QStringLiteral("Parameters"));
    out.writeAttribute(QStringLiteral("Modified"), FormatModifiedStamp(time));
    return writer.good();
}

} // namespace kr3950
