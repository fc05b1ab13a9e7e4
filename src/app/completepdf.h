#pragma once

#include <QString>

namespace kr3950 {

// Whether the file is a whole PDF: it starts with "%PDF-", ends with "%%EOF" (line ends after it
// allowed), and the offset after its last "startxref" points, inside the file, at a cross-reference
// table ("xref") or stream object ("12 0 obj"). A file cut short lacks the end; a file that lost a
// block in its middle has its cross-reference elsewhere than the offset says.
bool IsCompletePdfFile(const QString &path);

} // namespace kr3950
