#include "app/completepdf.h"

#include <QByteArray>
#include <QFile>

namespace kr3950 {

namespace {

// The end of a PDF: "startxref", the offset, "%%EOF"; any writer puts them in far fewer bytes.
constexpr qint64 kTailBytes = 1024;
// Enough to tell "xref" or "<number> <number> obj" at the offset.
constexpr qint64 kHeadOfTableBytes = 32;

constexpr char kHeader[] = "%PDF-";
constexpr char kStartXref[] = "startxref";
constexpr char kEnd[] = "%%EOF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "xref", or an object header "<digits> <digits> obj".
bool startsCrossReference(const QByteArray &bytes) {
    if (bytes.startsWith("xref"))
        return true;
    qsizetype i = 0;
    for (int number = 0; number < 2; ++number) {
        const qsizetype first = i;
        while (i < bytes.size() && isDigit(bytes.at(i)))
            ++i;
        if (i == first || i >= bytes.size() || bytes.at(i) != ' ')
            return false;
        ++i;
    }
    return bytes.mid(i).startsWith("obj");
}

} // namespace

bool IsCompletePdfFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(qint64(sizeof kHeader) - 1).startsWith(kHeader))
        return false;
    const qint64 size = file.size();
    const qint64 tailStart = size > kTailBytes ? size - kTailBytes : 0;
    if (!file.seek(tailStart))
        return false;
    const QByteArray tail = file.read(kTailBytes).trimmed();
    if (!tail.endsWith(kEnd))
        return false;
    const qsizetype keyword = tail.lastIndexOf(kStartXref);
    if (keyword < 0)
        return false;
    const qsizetype offsetStart = keyword + qsizetype(sizeof kStartXref) - 1;
    const qsizetype offsetEnd = tail.size() - (qsizetype(sizeof kEnd) - 1);
    const QByteArray offsetText = tail.mid(offsetStart, offsetEnd - offsetStart).trimmed();
    bool ok = false;
    const qint64 offset = offsetText.toLongLong(&ok);
    if (!ok || offset <= 0 || offset >= size || !file.seek(offset))
        return false;
    return startsCrossReference(file.read(kHeadOfTableBytes));
}

} // namespace kr3950
