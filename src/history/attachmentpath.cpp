/*
 * Builds the paths of the files attached to history events under the instrument root, in two
 * layouts. The first adds the kind's extension and, for spectrum-saved events, uses the spectrum
 * folder; the second takes the name exactly as logged. FindAttachment tries both in that order and
 * answers the first path that exists.
 */
#include "history/attachmentpath.h"

#include <QFileInfo>

namespace kr3950 {

namespace {

const char *extensionOf(AttachmentKind kind) {
    switch (kind) {
    case AttachmentKind::Spectrum:
        return ".xml";
    case AttachmentKind::Sound:
        return ".wav";
    case AttachmentKind::Image:
        return ".bmp";
    }
    return "";
}

} // namespace

QString AttachmentPath(const QString &instrumentRoot, QChar eventCode, AttachmentKind kind,
                       const QString &name, const QString &spectrumName) {
    if (name.isEmpty())
        return {};
    const QString file = name + QLatin1String(extensionOf(kind));
    // Every event code except the spectrum-saved one puts all kinds of attachment in
    // HISTORY/EVENTS.
    if (eventCode != kSpectrumSavedCode)
        return instrumentRoot + QStringLiteral("HISTORY/EVENTS/") + file;
    if (kind == AttachmentKind::Spectrum)
        return instrumentRoot + QStringLiteral("SPECTRUM/") + file;
    // Root "/m/", name "S1" and spectrum "A" give "/m/SPECTRUM/A/S1.wav" for a sound.
    return instrumentRoot + QStringLiteral("SPECTRUM/") + spectrumName + QLatin1Char('/') + file;
}

QString AttachmentPathAsWritten(const QString &instrumentRoot, QChar eventCode, const QString &name) {
    if (name.isEmpty())
        return {};
    const QString folder =
        eventCode == kSpectrumSavedCode ? QStringLiteral("SPECTRUM/") : QStringLiteral("HISTORY/EVENTS/");
    return instrumentRoot + folder + name;
}

QString FindAttachment(const QString &instrumentRoot, QChar eventCode, AttachmentKind kind,
                       const QString &name, const QString &spectrumName) {
    // These names are refused before any path is built, so neither layout is probed for them.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')))
        return {};
    for (const QString &path : {AttachmentPath(instrumentRoot, eventCode, kind, name, spectrumName),
                                AttachmentPathAsWritten(instrumentRoot, eventCode, name)}) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

} // namespace kr3950
