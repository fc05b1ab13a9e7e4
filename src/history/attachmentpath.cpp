#include "history/attachmentpath.h"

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
    if (eventCode != kSpectrumSavedCode)
        return instrumentRoot + QStringLiteral("HISTORY/EVENTS/") + file;
    if (kind == AttachmentKind::Spectrum)
        return instrumentRoot + QStringLiteral("SPECTRUM/") + file;
    return instrumentRoot + QStringLiteral("SPECTRUM/") + spectrumName + QLatin1Char('/') + file;
}

} // namespace kr3950
