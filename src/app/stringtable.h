#pragma once

#include <QString>

namespace kr3950 {

// The program's numbered texts. Text(id) answers the current language's text: the installed
// language pack's translation when there is one (the number is the translation's disambiguation),
// otherwise the program's own English text. An unknown number answers empty text.
QString Text(int id);

// Takes every number's text from the translators installed now, for Text to answer from then on
// without asking them again. LoadLanguagePack calls it whenever it changes the translators; call it
// on the thread that owns the application object, while no other thread asks for texts.
void RefreshTextCache();

// The English text of a number, or nullptr when the number is not in the table.
const char *EnglishText(int id);

// Context under which the texts are translated in the language packs.
inline constexpr const char *kStringTableContext = "kr3950";

} // namespace kr3950
