// Feeds arbitrary bytes as material.dat through the materials reader: the list always starts with
// "none", has at most one entry per line of the file, and holds only trimmed, single-line fields
// without commas.

#include "settings/materiallist.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kLanguages = 6; // the five interface languages and one past them

void Check(bool condition) {
    if (!condition)
        abort();
}

bool isCleanField(const QString &field) {
    return field == field.trimmed() && !field.contains(QLatin1Char(',')) &&
           !field.contains(QLatin1Char('\n'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the language of the names.
    const int language = data[0] % kLanguages;
    const QByteArray file(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const std::vector<kr3950::MaterialEntry> list = kr3950::MaterialList::Parse(file, language);
    Check(!list.empty());
    Check(list.front() == kr3950::MaterialList::NoMaterial());
    Check(list.size() <= static_cast<std::size_t>(file.count('\n')) + 2);
    for (const kr3950::MaterialEntry &entry : list) {
        Check(isCleanField(entry.word));
        Check(isCleanField(entry.display));
    }
    return 0;
}
