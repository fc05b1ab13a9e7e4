#include "settings/readinstrumentsettings.h"

#include "settings/settingsfilereaders.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "instrument/kr3950library.h"

namespace kr3950 {

namespace {

constexpr int kGammaNeutronFlags = kSettingsXmlBit | kGammaXmlBit | kNeutronXmlBit;
constexpr int kBaseFlags = kSettingsXmlBit | kGammaXmlBit;
constexpr int kEnableText = 188; // "Enable"

struct OnlineStatus {
    int batteryCharge = 0;
    int temperature = 0;
};

// Battery and temperature each come from a read of their own, as the instrument delivers them.
OnlineStatus readOnlineStatus(const AppConfig &config, const KR3950Library &library) {
    OnlineStatus status;
    KR3950OnlineRecord record{};
    if (library.ReadOnlineData(config.instrumentRoot, record) != 0)
        status.batteryCharge = record.battery;
    record = KR3950OnlineRecord{};
    if (library.ReadOnlineData(config.instrumentRoot, record) != 0)
        status.temperature = record.temperature;
    return status;
}

} // namespace

int DetectModelFlags(const QString &modelText) {
    const QString model = modelText.toLower();
    int flags = kBaseFlags;
    if (model.contains(QLatin1String("kr3950gn")))
        flags = kGammaNeutronFlags;
    if (model.contains(QLatin1String("kr3950m")))
        flags += kGmXmlBit;
    return flags;
}

bool SearchModeEnabled(const InstrumentSettings &settings) {
    return Text(kEnableText)
        .contains(settings.item(kSettingsXmlBit, u"InstrumentParameters/SearchMode").value);
}

int ReadInstrumentSettings(InstrumentSettings &settings, AppConfig &config, const KR3950Library &library) {
    if (!ReadSettingsXml(settings, config))
        return kSettingsXmlBit;
    if ((config.detectorFlags & kGammaXmlBit) != 0 && !ReadGammaXml(settings, config))
        return kGammaXmlBit;
    if ((config.detectorFlags & kNeutronXmlBit) != 0 && !ReadNeutronXml(settings, config))
        return kNeutronXmlBit;
    if ((config.detectorFlags & kGmXmlBit) != 0 && !ReadGmXml(settings, config))
        return kGmXmlBit;
    const OnlineStatus status = readOnlineStatus(config, library);
    config.batteryCharge = status.batteryCharge;
    config.instrumentTemperature = status.temperature;
    config.syncInstrumentClock = true;
    config.searchModeEnabled = SearchModeEnabled(settings);
    return 0;
}

} // namespace kr3950
