/*
 * Builds and checks the paths of one software update and starts the updater.
 * MakeSoftwareUpdatePlan only fixes the paths. CheckSoftwarePack and ProgramReplaceable decide
 * whether the pack is taken. StartSoftwareUpdate opens the instrument's write period and launches
 * the updater detached, closing the period again if the launch fails.
 */
#include "maintenance/softwareupdate.h"

#include "app/appconfig.h"
#include "app/programdata.h"
#include "app/programpath.h"
#include "instrument/kr3950library.h"
#include "maintenance/fileversion.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

namespace kr3950 {

namespace {

const QLatin1String kUpdateListName("UpdateList.txt");

} // namespace

// None falls through to the empty text, the same result as a value outside the enum.
QString UpdateRefusalName(UpdateRefusal refusal) {
    switch (refusal) {
    case UpdateRefusal::Missing:
        return QStringLiteral("missing");
    case UpdateRefusal::Size:
        return QStringLiteral("size");
    case UpdateRefusal::Marker:
        return QStringLiteral("marker");
    case UpdateRefusal::List:
        return QStringLiteral("list");
    case UpdateRefusal::None:
        break;
    }
    return QString();
}

QString CurrentProgramPath(const AppConfig &config) {
    // Only the running program's file name is used; its folder comes from config.programFolder, so
    // the path can differ from where the program actually runs.
    return QDir(config.programFolder).filePath(QFileInfo(RunningProgramPath()).fileName());
}

SoftwareUpdatePlan MakeSoftwareUpdatePlan(const QString &newProgram, const QString &currentProgram,
                                          const QString &updaterName) {
    SoftwareUpdatePlan plan;
    // Paths are made absolute here, so the pack folder and update list follow from the chosen file
    // even when it was given relative to the working directory.
    plan.newProgram = QFileInfo(newProgram).absoluteFilePath();
    plan.packFolder = QFileInfo(plan.newProgram).absolutePath();
    plan.updateList = QDir(plan.packFolder).filePath(kUpdateListName);
    plan.currentProgram = QFileInfo(currentProgram).absoluteFilePath();
    // The updater is looked for in the current program's folder under the configured name.
    plan.updaterPath = QDir(QFileInfo(plan.currentProgram).absolutePath()).filePath(updaterName);
    return plan;
}

UpdateRefusal CheckSoftwarePack(const SoftwareUpdatePlan &plan) {
    switch (CheckProgramFile(plan.newProgram)) {
    case ProgramFileVerdict::Missing:
        return UpdateRefusal::Missing;
    case ProgramFileVerdict::TooLarge:
        return UpdateRefusal::Size;
    case ProgramFileVerdict::NoMarker:
        return UpdateRefusal::Marker;
    case ProgramFileVerdict::Accepted:
        break;
    }
    // The update list is checked only once the program file has been accepted, so a file that
    // lacks the marker reports Marker even when the list is missing too.
    return QFileInfo(plan.updateList).isFile() ? UpdateRefusal::None : UpdateRefusal::List;
}

bool ProgramReplaceable(const SoftwareUpdatePlan &plan) {
    // An installed program is never replaced here, whatever the folder's permissions are.
    if (IsInstalledProgram(plan.currentProgram))
        return false;
    const QString folder = QFileInfo(plan.currentProgram).absolutePath();
    // access needs both write and search permission on the folder; encodeName turns the path into
    // the local 8-bit form that the system call takes.
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

QString ProgramFileVersionNumbers(const QString &path) {
    // FormatFileVersion takes a path where no file exists for the running program.
    if (!QFileInfo(path).isFile())
        return QString();
    // An empty label is passed, so the text holds only the version numbers, with the surrounding
    // white space trimmed away.
    const std::optional<QString> text = FormatFileVersion(path, QString());
    return text ? text->trimmed() : QString();
}

bool StartSoftwareUpdate(const SoftwareUpdatePlan &plan, const AppConfig &config,
                         const KR3950Library &library) {
    // A refused write period ends the update before any process is started.
    if (library.OpenWriteAccess(config.instrumentRoot) == 0)
        return false;
    QProcess updater;
    updater.setProgram(plan.updaterPath);
    updater.setArguments({plan.currentProgram, plan.packFolder, plan.updateList});
    // The executable check comes first, so startDetached is never tried on a path that cannot run.
    if (QFileInfo(plan.updaterPath).isExecutable() && updater.startDetached())
        return true;
    // The write period opened above is closed when the updater is missing or fails to start.
    library.CloseWriteAccess(config.instrumentRoot);
    return false;
}

} // namespace kr3950
