/*
 * Chooses a save format from file names and file-dialog filter strings, and carries out a spectrum
 * save. The filter helpers split a pipe-separated filter string into pairs of description and
 * pattern. SaveSpectrumAs picks the writer from the target's extension, and runs it only once
 * write access to the target is granted.
 */
#include "spectrum/spectrumsaveas.h"

#include "instrument/targetwriteaccess.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spefile.h"

#include <QFileInfo>

namespace kr3950 {

SpectrumSaveFormat SaveFormatForPath(const QString &path) {
    // Only the last suffix counts: QFileInfo::suffix of "a.tar.spe" is "spe".
    return QFileInfo(path).suffix().compare(QLatin1String("spe"), Qt::CaseInsensitive) == 0
               ? SpectrumSaveFormat::Spe
               : SpectrumSaveFormat::N42;
}

QString PathWithFilterExtension(const QString &path, SpectrumSaveFormat filterFormat) {
    // Only the file-name part is checked for a dot, so a dot in a folder name does not count as an
    // extension.
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + (filterFormat == SpectrumSaveFormat::Spe ? QLatin1String(".spe") : QLatin1String(".xml"));
}

QStringList NameFiltersOf(const QString &filterText) {
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList filters;
    // Parts come in pairs of description and pattern; a pair with an empty description, such as
    // the one left by the trailing "||", is skipped, and a last part without its pattern is
    // ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            filters << parts[i];
    }
    return filters;
}

QStringList FilterExtensionsOf(const QString &filterText) {
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList extensions;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            continue;
        const QString pattern = parts[i + 1];
        const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
        // A pattern without a dot gives an empty extension, so this list stays index-aligned with
        // NameFiltersOf, which skips the same pairs.
        extensions << (dot >= 0 ? pattern.mid(dot + 1) : QString());
    }
    return extensions;
}

SpectrumSaveResult SaveSpectrumAs(const SpectrumRecord &record, const QString &instrumentTitle,
                                  const QString &targetPath, const KR3950Library &library,
                                  const QString &instrumentRoot) {
    SpectrumSaveResult result;
    result.format = SaveFormatForPath(targetPath);
    // The access object stays alive until the function returns, so the writer runs while it is
    // held.
    const TargetWriteAccess access(library, instrumentRoot, targetPath);
    if (!access.granted())
        return result;
    result.saved = result.format == SpectrumSaveFormat::Spe
                       ? WriteSpeFile(record, instrumentTitle, targetPath)
                       : SaveN42Copy(record, targetPath);
    return result;
}

} // namespace kr3950
