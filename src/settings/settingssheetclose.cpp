#include "settings/settingssheetclose.h"

#include "settings/readinstrumentsettings.h"
#include "settings/writeinstrumentsettings.h"

#include "app/appconfig.h"

namespace kr3950 {

bool CloseInstrumentSettingsSheet(bool accepted, InstrumentSettings &settings, AppConfig &config,
                                  const KR3950Library &library) {
    if (!accepted) {
        ReadInstrumentSettings(settings, config, library);
        return true;
    }
    BuildWriteMaps(settings, config.technologicalMode != 0);
    return WriteInstrumentSettings(settings, settings.changedSettingsFiles, config, library);
}

} // namespace kr3950
