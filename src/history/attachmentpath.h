#pragma once

#include <QChar>
#include <QString>

namespace kr3950 {

// The files attached to a history event. Day logs name them without folder (at most 11
// characters). Today's instruments write the name without extension: a spectrum is <name>.xml, a
// sound <name>.wav, an image <name>.bmp, in HISTORY/EVENTS/, except for a spectrum-saved event
// (code 'U'): its spectrum is SPECTRUM/<name>.xml and its sound and image lie in
// SPECTRUM/<spectrum name>/. Other logs carry the file's or folder's name as it stands
// ("SPEC1.XML", "FOLDER4"), directly in HISTORY/EVENTS/ or, for code 'U', in SPECTRUM/.
enum class AttachmentKind { Spectrum, Sound, Image };

inline constexpr QChar kSpectrumSavedCode = QLatin1Char('U');

// Full path of an attachment. `spectrumName` is the event's spectrum (needed for the sound and
// image of a spectrum-saved event). Empty when `name` is empty.
QString AttachmentPath(const QString &instrumentRoot, QChar eventCode, AttachmentKind kind,
                       const QString &name, const QString &spectrumName = QString());
// The attachment named exactly as the log writes it: HISTORY/EVENTS/<name>, SPECTRUM/<name> for
// code 'U'. Empty when `name` is empty.
QString AttachmentPathAsWritten(const QString &instrumentRoot, QChar eventCode, const QString &name);
// The file or folder on the instrument that an attachment name stands for: today's layout first,
// then the name as written. Empty when neither exists, and for a name that is not a plain name
// ("", ".", "..", or one with a "/"), which would point at a folder itself or outside it.
QString FindAttachment(const QString &instrumentRoot, QChar eventCode, AttachmentKind kind,
                       const QString &name, const QString &spectrumName = QString());

} // namespace kr3950
