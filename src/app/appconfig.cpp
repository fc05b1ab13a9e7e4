/*
 * Builds the program's configuration record: where the ini file lives, the instrument root, the
 * fixed file and folder names, and the paths joined from them. After these, it fills the rest from
 * ReadProgramSettings and asks the library for the firmware version. CreateGlobal and Global share
 * one process-wide record, made on first use and handed out afterwards. FieldList renders the
 * record's fields as name and text pairs.
 */
#include "app/appconfig.h"

#include "app/programdata.h"
#include "app/programpath.h"
#include "app/programsettings.h"
#include "instrument/kr3950library.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

#include <unistd.h>

namespace kr3950 {

namespace {

// The function-local static starts empty on first call and keeps the record until the program
// ends, so CreateGlobal and Global both see the same object.
std::unique_ptr<AppConfig> &globalRecord() {
    static std::unique_ptr<AppConfig> record;
    return record;
}

QString iniFileName(const QFileInfo &program) {
    const QString name = program.fileName();
    // Only the last extension is dropped: "kr3950.bin" gives "kr3950.ini" and "kr3950" gives
    // "kr3950.ini". A name whose only dot is its first character (dot == 0), such as ".hidden",
    // keeps its whole name and gives ".hidden.ini".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > 0 ? name.left(dot) : name) + QStringLiteral(".ini");
}

QString flag(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString IniPathForProgram(const QString &programPath) {
    const QFileInfo program(programPath);
    const QString folder = program.absolutePath();
    // The ini file sits beside the program only when the program is not an installed one and this
    // process may write to its folder. Otherwise it goes in a kr3950 subfolder of the user's
    // generic config location.
    if (!IsInstalledProgram(programPath) && access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return folder + QLatin1Char('/') + iniFileName(program);
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return configFolder + QStringLiteral("/kr3950/") + iniFileName(program);
}

AppConfig::AppConfig(const QString &programPath, const KR3950Library &library) {
    Construct(programPath, library);
}

// Sets every field afresh, so a default-made record can be filled later. The root must be known
// before the paths are joined to it, and the names and paths must be in place before
// ReadProgramSettings sees the record.
void AppConfig::Construct(const QString &programPath, const KR3950Library &library) {
    iniPath = IniPathForProgram(programPath);
    programFolder = QFileInfo(programPath).absolutePath() + QLatin1Char('/');

    instrumentRoot = library.GetInstrumentRoot();

    russianResourceName = QStringLiteral("res_russ.qm");
    germanResourceName = QStringLiteral("res_de.qm");
    frenchResourceName = QStringLiteral("res_fr.qm");
    japaneseResourceName = QStringLiteral("res_ja.qm");
    libraryEditorName = QStringLiteral("LibraryEditor");
    updaterName = QStringLiteral("kr3950-update");
    historyFolder = QStringLiteral("HISTORY/");
    spectrumFolder = QStringLiteral("SPECTRUM/");
    eventsFolder = QStringLiteral("HISTORY/EVENTS/");
    settingsXmlName = QStringLiteral("SETTINGS.XML");
    gammaXmlName = QStringLiteral("GAMMA.XML");
    neutronXmlName = QStringLiteral("NEUTRON.XML");
    gmXmlName = QStringLiteral("GM.XML");
    firmwareFolder = QStringLiteral("FIRMWARE/");

    // The paths are joined by plain concatenation, so the root is taken to end with a separator;
    // without one, "LIB.XML" would be glued onto the last folder's name.
    libXmlPath = instrumentRoot + QStringLiteral("LIB.XML");
    settingsXmlPath = instrumentRoot + settingsXmlName;
    gammaXmlPath = instrumentRoot + gammaXmlName;
    neutronXmlPath = instrumentRoot + neutronXmlName;
    gmXmlPath = instrumentRoot + gmXmlName;

    // Reading comes first so that, when no ini file exists yet, the file written holds what the
    // read left in the record. An existing file is not rewritten here.
    ReadProgramSettings(*this);
    if (!QFileInfo::exists(iniPath))
        WriteProgramSettings(*this, library);

    firmwareVersion = library.GetFirmwareVersion(instrumentRoot);
}

AppConfig &AppConfig::CreateGlobal(const QString &programPath, const KR3950Library &library) {
    std::unique_ptr<AppConfig> &record = globalRecord();
    // Only the first call builds the record. Later calls ignore their arguments and return the
    // existing one, even when Global made it first.
    if (!record)
        record = std::make_unique<AppConfig>(programPath, library);
    return *record;
}

AppConfig &AppConfig::Global() {
    std::unique_ptr<AppConfig> &record = globalRecord();
    // With nothing created before, Global falls back to the running program's path and the
    // library's shared instance.
    if (!record)
        record = std::make_unique<AppConfig>(RunningProgramPath(), KR3950Library::Instance());
    return *record;
}

std::vector<std::pair<QString, QString>> AppConfig::FieldList() const {
    // Booleans become "1" or "0" through flag and numbers become their decimal text. Strings go
    // out as stored, including passwordHash and zenetPassword.
    return {
        {QStringLiteral("searchModeEnabled"), flag(searchModeEnabled)},
        {QStringLiteral("programFolder"), programFolder},
        {QStringLiteral("russianResourceName"), russianResourceName},
        {QStringLiteral("germanResourceName"), germanResourceName},
        {QStringLiteral("frenchResourceName"), frenchResourceName},
        {QStringLiteral("japaneseResourceName"), japaneseResourceName},
        {QStringLiteral("libraryEditorName"), libraryEditorName},
        {QStringLiteral("iniPath"), iniPath},
        {QStringLiteral("updaterName"), updaterName},
        {QStringLiteral("instrumentRoot"), instrumentRoot},
        {QStringLiteral("historyFolder"), historyFolder},
        {QStringLiteral("spectrumFolder"), spectrumFolder},
        {QStringLiteral("eventsFolder"), eventsFolder},
        {QStringLiteral("settingsXmlName"), settingsXmlName},
        {QStringLiteral("gammaXmlName"), gammaXmlName},
        {QStringLiteral("neutronXmlName"), neutronXmlName},
        {QStringLiteral("gmXmlName"), gmXmlName},
        {QStringLiteral("settingsXmlPath"), settingsXmlPath},
        {QStringLiteral("gammaXmlPath"), gammaXmlPath},
        {QStringLiteral("neutronXmlPath"), neutronXmlPath},
        {QStringLiteral("gmXmlPath"), gmXmlPath},
        {QStringLiteral("libXmlPath"), libXmlPath},
        {QStringLiteral("firmwareFolder"), firmwareFolder},
        {QStringLiteral("language"), QString::number(language)},
        {QStringLiteral("passwordHash"), passwordHash},
        {QStringLiteral("showGpsInfo"), QString::number(showGpsInfo)},
        {QStringLiteral("technologicalMode"), QString::number(technologicalMode)},
        {QStringLiteral("syncInstrumentClock"), flag(syncInstrumentClock)},
        {QStringLiteral("batteryCharge"), QString::number(batteryCharge)},
        {QStringLiteral("instrumentTemperature"), QString::number(instrumentTemperature)},
        {QStringLiteral("sievertUnits"), flag(sievertUnits)},
        {QStringLiteral("detectorFlags"), QString::number(detectorFlags)},
        {QStringLiteral("instrumentTitle"), instrumentTitle},
        {QStringLiteral("instrumentModel"), instrumentModel},
        {QStringLiteral("instrumentId"), instrumentId},
        {QStringLiteral("useZenet"), QString::number(useZenet)},
        {QStringLiteral("zenetSendOnAlarm"), QString::number(zenetSendOnAlarm)},
        {QStringLiteral("zenetSendOnTimer"), QString::number(zenetSendOnTimer)},
        {QStringLiteral("zenetAddress"), zenetAddress},
        {QStringLiteral("zenetPassword"), zenetPassword},
        {QStringLiteral("zenetInterval"), QString::number(zenetInterval)},
        {QStringLiteral("firmwareVersion"), firmwareVersion},
        {QStringLiteral("gpsExternal"), QString::number(gpsExternal)},
        {QStringLiteral("gpsPort"), gpsPort},
        {QStringLiteral("gpsBaudRate"), QString::number(gpsBaudRate)},
    };
}

} // namespace kr3950
