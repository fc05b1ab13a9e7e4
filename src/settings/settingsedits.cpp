/*
 * Finds the items whose value no longer matches what the last read found, and rereads the files
 * under those edits. SettingsEditsSinceRead compares every item of the record with its read value.
 * FilesWithEdits turns those edits into file bits through the item table. ReadSettingsKeepingEdits
 * takes the edits before reading into a fresh record, then puts them back only if every file read.
 */
#include "settings/settingsedits.h"

#include "settings/instrumentsettings.h"
#include "settings/readinstrumentsettings.h"

#include "app/appconfig.h"

namespace kr3950 {

namespace {

// Equal text wins first. Otherwise both sides must parse as numbers after trimming, so "0.3" and "
// 0.30" match, while "" and "0" differ because an empty text is no number.
bool sameValue(const QString &value, const QString &readValue) {
    if (value == readValue)
        return true;
    bool isNumber = false;
    bool readIsNumber = false;
    const double number = value.trimmed().toDouble(&isNumber);
    const double readNumber = readValue.trimmed().toDouble(&readIsNumber);
    return isNumber && readIsNumber && number == readNumber;
}

} // namespace

std::vector<SettingsEdit> SettingsEditsSinceRead(const InstrumentSettings &settings) {
    std::vector<SettingsEdit> edits;
    for (int index = 0; index < kSettingsItemCount; ++index) {
        const QString &value = settings.item(index).value;
        if (!sameValue(value, settings.readValue(index)))
            edits.push_back({index, value});
    }
    return edits;
}

int FilesWithEdits(const InstrumentSettings &settings) {
    int files = 0;
    for (const SettingsEdit &edit : SettingsEditsSinceRead(settings))
        files |= SettingsItemTable()[edit.index].fileBit;
    return files;
}

SettingsRereadResult ReadSettingsKeepingEdits(InstrumentSettings &settings, AppConfig &config,
                                              const KR3950Library &library) {
    const std::vector<SettingsEdit> edits = SettingsEditsSinceRead(settings);
    // A fresh record, so that an item the new read does not reach keeps no path key of the old one.
    InstrumentSettings fresh;
    SettingsRereadResult result;
    result.failedFile = ReadInstrumentSettings(fresh, config, library);
    // On a failed read no edit comes back and editedFiles stays 0, but the fresh record still
    // replaces settings below.
    if (result.failedFile == 0) {
        for (const SettingsEdit &edit : edits) {
            SettingsItem &item = fresh.item(edit.index);
            if (item.pathKey.isEmpty()) {
                ++result.droppedEdits;
                continue;
            }
            item.value = edit.value;
            result.editedFiles |= SettingsItemTable()[edit.index].fileBit;
        }
        config.sievertUnits = SievertUnits(fresh);
    }
    settings = std::move(fresh);
    return result;
}

} // namespace kr3950
