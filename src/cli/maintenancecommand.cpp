#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "maintenance/firmwareupdate.h"
#include "maintenance/restoresettings.h"
#include "maintenance/softwareupdate.h"

namespace kr3950::cli {

namespace {

constexpr int kMaintenanceFailed = 180;

int maintenanceFailed(CtlContext &context) {
    context.err << Text(kMaintenanceFailed) << '\n';
    return kExitError;
}

} // namespace

// kr3950ctl update check FILE: whether FILE would be taken as a new program, and its version.
int RunUpdateCommand(CtlContext &context, QStringList arguments) {
    if (arguments.size() != 2 || arguments[0] != QLatin1String("check"))
        return UsageError(context, QStringLiteral("update takes: check FILE"));
    const SoftwareUpdatePlan plan =
        MakeSoftwareUpdatePlan(arguments[1], CurrentProgramPath(context.config), context.config.updaterName);
    const UpdateRefusal refusal = CheckSoftwarePack(plan);
    if (refusal == UpdateRefusal::None)
        context.out << "accepted\n";
    else
        context.out << "refused\t" << UpdateRefusalName(refusal) << '\n';
    context.out << "version\t" << ProgramFileVersionNumbers(plan.newProgram) << '\n';
    return refusal == UpdateRefusal::None ? kExitOk : kExitError;
}

// kr3950ctl firmware install FILE: the Firmware Update button without its questions.
int RunFirmwareCommand(CtlContext &context, QStringList arguments) {
    if (arguments.size() != 2 || arguments[0] != QLatin1String("install"))
        return UsageError(context, QStringLiteral("firmware takes: install FILE"));
    const FirmwareInstallResult result = InstallFirmwareFile(arguments[1], context.config, context.library);
    if (!result.ok)
        return maintenanceFailed(context);
    context.out << "target\t" << result.target << '\n';
    context.out << "code\t" << (result.partCode ? QString::number(*result.partCode) : QStringLiteral("none"))
                << '\n';
    return kExitOk;
}

// kr3950ctl restore: the instrument's initial settings, taken into use.
int RunRestoreCommand(CtlContext &context, QStringList arguments) {
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("restore takes no arguments"));
    // detectorFlags comes from the instrument's settings, as in the program.
    ReadConnectedSettings(context);
    const RestoreResult result = RestoreInstrumentSettings(context.config, context.library);
    return result.restored && result.applied ? kExitOk : maintenanceFailed(context);
}

} // namespace kr3950::cli
