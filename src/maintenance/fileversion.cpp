#include "maintenance/fileversion.h"

#include "app/programpath.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace kr3950 {

namespace {

#define KR3950_STRINGIFY2(x) #x
#define KR3950_STRINGIFY(x) KR3950_STRINGIFY2(x)

// Kept in the binary even though nothing reads it at run time.
[[gnu::used]] const char kEmbeddedVersion[] =
    "KR3950-FILE-VERSION:" KR3950_STRINGIFY(KR3950_VERSION_MAJOR) "." KR3950_STRINGIFY(
        KR3950_VERSION_MINOR) "." KR3950_STRINGIFY(KR3950_VERSION_PATCH) "." KR3950_STRINGIFY(KR3950_VERSION_TWEAK);

// Largest program file searched for the embedded version.
constexpr qint64 kMaxProgramFileSize = 256LL * 1024 * 1024;

QString versionText(const QString &prefix, int a, int b, int c, int d) {
    return QStringLiteral("%1 %2.%3.%4.%5").arg(prefix).arg(a).arg(b).arg(c).arg(d);
}

} // namespace

std::optional<QString> FormatFileVersion(const QString &path, const QString &prefix) {
    const QString running = QFileInfo(RunningProgramPath()).canonicalFilePath();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.canonicalFilePath() == running)
        return versionText(prefix, KR3950_VERSION_MAJOR, KR3950_VERSION_MINOR, KR3950_VERSION_PATCH,
                           KR3950_VERSION_TWEAK);
    QFile file(path);
    if (info.size() > kMaxProgramFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    // The marker text itself also stands in a program file (in the reader's code): the version is
    // at the first occurrence followed by four numbers.
    static const QRegularExpression kVersion(QStringLiteral("^(\\d+)\\.(\\d+)\\.(\\d+)\\.(\\d+)"));
    const qsizetype markerLength = qsizetype(sizeof(kFileVersionMarker)) - 1;
    for (qsizetype at = content.indexOf(kFileVersionMarker); at >= 0;
         at = content.indexOf(kFileVersionMarker, at + markerLength)) {
        const QString tail = QString::fromLatin1(content.mid(at + markerLength, 64));
        const QRegularExpressionMatch match = kVersion.match(tail);
        if (match.hasMatch())
            return versionText(prefix, match.captured(1).toInt(), match.captured(2).toInt(),
                               match.captured(3).toInt(), match.captured(4).toInt());
    }
    return QString();
}

} // namespace kr3950
