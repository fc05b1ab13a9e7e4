#pragma once

#include "settings/instrumentfilereplace.h"

#include <QDateTime>
#include <QString>

class QXmlStreamWriter;

namespace kr3950 {

class AppConfig;
class KR3950Library;
class NuclideLibrary;

// Writes the library in the layout of the instrument's LIB.XML (see nuclidelibrary.h): two blanks
// of indentation per level, energies "%.2f", intensities without trailing zeros, full stops in
// every language, `modified` as the root's Modified stamp. A library that has faults is not
// written: false without touching the file.
bool WriteNuclideLibrary(const NuclideLibrary &library, const QString &path, const QString &modified);

// Puts the library on the instrument as its LIB.XML (`libXmlPath`), stamped with `now`: written to
// a temporary file, which then replaces the instrument's file inside a write period. False when the
// library has faults, no temporary file could be made or written, or the replacement failed; the
// instrument's file then stays as it was.
bool PutNuclideLibrary(const NuclideLibrary &library, const AppConfig &config,
                       const KR3950Library &instrument, const QDateTime &now = QDateTime::currentDateTime(),
                       const FileReplaceTiming &timing = {});

} // namespace kr3950
