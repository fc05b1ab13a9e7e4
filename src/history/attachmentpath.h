#pragma once

#include <QChar>
#include <QString>

namespace kr3950 {

// The files attached to a history event. Day logs name them without folder or extension (at most
// 11 characters); on the instrument a spectrum is <name>.xml, a sound <name>.wav, an image
// <name>.bmp. They lie in HISTORY/EVENTS/, except for a spectrum-saved event (code 'U'): its
// spectrum is SPECTRUM/<name>.xml and its sound and image lie in SPECTRUM/<spectrum name>/.
enum class AttachmentKind { Spectrum, Sound, Image };

inline constexpr QChar kSpectrumSavedCode = QLatin1Char('U');

// Full path of an attachment. `spectrumName` is the event's spectrum (needed for the sound and
// image of a spectrum-saved event). Empty when `name` is empty.
QString AttachmentPath(const QString &instrumentRoot, QChar eventCode, AttachmentKind kind,
                       const QString &name, const QString &spectrumName = QString());

} // namespace kr3950
