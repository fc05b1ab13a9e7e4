/*
 * Looks up a word number's English text as UTF-8, never a translation.
 */
#include "settings/valuewords.h"

#include "app/stringtable.h"

namespace kr3950 {

QString ValueWord(int id) {
    return QString::fromUtf8(EnglishText(id));
}

} // namespace kr3950
