/*
 * Turns the close of the instrument settings sheet into a read or a write of the settings files.
 * On cancel the files are read again; otherwise the write maps are built and the changed files are
 * written. WriteSheetSettings first compares the files it would write with the instrument and
 * writes only when none of them changed since the read. Both write paths build the write maps just
 * before writing, taking technological mode from the config record.
 */
#include "settings/settingssheetclose.h"

#include "settings/readinstrumentsettings.h"
#include "settings/settingsedits.h"
#include "settings/settingsfilechanges.h"

#include "app/appconfig.h"

namespace kr3950 {

bool CloseInstrumentSettingsSheet(bool accepted, InstrumentSettings &settings, AppConfig &config,
                                  const KR3950Library &library) {
    if (!accepted) {
        ReadInstrumentSettings(settings, config, library);
        return true;
    }
    // The maps are built after every page has stored, so they see the final values.
    BuildWriteMaps(settings, config.technologicalMode != 0);
    return WriteInstrumentSettings(settings, settings.changedSettingsFiles, config, library).ok;
}

// Edits carried over a new read are in no page's changed mask: they count by themselves.
SheetWriteResult WriteSheetSettings(InstrumentSettings &settings, AppConfig &config,
                                    const KR3950Library &library) {
    // Example: a changed mask of kSettingsXmlBit plus a carried-over edit in the gamma file gives
    // both bits, and both files are checked and written.
    const int changedFiles = settings.changedSettingsFiles | FilesWithEdits(settings);
    SheetWriteResult result;
    result.changedOutside = SettingsFilesChangedSinceRead(
        settings, config, SettingsFilesToWrite(changedFiles, config.detectorFlags));
    // Here result.write keeps its default value, because nothing was attempted.
    if (result.changedOutside != 0)
        return result;
    BuildWriteMaps(settings, config.technologicalMode != 0);
    result.write = WriteInstrumentSettings(settings, changedFiles, config, library);
    return result;
}

} // namespace kr3950
