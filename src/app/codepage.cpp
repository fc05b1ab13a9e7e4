/*
 * Picks the code page for the interface language and encodes text into it, refusing any character
 * the code page cannot hold.
 */
#include "app/codepage.h"

#include "app/interfacelanguage.h"

#include <QStringEncoder>

namespace kr3950 {

const char *CodePageName(int language) {
    // Every language without a case here, after normalising, uses windows-1252.
    switch (InterfaceLanguage::Normalized(language)) {
    case InterfaceLanguage::Russian:
        return "windows-1251";
    case InterfaceLanguage::Japanese:
        return "windows-31j";
    default:
        return "windows-1252";
    }
}

std::optional<QByteArray> EncodeInCodePage(const QString &text, int language) {
    QStringEncoder encoder(CodePageName(language));
    if (!encoder.isValid()) {
        // Without the converter only Latin-1 is certain.
        for (const QChar c : text) {
            if (c.unicode() > 0xFF)
                return std::nullopt;
        }
        return text.toLatin1();
    }
    QByteArray bytes = encoder.encode(text);
    // An unmappable character sets the error, so a text with substituted characters is never
    // returned.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace kr3950
