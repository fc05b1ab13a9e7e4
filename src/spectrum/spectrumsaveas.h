#pragma once

#include <QString>
#include <QStringList>

namespace kr3950 {

class KR3950Library;
struct SpectrumRecord;

// The two forms a shown spectrum is saved in.
enum class SpectrumSaveFormat { Spe, N42 };

// The form the file name's own extension asks for, in any letter case: ".spe" gives the GBS file,
// anything else a copy of the N42.42 file ("x.spe.d/a.xml" is a copy, "A.SPE" a GBS file).
SpectrumSaveFormat SaveFormatForPath(const QString &path);

// A file name typed without an extension gets the one of the filter chosen in the save dialog
// (".spe" or ".xml"); a name with an extension stays as typed.
QString PathWithFilterExtension(const QString &path, SpectrumSaveFormat filterFormat);

// "Desc (*.spe)|*.spe|Desc 2 (*.xml)|*.xml||" → {"Desc (*.spe)", "Desc 2 (*.xml)"}: the
// descriptions of a file dialog filter string, which name their patterns in brackets.
QStringList NameFiltersOf(const QString &filterText);
// The extensions of the same string's patterns, in order ("spe", "xml").
QStringList FilterExtensionsOf(const QString &filterText);

struct SpectrumSaveResult {
    bool saved = false;
    SpectrumSaveFormat format = SpectrumSaveFormat::N42;
};

// Saves the record in the form SaveFormatForPath picks: the GBS file with `instrumentTitle`, or a
// copy of the file it was read from. A target inside the instrument's file system (under
// `instrumentRoot`) is written inside a write period; a refused period is a failed save. Both
// writers replace an existing file through a temporary one, so a failed save keeps the old file.
SpectrumSaveResult SaveSpectrumAs(const SpectrumRecord &record, const QString &instrumentTitle,
                                  const QString &targetPath, const KR3950Library &library,
                                  const QString &instrumentRoot);

} // namespace kr3950
