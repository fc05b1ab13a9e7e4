#include "cli/ctlcommands.h"

#include "app/stringtable.h"

namespace kr3950::cli {

// kr3950ctl text ID: the numbered text in the chosen language, its control characters as they are.
int RunTextCommand(CtlContext &context, QStringList arguments) {
    if (arguments.size() != 1)
        return UsageError(context, QStringLiteral("text takes one ID"));
    bool isNumber = false;
    const int id = arguments.first().toInt(&isNumber);
    if (!isNumber)
        return UsageError(context, QStringLiteral("not a text number: ") + arguments.first());
    if (EnglishText(id) == nullptr) {
        context.err << "kr3950ctl: no text " << id << '\n';
        return kExitError;
    }
    context.out << Text(id) << '\n';
    return kExitOk;
}

} // namespace kr3950::cli
