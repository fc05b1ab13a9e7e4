// Feeds arbitrary bytes as the program's ini file through the private-profile reader: every key the
// program reads, rewritten once, must read back as written, in memory and after a write and read of
// the whole file; the keys not written must keep their values through that round.

#include "app/privateprofile.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

using kr3950::PrivateProfile;

struct Key {
    const char *section;
    const char *key;
};

// The program's own keys, and two spellings that match them, as a user may write them.
const Key kKeys[] = {
    {"general", "language"},
    {"general", "pwd"},
    {"general", "Show GPS Info"},
    {"GENERAL", "technological mode"},
    {"ZENET", "Use ZENET"},
    {"zenet", "ZENET Address"},
    {"ZENET", "ZENET Password"},
    {"ZENET", "IntervalTimer"},
    {"GPS", "Port"},
    {"GPS", "Baud Rate"},
    {"x", "y"},
};

// A value as the program writes it: one line, no blanks at its ends (they would be trimmed on read).
QString WritableValue(const QByteArray &bytes) {
    QString value = QString::fromUtf8(bytes);
    value.remove(QLatin1Char('\n'));
    value.remove(QLatin1Char('\r'));
    return value.trimmed();
}

void Check(bool condition) {
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the key to rewrite and how much of the input's tail becomes its value.
    const std::size_t keyIndex = data[0] % std::size(kKeys);
    const std::size_t valueLength = (data[0] / std::size(kKeys)) % 32;
    const QByteArray file(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const QByteArray valueBytes =
        file.right(static_cast<qsizetype>(std::min<std::size_t>(valueLength, size - 1)));

    PrivateProfile profile = PrivateProfile::FromText(file);
    std::optional<QString> before[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const QString section = QLatin1String(kKeys[i].section);
        const QString key = QLatin1String(kKeys[i].key);
        before[i] = profile.Value(section, key);
        Check(profile.ReadString(section, key, QString()).size() < PrivateProfile::kTextCapacity);
        (void)profile.ReadInt(section, key, -1);
    }
    // A profile read back from its own text answers as before.
    const PrivateProfile reread = PrivateProfile::FromText(profile.ToText());
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        Check(reread.Value(QLatin1String(kKeys[i].section), QLatin1String(kKeys[i].key)) == before[i]);

    const Key &written = kKeys[keyIndex];
    const QString value = WritableValue(valueBytes);
    profile.WriteString(QLatin1String(written.section), QLatin1String(written.key), value);
    const PrivateProfile saved = PrivateProfile::FromText(profile.ToText());
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const QString section = QLatin1String(kKeys[i].section);
        const QString key = QLatin1String(kKeys[i].key);
        const bool same = section.compare(QLatin1String(written.section), Qt::CaseInsensitive) == 0 &&
                          key.compare(QLatin1String(written.key), Qt::CaseInsensitive) == 0;
        const std::optional<QString> expected = same ? std::optional<QString>(value) : before[i];
        Check(profile.Value(section, key) == expected);
        Check(saved.Value(section, key) == expected);
    }
    return 0;
}
