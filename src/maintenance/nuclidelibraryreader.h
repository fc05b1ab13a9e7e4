#pragma once

#include <QString>

namespace kr3950 {

class NuclideLibrary;

// Largest LIB.XML the reader takes; the instrument's library is a few kilobytes.
inline constexpr qint64 kMaxNuclideLibraryFileSize = 1024 * 1024;

// Why a file was refused as a whole.
struct LibraryReadResult {
    bool ok = false;
    int line = 0; // line of the file the refusal is about; 0 for the file as a whole
    QString reason;
};

// Reads LIB.XML into `library` (emptied first). The whole file is refused, with the line and the
// reason, when it is not well-formed XML, larger than kMaxNuclideLibraryFileSize, holds an element
// or attribute other than those of the library, misses a required attribute, holds text, a
// processing instruction or a document type declaration, or has a version other than 3: so a
// library written back never loses something the reader did not understand. Comments are skipped.
// The values themselves are checked by NuclideLibrary::Faults().
LibraryReadResult ReadNuclideLibrary(const QString &path, NuclideLibrary &library);

} // namespace kr3950
