/*
 * Walks forward through a CXmlFileReader to find elements by name and attributes, comparing
 * without regard to case, and to read element text. FindElement keeps a path key in step with
 * start and end tags: the upper-cased names and attribute texts of the open elements, each after a
 * backslash. A search may stop at the end tag of a named enclosing element. The text readers chain
 * a search with a read, so the reader is left just past what was found.
 */
#include "xml/xmlsearch.h"

namespace kr3950 {

namespace {

using Node = CXmlFileReader::Node;

QString upperName(const CXmlFileReader &reader) {
    return QualifiedName(reader).toUpper();
}

bool endsEnclosing(const CXmlFileReader &reader, const QString &upperEnclosing) {
    // An empty enclosing name never matches, so the search then runs to the end of the file.
    return !upperEnclosing.isEmpty() && upperName(reader) == upperEnclosing;
}

} // namespace

QString QualifiedName(const CXmlFileReader &reader) {
    // Namespace processing is off, so the reader's qualified name is the name as written.
    return reader.current().qualifiedName().toString();
}

QString AttributeText(const CXmlFileReader &reader) {
    QString text;
    for (const QXmlStreamAttribute &attribute : reader.current().attributes()) {
        if (attribute.isDefault())
            continue;
        // Example: <Line Units="nm" step="2"> gives ' UNITS="NM" STEP="2"', with a space before
        // each attribute.
        text += QLatin1Char(' ');
        text += attribute.qualifiedName();
        text += QLatin1String("=\"");
        text += attribute.value();
        text += QLatin1Char('"');
    }
    return text.toUpper();
}

void RemoveLastSegment(QString &pathKey) {
    qsizetype lastSegment = -1;
    bool quoted = false;
    // Quotes are tracked so that a backslash inside an attribute value is not taken as a
    // separator. Example: \A\B X="c\d" is cut back to \A; a key without a backslash stays as it
    // is.
    for (qsizetype i = 0; i < pathKey.size(); ++i) {
        const QChar c = pathKey.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('\\') && !quoted)
            lastSegment = i;
    }
    if (lastSegment >= 0)
        pathKey.truncate(lastSegment);
}

bool FindElement(CXmlFileReader &reader, QString &pathKey, const QString &name, const QString &attributeText,
                 const QString &enclosingName, bool rewind) {
    if (!reader.ok())
        return false;
    if (rewind) {
        pathKey.clear();
        if (!reader.Rewind())
            return false;
    }
    const QString wantedName = name.toUpper();
    const QString wantedAttributes = attributeText.toUpper();
    const QString upperEnclosing = enclosingName.toUpper();
    for (;;) {
        switch (reader.ReadNode()) {
        case Node::EndOfInput:
        case Node::Error:
            return false;
        case Node::StartElement: {
            const QString elementName = upperName(reader);
            const QString elementAttributes = AttributeText(reader);
            pathKey += QLatin1Char('\\') + elementName + elementAttributes;
            // The trimmed attribute texts must be equal, so the wanted text must list every
            // non-default attribute in source order. For example, Units="nm" matches <Line
            // units="NM">.
            if (elementName == wantedName &&
                (attributeText.isEmpty() || elementAttributes.trimmed() == wantedAttributes))
                return true;
            break;
        }
        case Node::EndElement:
            // The segment is removed before the enclosing check, so a search that stops there
            // leaves pathKey without the enclosing element.
            RemoveLastSegment(pathKey);
            if (endsEnclosing(reader, upperEnclosing))
                return false;
            break;
        default:
            break;
        }
    }
}

bool ReadElementText(CXmlFileReader &reader, const QString &name, QString &value) {
    const QString wantedName = name.toUpper();
    for (;;) {
        switch (reader.ReadNode()) {
        case Node::EndOfInput:
        case Node::Error:
            return false;
        // The first text that is neither whitespace nor CDATA is taken, even one inside a nested
        // element. Meeting the named end tag first counts as an empty value, still with success.
        case Node::Characters:
            if (reader.current().isWhitespace() || reader.current().isCDATA())
                break;
            value = reader.current().text().toString();
            return true;
        case Node::EndElement:
            if (upperName(reader) == wantedName) {
                value.clear();
                return true;
            }
            break;
        default:
            break;
        }
    }
}

bool ReadChildText(CXmlFileReader &reader, const QString &enclosingName, QString &pathKey,
                   const QString &childName, QString &value) {
    // rewind is false, so the child is looked for only from the current node on.
    return FindElement(reader, pathKey, childName, QString(), enclosingName, false) &&
           ReadElementText(reader, childName, value);
}

bool FindElementByAttribute(CXmlFileReader &reader, const QString &name, const QString &enclosingName,
                            const QString &attributeName, const QString &attributeValue, bool rewind) {
    if (!reader.ok())
        return false;
    if (rewind && !reader.Rewind())
        return false;
    const QString wantedName = name.toUpper();
    const QString upperEnclosing = enclosingName.toUpper();
    // Without both a name and a value, any element of the wanted name matches.
    const bool filtered = !attributeName.isEmpty() && !attributeValue.isEmpty();
    for (;;) {
        switch (reader.ReadNode()) {
        case Node::EndOfInput:
        case Node::Error:
            return false;
        case Node::StartElement:
            if (upperName(reader) == wantedName &&
                (!filtered || AttributeMatches(reader, attributeName, attributeValue)))
                return true;
            break;
        case Node::EndElement:
            if (endsEnclosing(reader, upperEnclosing))
                return false;
            break;
        default:
            break;
        }
    }
}

bool AttributeMatches(const CXmlFileReader &reader, const QString &attributeName,
                      const QString &attributeValue) {
    const QString wantedName = attributeName.toUpper();
    const QString wantedValue = attributeValue.toUpper();
    for (const QXmlStreamAttribute &attribute : reader.current().attributes()) {
        if (attribute.isDefault())
            continue;
        // Both are substring tests without regard to case: name "unit" and value "n" accept
        // Units="nm".
        if (attribute.qualifiedName().toString().toUpper().contains(wantedName) &&
            attribute.value().toString().toUpper().contains(wantedValue))
            return true;
    }
    return false;
}

bool ReadChildTextByName(CXmlFileReader &reader, const QString &enclosingName, const QString &childName,
                         QString &value) {
    return FindElementByAttribute(reader, childName, enclosingName, QString(), QString(), false) &&
           ReadElementText(reader, childName, value);
}

bool ReadUnitsAttribute(const CXmlFileReader &reader, QString &value) {
    value.clear();
    if (!reader.ok())
        return false;
    for (const QXmlStreamAttribute &attribute : reader.current().attributes()) {
        if (attribute.isDefault())
            continue;
        // This check is case-sensitive. The first non-default attribute whose name contains Units
        // gives the value; with none, the answer is still true and the value is empty.
        if (attribute.qualifiedName().contains(QLatin1String("Units"))) {
            value = attribute.value().toString().toUpper();
            return true;
        }
    }
    return true;
}

} // namespace kr3950
