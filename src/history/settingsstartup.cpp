/*
 * Reads the instrument's settings through ReadInstrumentSettings, which answers 0 on success or
 * else the bit of the file that failed, and turns that bit into a result naming the file to
 * report. OpenInstrumentSettings adds one recovery, only for the SETTINGS.XML bit:
 * RestoreInstrumentSettings runs and the files are read a second time through ReadSettingsFiles,
 * so a second failure is reported as it is, with no further restore.
 */
#include "history/settingsstartup.h"

#include "app/appconfig.h"
#include "instrument/kr3950library.h"
#include "maintenance/restoresettings.h"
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
    // Only SETTINGS.XML gets a restore: a failing NEUTRON.XML bit, for example, returns at once
    // with the name NEUTRON.XML.
    if (failedBit != AppConfig::SettingsXmlBit)
        return {false, SettingsFileNameOfBit(failedBit)};
    // A refused ApplySettingsFile is no failure here: the files are read again either way.
    if (!RestoreInstrumentSettings(config, library).restored)
        return {false, SettingsFileNameOfBit(AppConfig::SettingsXmlBit)};
    return ReadSettingsFiles(settings, config, library);
}

} // namespace kr3950
