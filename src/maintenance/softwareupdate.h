#pragma once

#include "maintenance/programfilecheck.h"

#include <QString>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// Why a chosen file does not start a software update.
enum class UpdateRefusal { None, Missing, Size, Marker, List };

// The word kr3950ctl prints for a refusal: missing, size, marker, list (empty for None).
QString UpdateRefusalName(UpdateRefusal refusal);

// The paths of one software update.
struct SoftwareUpdatePlan {
    QString newProgram;
    QString packFolder;     // the folder of newProgram, without a trailing separator
    QString updateList;     // packFolder + "/UpdateList.txt"
    QString currentProgram; // the program being replaced
    QString updaterPath;    // the updater beside currentProgram
};

// The file of the running program in the program folder of `config`.
QString CurrentProgramPath(const AppConfig &config);

// The plan for a new program file, without checking anything.
SoftwareUpdatePlan MakeSoftwareUpdatePlan(const QString &newProgram, const QString &currentProgram,
                                          const QString &updaterName);

// The checks before the user is asked to replace the program: the program file check, then the
// update list beside the file.
UpdateRefusal CheckSoftwarePack(const SoftwareUpdatePlan &plan);

// The program may be replaced by the updater: its folder is one the user can write, and it is no
// installed package's (IsInstalledProgram: the package manager updates an installed program).
bool ProgramReplaceable(const SoftwareUpdatePlan &plan);

// The four numbers of a program file's embedded version, "A.B.C.D", or empty text when the file
// has none or cannot be read.
QString ProgramFileVersionNumbers(const QString &path);

// The end of a software update: opens a write period for the instrument and starts the updater
// detached with the program, the pack folder and the list as three separate arguments (no shell).
// The write period stays open when the updater started: the program is about to end. When the
// updater cannot start the write period is closed again. False on either failure.
bool StartSoftwareUpdate(const SoftwareUpdatePlan &plan, const AppConfig &config,
                         const KR3950Library &library);

} // namespace kr3950
