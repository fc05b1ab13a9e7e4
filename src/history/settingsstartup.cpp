#include "history/settingsstartup.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "settings/readinstrumentsettings.h"

namespace kr3950 {

QString SettingsFileNameOfBit(int fileBit) {
    switch (fileBit) {
    case AppConfig::GammaXmlBit:
        return QStringLiteral("GAMMA.XML");
    case AppConfig::NeutronXmlBit:
        return QStringLiteral("NEUTRON.XML");
    case AppConfig::GmXmlBit:
        return QStringLiteral("GM.XML");
    default:
        return QStringLiteral("SETTINGS.XML");
    }
}

SettingsReadResult ReadSettingsFiles(InstrumentSettings &settings, AppConfig &config,
                                     const KR3950Library &library) {
    const int failedBit = ReadInstrumentSettings(settings, config, library);
    if (failedBit == 0)
        return {true, {}};
    return {false, SettingsFileNameOfBit(failedBit)};
}

SettingsReadResult OpenInstrumentSettings(InstrumentSettings &settings, AppConfig &config,
                                          const KR3950Library &library) {
    const int failedBit = ReadInstrumentSettings(settings, config, library);
    if (failedBit == 0)
        return {true, {}};
    if (failedBit != AppConfig::SettingsXmlBit)
        return {false, SettingsFileNameOfBit(failedBit)};
    if (library.RestoreInitialSettings(config.instrumentRoot) == 0)
        return {false, SettingsFileNameOfBit(AppConfig::SettingsXmlBit)};
    for (int bit :
         {AppConfig::SettingsXmlBit, AppConfig::GammaXmlBit, AppConfig::NeutronXmlBit, AppConfig::GmXmlBit}) {
        const bool used = bit == AppConfig::SettingsXmlBit || (config.detectorFlags & bit) != 0;
        if (used && library.ApplySettingsFile(config.instrumentRoot, bit) == 0)
            break;
    }
    return ReadSettingsFiles(settings, config, library);
}

} // namespace kr3950
