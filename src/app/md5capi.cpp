/*
 * Hashes a password text with MD5 after converting it to the interface language's code page. It
 * stores the lower-case hex digest in the digest field and also returns it.
 */
#include "app/md5capi.h"

#include "app/codepage.h"
#include "app/interfacelanguage.h"

#include <QCryptographicHash>

namespace kr3950 {

QString Cmd5Capi::HashText(const QString &text) {
    return HashText(text, InterfaceLanguage::Current());
}

QString Cmd5Capi::HashText(const QString &text, int language) {
    const std::optional<QByteArray> bytes = EncodeInCodePage(text, language);
    // An empty optional means the code page cannot hold the text, so that text is hashed as UTF-8.
    const QByteArray hash = QCryptographicHash::hash(bytes ? *bytes : text.toUtf8(), QCryptographicHash::Md5);
    digest = QString::fromLatin1(hash.toHex());
    return digest;
}

} // namespace kr3950
