#include "app/stringtable.h"

#include "app/englishstrings.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>

namespace kr3950 {

const char *EnglishText(int id) {
    const StringEntry *begin = kEnglishStrings;
    const StringEntry *end = kEnglishStrings + kEnglishStringCount;
    const StringEntry *found =
        std::lower_bound(begin, end, id, [](const StringEntry &entry, int key) { return entry.id < key; });
    return (found != end && found->id == id) ? found->text : nullptr;
}

QString Text(int id) {
    const char *english = EnglishText(id);
    if (english == nullptr)
        return {};
    const QByteArray number = QByteArray::number(id);
    return QCoreApplication::translate(kStringTableContext, english, number.constData());
}

} // namespace kr3950
