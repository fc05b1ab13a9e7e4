#pragma once

#include "xml/xmlfilereader.h"
#include "xml/xmlfilewriter.h"

#include <QDateTime>
#include <QString>

namespace kr3950 {

// What NextCopyStep read. The numbers are those of the write-back loop's cases.
enum class CopyStep {
    Failed = -1,
    EndOfFile = 0,
    Other = 1,        // a start tag, whitespace, comment, declaration, processing instruction, CDATA
    Text = 2,         // a text node
    StampElement = 3, // start tag of <Parameters Modified="...">, the file's modification stamp
    EndElement = 4,
};

// Reads one node of the file being copied and keeps `pathKey` (see xmlsearch.h) up to date.
CopyStep NextCopyStep(CXmlFileReader &reader, QString &pathKey);

// Copies the reader's current node without its children: a start tag with its non-default
// attributes (prefixes kept), an end tag, text, whitespace with its original line ends, comments,
// CDATA, processing instructions, the DTD and the XML declaration. The blank lines between the
// nodes outside the root element and after it are taken from the source as well, and an element
// written with a start and an end tag keeps both. False when the writer failed.
bool CopyCurrentNode(const CXmlFileReader &reader, CXmlFileWriter &writer);

// Writes the start tag <Parameters Modified="dd.mm.yyyy hh:mm:ss"> for the stamp element the
// reader stands on, with the time given (the current local time by default) and no other attribute.
bool WriteModifiedStamp(const CXmlFileReader &reader, CXmlFileWriter &writer,
                        const QDateTime &time = QDateTime::currentDateTime());

// The form of the stamp's time: day.month.year hour:minute:second, two-digit fields, 4-digit year.
QString FormatModifiedStamp(const QDateTime &time);

} // namespace kr3950
