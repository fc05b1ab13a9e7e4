#include "app/stringtable.h"

#include "app/englishstrings.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace kr3950 {

namespace {

const StringEntry *FindEntry(int id) {
    const StringEntry *begin = kEnglishStrings;
    const StringEntry *end = kEnglishStrings + kEnglishStringCount;
    const StringEntry *found =
        std::lower_bound(begin, end, id, [](const StringEntry &entry, int key) { return entry.id < key; });
    return (found != end && found->id == id) ? found : nullptr;
}

QString Translate(const StringEntry &entry) {
    const QByteArray number = QByteArray::number(entry.id);
    return QCoreApplication::translate(kStringTableContext, entry.text, number.constData());
}

// The texts in table order once RefreshTextCache has run; empty before. A pack's lookup hashes the
// context, text and number on every call, which the history table does for every row it fills.
std::vector<QString> &CachedTexts() {
    static std::vector<QString> texts;
    return texts;
}

} // namespace

void RefreshTextCache() {
    std::vector<QString> texts;
    texts.reserve(kEnglishStringCount);
    for (std::size_t i = 0; i < kEnglishStringCount; ++i)
        texts.push_back(Translate(kEnglishStrings[i]));
    CachedTexts() = std::move(texts);
}

const char *EnglishText(int id) {
    const StringEntry *entry = FindEntry(id);
    return entry != nullptr ? entry->text : nullptr;
}

QString Text(int id) {
    const StringEntry *entry = FindEntry(id);
    if (entry == nullptr)
        return {};
    const std::vector<QString> &cached = CachedTexts();
    if (!cached.empty())
        return cached[std::size_t(entry - kEnglishStrings)];
    return Translate(*entry);
}

} // namespace kr3950
