#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace kr3950 {

class KR3950Library;

// The program-wide record of the program's and the instrument's paths, the program settings kept
// in the ini file, and the identity and state of the connected instrument that the reading of its
// settings files fills in. Fields are public and read directly; the field order is the record's
// declared order.
class AppConfig {
public:
    // Settings file bits; also the bits of detectorFlags.
    enum SettingsFileBit { SettingsXmlBit = 1, GammaXmlBit = 2, NeutronXmlBit = 4, GmXmlBit = 8 };

    // An empty record: no paths, defaults for the settings. Construct() fills it.
    AppConfig() = default;
    // Builds the record for a program at `programPath` with the given instrument library.
    AppConfig(const QString &programPath, const KR3950Library &library);

    // The construction steps: paths, instrument root and file paths, the ini settings (the ini
    // file is created when missing, inside a write period), the firmware version.
    void Construct(const QString &programPath, const KR3950Library &library);

    // The one record of the running program. CreateGlobal builds it once (later calls return the
    // existing record); Global() builds it for the running program when nobody did.
    static AppConfig &CreateGlobal(const QString &programPath, const KR3950Library &library);
    static AppConfig &Global();

    // Every field as (name, value text) in declared order; booleans as 0 or 1.
    std::vector<std::pair<QString, QString>> FieldList() const;

    bool searchModeEnabled = false;
    QString programFolder;
    QString russianResourceName;
    QString germanResourceName;
    QString frenchResourceName;
    QString japaneseResourceName;
    QString libraryEditorName;
    QString iniPath;
    QString updaterName;
    QString instrumentRoot;
    QString historyFolder;
    QString spectrumFolder;
    QString eventsFolder;
    QString settingsXmlName;
    QString gammaXmlName;
    QString neutronXmlName;
    QString gmXmlName;
    QString settingsXmlPath;
    QString gammaXmlPath;
    QString neutronXmlPath;
    QString gmXmlPath;
    QString libXmlPath;
    QString firmwareFolder;
    int language = 0;
    QString passwordHash;
    int showGpsInfo = 0;
    int technologicalMode = 0;
    bool syncInstrumentClock = false;
    int batteryCharge = 0;
    int instrumentTemperature = 0;
    bool sievertUnits = true;
    int detectorFlags = SettingsXmlBit | GammaXmlBit;
    QString instrumentTitle;
    QString instrumentModel;
    QString instrumentId;
    int useZenet = 0;
    int zenetSendOnAlarm = 0;
    int zenetSendOnTimer = 0;
    QString zenetAddress;
    QString zenetPassword;
    int zenetInterval = 60;
    QString firmwareVersion;
    int gpsExternal = 0;
    QString gpsPort;
    int gpsBaudRate = 9600;
};

// The ini file of a program: its path with the extension replaced by ".ini" when the program's
// folder is writable, else the same file name in the user's configuration folder
// ($XDG_CONFIG_HOME/kr3950/, by default ~/.config/kr3950/). An installed program (IsInstalledProgram)
// always keeps it in the user's configuration folder.
QString IniPathForProgram(const QString &programPath);

} // namespace kr3950
