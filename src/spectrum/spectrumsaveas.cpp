#include "spectrum/spectrumsaveas.h"

#include "instrument/kr3950library.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spefile.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace kr3950 {

namespace {

// The absolute, cleaned form of a path with the links of its longest existing beginning resolved.
QString ResolvedPath(const QString &path) {
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    QStringList tail;
    while (!info.exists() && !info.isRoot() && !info.fileName().isEmpty()) {
        tail.prepend(info.fileName());
        info = QFileInfo(info.absolutePath());
    }
    QString resolved = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    for (const QString &part : tail)
        resolved += QLatin1Char('/') + part;
    return QDir::cleanPath(resolved);
}

} // namespace

SpectrumSaveFormat SaveFormatForPath(const QString &path) {
    return QFileInfo(path).suffix().compare(QLatin1String("spe"), Qt::CaseInsensitive) == 0
               ? SpectrumSaveFormat::Spe
               : SpectrumSaveFormat::N42;
}

QString PathWithFilterExtension(const QString &path, SpectrumSaveFormat filterFormat) {
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + (filterFormat == SpectrumSaveFormat::Spe ? QLatin1String(".spe") : QLatin1String(".xml"));
}

QStringList NameFiltersOf(const QString &filterText) {
    const QStringList parts = filterText.split(QLatin1Char('|'));
    QStringList filters;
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
        extensions << (dot >= 0 ? pattern.mid(dot + 1) : QString());
    }
    return extensions;
}

bool IsPathInside(const QString &path, const QString &folder) {
    if (folder.isEmpty())
        return false;
    const QString inner = ResolvedPath(path);
    const QString outer = ResolvedPath(folder);
    return inner == outer ||
           inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

SpectrumSaveResult SaveSpectrumAs(const SpectrumRecord &record, const QString &instrumentTitle,
                                  const QString &targetPath, const KR3950Library &library,
                                  const QString &instrumentRoot) {
    SpectrumSaveResult result;
    result.format = SaveFormatForPath(targetPath);
    std::optional<WriteAccessPeriod> period;
    if (IsPathInside(targetPath, instrumentRoot)) {
        period.emplace(library, instrumentRoot);
        if (!period->granted())
            return result;
    }
    result.saved = result.format == SpectrumSaveFormat::Spe
                       ? WriteSpeFile(record, instrumentTitle, targetPath)
                       : SaveN42Copy(record, targetPath);
    return result;
}

} // namespace kr3950
