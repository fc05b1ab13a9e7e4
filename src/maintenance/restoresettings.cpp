/*
 * Runs the instrument's restore and then its settings files through the library, where a zero
 * return means a refusal. result.applied is set only after every needed file has been taken into
 * use.
 */
#include "maintenance/restoresettings.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"

namespace kr3950 {

RestoreResult RestoreInstrumentSettings(const AppConfig &config, const KR3950Library &library) {
    RestoreResult result;
    result.restored = library.RestoreInitialSettings(config.instrumentRoot) != 0;
    if (!result.restored)
        return result;
    for (int bit :
         {AppConfig::SettingsXmlBit, AppConfig::GammaXmlBit, AppConfig::NeutronXmlBit, AppConfig::GmXmlBit}) {
        // SETTINGS.XML is used for every model; each other file only when its bit is set. With
        // GammaXmlBit alone set, NEUTRON.XML and GM.XML are skipped.
        const bool used = bit == AppConfig::SettingsXmlBit || (config.detectorFlags & bit) != 0;
        if (used && library.ApplySettingsFile(config.instrumentRoot, bit) == 0)
            return result;
    }
    result.applied = true;
    return result;
}

} // namespace kr3950
