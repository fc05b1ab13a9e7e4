/*
 * Reads the general settings file through one reader in three passes: the identity, then the owner
 * and dose-rate unit, then the remaining parameters. After a pass, the config fields that come
 * from it are set before the next pass runs. So the detector flags and the title are set even when
 * a later pass fails. The sievert flag is set only once the unit has been read. A pass that fails
 * ends the read with false.
 */
#include "settings/readinstrumentsettings.h"
#include "settings/settingsfilereaders.h"

#include "app/appconfig.h"
#include "app/stringtable.h"

namespace kr3950 {

namespace {

constexpr int kSievertUnitText = 190; // "Sv/h"

const QString kInstrumentId = QStringLiteral("InstrumentInformation/InstrumentID");
const QString kInstrumentModel = QStringLiteral("InstrumentInformation/InstrumentModel");
const QString kDoseRateUnit = QStringLiteral("InstrumentParameters/Units/DER");

// Each relative name gets its section prefix; the list order is the order handed to
// ReadSettingsItems.
QStringList parametersAfterUnits() {
    QStringList paths;
    for (const char *path : {"Alarm/Sound",
                             "Alarm/Vibro",
                             "Alarm/Visual",
                             "Display/Contrast",
                             "Display/Brightness",
                             "Backlight/Battery",
                             "Backlight/ExtPower",
                             "DERThresholds/DER1",
                             "DERThresholds/DER2",
                             "HistLoop",
                             "BatteryType",
                             "LabelTimeout",
                             "Volume",
                             "IdStartTimeout",
                             "IdSkipTimeout",
                             "InterfaceLanguage",
                             "HistTimer",
                             "MenuTimeout",
                             "SearchMode",
                             "EffectsVolume"})
        paths << QStringLiteral("InstrumentParameters/") + QLatin1String(path);
    for (const char *leaf : {"Sensitivity", "Library", "AbsorberThickness", "AbsorberMaterial",
                             "MatrixThickness", "MatrixMaterial"})
        paths << QStringLiteral("IdentificationParameters/") + QLatin1String(leaf);
    return paths;
}

// The identity is set as soon as it is read, so it stays even when a later item fails.
void setInstrumentIdentity(const InstrumentSettings &settings, AppConfig &config) {
    // The model text both chooses the detector flags and starts the title: model "X" with id "12"
    // gives "X N12".
    const QString &model = settings.item(kSettingsXmlBit, kInstrumentModel).value;
    const QString &id = settings.item(kSettingsXmlBit, kInstrumentId).value;
    config.detectorFlags = DetectModelFlags(model);
    config.instrumentTitle = model + QStringLiteral(" N") + id;
    config.instrumentModel = model;
    config.instrumentId = id;
}

} // namespace

bool ReadSettingsXml(InstrumentSettings &settings, AppConfig &config) {
    CXmlFileReader reader(config.settingsXmlPath);
    if (!reader.ok())
        return false;
    // The identity is read first, so that the model is known before the rest is read.
    if (!ReadSettingsItems(reader, settings, kSettingsXmlBit, {kInstrumentId, kInstrumentModel}))
        return false;
    setInstrumentIdentity(settings, config);
    if (!ReadSettingsItems(reader, settings, kSettingsXmlBit,
                           {QStringLiteral("InstrumentInformation/Owner"), kDoseRateUnit}))
        return false;
    // A substring test against the unit text of the interface language: any unit text containing
    // it sets sievert units, and any other sets false.
    config.sievertUnits =
        settings.item(kSettingsXmlBit, kDoseRateUnit).value.contains(Text(kSievertUnitText));
    // The last pass's answer is the answer of the whole read.
    return ReadSettingsItems(reader, settings, kSettingsXmlBit, parametersAfterUnits());
}

} // namespace kr3950
