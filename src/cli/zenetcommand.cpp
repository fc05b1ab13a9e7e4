#include "cli/ctlcommands.h"

#include "app/stringtable.h"
#include "reporting/reportinglibraries.h"
#include "reporting/reportingsettings.h"

namespace kr3950::cli {

// kr3950ctl zenet test ADDRESS: the Test button of the network reporting page.
int RunZenetCommand(CtlContext &context, QStringList arguments) {
    if (arguments.size() != 2 || arguments[0] != QLatin1String("test"))
        return UsageError(context, QStringLiteral("zenet takes: test ADDRESS"));
    const int message = TestZenetAddress(ReportingLibraries::Instance(), context.config, arguments[1]);
    if (message == kServerConnected) {
        context.out << Text(message) << '\n';
        return kExitOk;
    }
    context.err << Text(message) << '\n';
    return kExitError;
}

} // namespace kr3950::cli
