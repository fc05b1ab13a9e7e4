/*
 * Reads and writes the program's ini settings through one table that maps each section and key to
 * an int or QString field of AppConfig. ReadProgramSettings fills the record from the file, using
 * the table's defaults for missing keys. WriteProgramSettings loads the file, rewrites every key
 * in table order and saves it, all inside an instrument write period.
 */
#include "app/programsettings.h"

#include "app/appconfig.h"
#include "app/md5capi.h"
#include "app/privateprofile.h"
#include "instrument/kr3950library.h"

#include <QDir>
#include <QFileInfo>

#include <variant>

namespace kr3950 {

namespace {

// One key of the ini file. The table order is the order of reading and writing.
struct ProgramSetting {
    const char *section;
    const char *key;
    // A pointer to member lets one loop serve both kinds. An int field goes through ReadInt and
    // QString::number, and a QString field goes through ReadString.
    std::variant<int AppConfig::*, QString AppConfig::*> field;
    int defaultNumber; // integers only; the default texts are empty but for "pwd"
};

const ProgramSetting kProgramSettings[] = {
    {"general", "language", &AppConfig::language, 0},
    {"general", "pwd", &AppConfig::passwordHash, 0},
    {"general", "Show GPS Info", &AppConfig::showGpsInfo, 0},
    {"general", "Technological mode", &AppConfig::technologicalMode, 0},
    {"ZENET", "Use ZENET", &AppConfig::useZenet, 0},
    {"ZENET", "ZENET Send On Alarm", &AppConfig::zenetSendOnAlarm, 0},
    {"ZENET", "ZENET Send On Timer", &AppConfig::zenetSendOnTimer, 0},
    {"ZENET", "IntervalTimer", &AppConfig::zenetInterval, 60},
    {"ZENET", "ZENET Address", &AppConfig::zenetAddress, 0},
    {"ZENET", "ZENET Password", &AppConfig::zenetPassword, 0},
    {"GPS", "Port", &AppConfig::gpsPort, 0},
    {"GPS", "Baud Rate", &AppConfig::gpsBaudRate, 9600},
    {"GPS", "External", &AppConfig::gpsExternal, 0},
};

} // namespace

void ReadProgramSettings(AppConfig &config) {
    const PrivateProfile profile = PrivateProfile::Load(config.iniPath);
    for (const ProgramSetting &setting : kProgramSettings) {
        const QString section = QLatin1String(setting.section);
        const QString key = QLatin1String(setting.key);
        if (const auto *number = std::get_if<int AppConfig::*>(&setting.field)) {
            config.*(*number) = profile.ReadInt(section, key, setting.defaultNumber);
            continue;
        }
        QString defaultText;
        // Only the password hash has a text default: the digest of kDefaultPassword, taken in the
        // current interface language. A missing "pwd" key therefore reads as the built-in
        // password's digest.
        if (std::get<QString AppConfig::*>(setting.field) == &AppConfig::passwordHash)
            defaultText = Cmd5Capi().HashText(QLatin1String(kDefaultPassword));
        // A missing file gives every default, because Load then answers an empty profile.
        config.*std::get<QString AppConfig::*>(setting.field) = profile.ReadString(section, key, defaultText);
    }
}

bool WriteProgramSettings(const AppConfig &config, const KR3950Library &library) {
    // The period object lives until this function returns, so the file is loaded, edited and saved
    // within it.
    const WriteAccessPeriod period(library, config.instrumentRoot);
    if (!period.granted())
        return false;
    // Loading the current file first keeps its other sections, keys and comments; only the table's
    // keys are rewritten.
    PrivateProfile profile = PrivateProfile::Load(config.iniPath);
    for (const ProgramSetting &setting : kProgramSettings) {
        QString value;
        if (const auto *number = std::get_if<int AppConfig::*>(&setting.field))
            value = QString::number(config.*(*number));
        else
            value = config.*std::get<QString AppConfig::*>(setting.field);
        profile.WriteString(QLatin1String(setting.section), QLatin1String(setting.key), value);
    }
    // Creates the ini file's folder when it is missing; a failure here shows up as Save answering
    // false.
    QDir().mkpath(QFileInfo(config.iniPath).absolutePath());
    return profile.Save(config.iniPath);
}

} // namespace kr3950
