#pragma once

#include <QString>

namespace kr3950 {

// File name of the language pack of an interface language ("res_russ.qm" for 1, "res_de.qm" for 2,
// "res_fr.qm" for 3, "res_ja.qm" for 4); empty text for English and any other value.
QString LanguagePackName(int language);

// Selects the interface language: number formats and month names follow `language` in every case,
// and the texts come from the language's pack when it can be loaded: the pack beside the program in
// `programFolder`, else the installation's (ProgramDataFile). A pack
// installed by an earlier call is removed first. Answers whether a pack is in use; false means the
// English texts (English chosen, pack missing or unreadable, or no application object yet).
// Call it on the thread that owns the application object.
bool LoadLanguagePack(int language, const QString &programFolder);

} // namespace kr3950
