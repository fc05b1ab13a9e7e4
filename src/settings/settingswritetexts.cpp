/*
 * Builds texts for the user from bit masks of settings files, walking kSettingsFileBitsInOrder so
 * that the files always appear in writing order.
 */
#include "settings/settingswritetexts.h"

#include "settings/settingsitemtable.h"
#include "settings/writeinstrumentsettings.h"

#include "app/stringtable.h"

#include <QStringList>

namespace kr3950 {

namespace {

constexpr int kSettingsNotWritten = 157;
constexpr int kFileWritten = 232;    // "%1 was written."
constexpr int kFileNotWritten = 233; // "%1 was not written."

} // namespace

// Bits that are not in kSettingsFileBitsInOrder are ignored; a mask of 0 gives an empty string.
QString SettingsFileNames(int files) {
    QStringList names;
    for (int fileBit : kSettingsFileBitsInOrder) {
        if ((files & fileBit) != 0)
            names << SettingsFileName(fileBit);
    }
    return names.join(QLatin1String(", "));
}

QString SettingsNotWrittenText(const SettingsWriteResult &result) {
    QString text = Text(kSettingsNotWritten);
    for (int fileBit : kSettingsFileBitsInOrder) {
        if ((result.filesToWrite & fileBit) == 0)
            continue;
        // Only files in filesToWrite get a line, and writtenFiles decides which of the two texts
        // that line uses.
        const int line = (result.writtenFiles & fileBit) != 0 ? kFileWritten : kFileNotWritten;
        text += QLatin1Char('\n') + Text(line).arg(SettingsFileName(fileBit));
    }
    return text;
}

} // namespace kr3950
