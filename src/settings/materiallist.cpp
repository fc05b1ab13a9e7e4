/*
 * Builds the material list from material.dat: reads at most 4 MiB, decodes the bytes by their
 * byte-order mark and splits them into lines, each giving one entry after the fixed "none" entry.
 */
#include "settings/materiallist.h"

#include "settings/valuewords.h"

#include "app/programdata.h"
#include "app/stringtable.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace kr3950 {

namespace {

constexpr int kNoMaterialText = 215;
// A materials file is a few kilobytes; anything past this is not read.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

QString decode(const QByteArray &bytes) {
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return utf16(QByteArrayView(bytes).sliced(2));
    }
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return utf8(text);
}

} // namespace

MaterialEntry MaterialList::NoMaterial() {
    return {Text(kNoMaterialText), ValueWord(kWordNoMaterial)};
}

std::vector<MaterialEntry> MaterialList::Parse(const QByteArray &bytes, int language) {
    std::vector<MaterialEntry> list{NoMaterial()};
    const QString text = decode(bytes);
    // Lines that end in CR LF are split at the LF; the trimmed() below removes the CR.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            break;
        const QList<QStringView> fields = line.split(QLatin1Char(','));
        // A language index beyond the line's fields gives an empty display text. The word is
        // always field 0, so the line "Lead" alone gives word "Lead" and, for language 0, display
        // "Lead".
        const QString display =
            language >= 0 && language < fields.size() ? fields[language].trimmed().toString() : QString();
        list.push_back({display, fields[0].trimmed().toString()});
    }
    return list;
}

std::vector<MaterialEntry> MaterialList::Load(const QString &programFolder, int language) {
    QFile file(ProgramDataFile(programFolder, QLatin1String(kFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return {NoMaterial()};
    return Parse(file.read(kMaxFileBytes), language);
}

} // namespace kr3950
