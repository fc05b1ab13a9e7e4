#pragma once

#include <QString>

namespace kr3950 {

// File name of the language pack of an interface language ("res_russ.qm" for 1, "res_de.qm" for 2,
// "res_fr.qm" for 3, "res_ja.qm" for 4); empty text for English and any other value.
QString LanguagePackName(int language);

// Name of Qt's own translations of an interface language ("qtbase_ru.qm", ...); empty for English
// and any other value.
QString QtTranslationsName(int language);

// Qt's translations folder, where its own texts (message-box buttons, file and print dialogs) are.
QString QtTranslationsFolder();

// Selects the interface language: number formats and month names follow `language` in every case,
// the texts come from the language's pack when it can be loaded: the pack beside the program in
// `programFolder`, else the installation's (ProgramDataFile); Qt's own texts come from its
// translations in `qtTranslationsFolder` when they are there (else Qt's English). Packs installed
// by an earlier call are removed first. Answers whether the program's pack is in use; false means
// the English texts (English chosen, pack missing or unreadable, or no application object yet).
// Call it on the thread that owns the application object.
bool LoadLanguagePack(int language, const QString &programFolder,
                      const QString &qtTranslationsFolder = QtTranslationsFolder());

} // namespace kr3950
