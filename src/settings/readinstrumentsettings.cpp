/*
 * Reads the main settings file first, then each detector file whose bit is set in
 * config.detectorFlags, and stops at the first failure, answering that file's bit. Read digests
 * are cleared before reading, and one digest is taken per file opened. Only a complete read goes
 * on to query the online data and to set battery charge, temperature, clock sync and search mode
 * in config.
 */
#include "settings/readinstrumentsettings.h"

#include "settings/settingsfilechanges.h"
#include "settings/settingsfilereaders.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "instrument/kr3950library.h"

namespace kr3950 {

namespace {

constexpr int kGammaNeutronFlags = kSettingsXmlBit | kGammaXmlBit | kNeutronXmlBit;
constexpr int kBaseFlags = kSettingsXmlBit | kGammaXmlBit;
constexpr int kEnableText = 188;      // "Enable"
constexpr int kSievertUnitText = 190; // "Sv/h"

struct OnlineStatus {
    int batteryCharge = 0;
    int temperature = 0;
};

// Battery and temperature each come from a read of their own, as the instrument delivers them.
OnlineStatus readOnlineStatus(const AppConfig &config, const KR3950Library &library) {
    OnlineStatus status;
    KR3950OnlineRecord record{};
    // A zero answer leaves the field at 0. The record is reset before the second read so that no
    // value carries over from the first.
    if (library.ReadOnlineData(config.instrumentRoot, record) != 0)
        status.batteryCharge = record.battery;
    record = KR3950OnlineRecord{};
    if (library.ReadOnlineData(config.instrumentRoot, record) != 0)
        status.temperature = record.temperature;
    return status;
}

// The digest is taken before the file is parsed: should the file change in between, the digest
// no longer matches the file and the next write sees a change, never the reverse.
bool readFile(int fileBit, InstrumentSettings &settings, AppConfig &config) {
    settings.SetReadDigest(fileBit, SettingsFileDigest(SettingsFilePath(config, fileBit)));
    switch (fileBit) {
    case kSettingsXmlBit:
        return ReadSettingsXml(settings, config);
    case kGammaXmlBit:
        return ReadGammaXml(settings, config);
    case kNeutronXmlBit:
        return ReadNeutronXml(settings, config);
    default:
        // Any other bit, which from readFiles can only be kGmXmlBit, reads with ReadGmXml.
        return ReadGmXml(settings, config);
    }
}

int readFiles(InstrumentSettings &settings, AppConfig &config) {
    if (!readFile(kSettingsXmlBit, settings, config))
        return kSettingsXmlBit;
    for (int fileBit : {kGammaXmlBit, kNeutronXmlBit, kGmXmlBit}) {
        // detectorFlags is tested only after SETTINGS.XML was read, the step that sets it.
        if ((config.detectorFlags & fileBit) != 0 && !readFile(fileBit, settings, config))
            return fileBit;
    }
    return 0;
}

} // namespace

int DetectModelFlags(const QString &modelText) {
    const QString model = modelText.toLower();
    int flags = kBaseFlags;
    if (model.contains(QLatin1String("kr3950gn")))
        flags = kGammaNeutronFlags;
    // Example: "KR3950GN" gives 7 and "KR3950M" gives 3 + 8 = 11.
    if (model.contains(QLatin1String("kr3950m")))
        flags += kGmXmlBit;
    return flags;
}

bool SearchModeEnabled(const InstrumentSettings &settings) {
    // The localized text must contain the stored value, not the other way round, so an empty value
    // or a prefix of it counts as enabled.
    return Text(kEnableText)
        .contains(settings.item(kSettingsXmlBit, u"InstrumentParameters/SearchMode").value);
}

bool SievertUnits(const InstrumentSettings &settings) {
    return settings.item(kSettingsXmlBit, u"InstrumentParameters/Units/DER")
        .value.contains(Text(kSievertUnitText));
}

int ReadInstrumentSettings(InstrumentSettings &settings, AppConfig &config, const KR3950Library &library) {
    settings.ClearReadDigests();
    const int failedFile = readFiles(settings, config);
    // Runs before the failure check, so the values read before a failing file are kept as well.
    settings.KeepReadValues();
    if (failedFile != 0)
        return failedFile;
    const OnlineStatus status = readOnlineStatus(config, library);
    config.batteryCharge = status.batteryCharge;
    config.instrumentTemperature = status.temperature;
    config.syncInstrumentClock = true;
    config.searchModeEnabled = SearchModeEnabled(settings);
    return 0;
}

} // namespace kr3950
