#include "app/md5capi.h"

#include <QCryptographicHash>

namespace kr3950 {

QString Cmd5Capi::HashText(const QString &text) {
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
    digest = QString::fromLatin1(hash.toHex());
    return digest;
}

} // namespace kr3950
