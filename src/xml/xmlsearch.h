#pragma once

#include "xml/xmlfilereader.h"

#include <QString>

namespace kr3950 {

// Forward searches over a CXmlFileReader. An empty text stands for an argument not given. Names
// are compared in upper case. Every search answers false for a reader that is not ok, at the end
// of the input and on a reader error.
//
// The path key identifies an element by the chain of open elements, outermost first: one segment
// per element, a backslash, the upper-case qualified name and the element's AttributeText. For
// <Sound> in <Alarm> in <InstrumentParameters> in <Parameters Modified="02.01.2010 08:12:02">:
//   \PARAMETERS MODIFIED="02.01.2010 08:12:02"\INSTRUMENTPARAMETERS\ALARM\SOUND
// The reader reports an end for an element written as an empty tag too, so the key always holds
// exactly the open elements.

// The qualified name of the current node: prefix:local, or local alone.
QString QualifiedName(const CXmlFileReader &reader);

// The current element's non-default attributes in document order, each as a blank, the qualified
// name, '=' and the value between double quotes (not escaped), all in upper case:
//   <DetectorParameters DetectorType="CsI" Version="2">  ->   DETECTORTYPE="CSI" VERSION="2"
QString AttributeText(const CXmlFileReader &reader);

// Removes the last segment of a path key (backslashes inside quoted attribute values do not count).
void RemoveLastSegment(QString &pathKey);

// Walks to the start tag of the element `name`, keeping `pathKey` up to date (a rewind empties it).
// With `attributeText` given, the element's AttributeText without its outer blanks must equal it
// in upper case: DetectorType="LiI" matches only an element whose one attribute is that. With
// `enclosingName` given, the end tag of that element ends the search with false.
bool FindElement(CXmlFileReader &reader, QString &pathKey, const QString &name, const QString &attributeText,
                 const QString &enclosingName, bool rewind);

// The text of the element just found: the first text node (untrimmed), or the empty text when the
// element's end tag comes first. Whitespace-only text and CDATA are passed over.
bool ReadElementText(CXmlFileReader &reader, const QString &name, QString &value);

// FindElement of `childName` without rewind inside `enclosingName`, then ReadElementText.
bool ReadChildText(CXmlFileReader &reader, const QString &enclosingName, QString &pathKey,
                   const QString &childName, QString &value);

// Walks to the start tag of the element `name`; with both an attribute name and value given, only
// an element for which AttributeMatches holds counts. No path key is kept.
bool FindElementByAttribute(CXmlFileReader &reader, const QString &name, const QString &enclosingName,
                            const QString &attributeName, const QString &attributeValue, bool rewind);

// True when one of the current element's non-default attributes has a qualified name containing
// `attributeName` and a value containing `attributeValue`, both compared in upper case: the filter
// Type / Energy matches Type="Energy" and CalibrationType="EnergyPolynomial".
bool AttributeMatches(const CXmlFileReader &reader, const QString &attributeName,
                      const QString &attributeValue);

// FindElementByAttribute of `childName` inside `enclosingName` without filter and rewind, then
// ReadElementText.
bool ReadChildTextByName(CXmlFileReader &reader, const QString &enclosingName, const QString &childName,
                         QString &value);

// The value of the current element's first attribute whose qualified name contains "Units"
// (letter case as written), in upper case; empty when there is none.
bool ReadUnitsAttribute(const CXmlFileReader &reader, QString &value);

} // namespace kr3950
