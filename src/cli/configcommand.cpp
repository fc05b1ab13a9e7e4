#include "cli/ctlcommands.h"

#include "app/appconfig.h"

namespace kr3950::cli {

// kr3950ctl config: the configuration record, one "name<TAB>value" line per field.
int RunConfigCommand(CtlContext &context, QStringList arguments) {
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("config takes no arguments"));
    for (const auto &[name, value] : context.config.FieldList())
        context.out << name << '\t' << value << '\n';
    return kExitOk;
}

} // namespace kr3950::cli
