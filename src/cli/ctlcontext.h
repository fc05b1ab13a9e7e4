#pragma once

#include "cli/ctloptions.h"

#include <QStringList>
#include <QTextStream>

namespace kr3950 {
class AppConfig;
class KR3950Library;
} // namespace kr3950

namespace kr3950::cli {

// Exit codes of kr3950ctl.
inline constexpr int kExitOk = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUsage = 2;

// What a command gets: the built configuration record, the instrument binding, its own arguments
// and the two output streams.
struct CtlContext {
    AppConfig &config;
    const KR3950Library &library;
    const GlobalOptions &global;
    QTextStream &out;
    QTextStream &err;
};

using CommandHandler = int (*)(CtlContext &context, QStringList arguments);

struct CtlCommand {
    const char *name;
    const char *usage; // alternatives separated by " | "
    CommandHandler run;
    const char *summary; // what the command does, for its --help
    // The command prints a help of its own for --help (more than its usage and summary).
    bool ownHelp = false;
};

// Prints "kr3950ctl: <message>" to the error stream and answers kExitUsage.
int UsageError(CtlContext &context, const QString &message);

} // namespace kr3950::cli

namespace kr3950::cli {

// Reads the connected instrument's settings files into the configuration record (identity,
// units, title), as the program does at start. Answers false when they cannot be read; the values
// read before the failure stay.
bool ReadConnectedSettings(CtlContext &context);

} // namespace kr3950::cli
