#pragma once

#include "cli/ctlcontext.h"

namespace kr3950::cli {

int RunConfigCommand(CtlContext &context, QStringList arguments);
int RunFormatCommand(CtlContext &context, QStringList arguments);
int RunHistoryCommand(CtlContext &context, QStringList arguments);
int RunSettingsCommand(CtlContext &context, QStringList arguments);
// settings pages | settings page ...: the instrument settings sheet's pages.
int RunSettingsPageCommand(CtlContext &context, const QString &action, QStringList arguments);
int RunOnlineCommand(CtlContext &context, QStringList arguments);
int RunReportCommand(CtlContext &context, QStringList arguments);
int RunGpsCommand(CtlContext &context, QStringList arguments);
int RunSpectrumCommand(CtlContext &context, QStringList arguments);
int RunUpdateCommand(CtlContext &context, QStringList arguments);
int RunFirmwareCommand(CtlContext &context, QStringList arguments);
int RunRestoreCommand(CtlContext &context, QStringList arguments);
int RunZenetCommand(CtlContext &context, QStringList arguments);
int RunNuclidesCommand(CtlContext &context, QStringList arguments);
int RunTextCommand(CtlContext &context, QStringList arguments);
int RunCalendarCommand(CtlContext &context, QStringList arguments);

// Every command of kr3950ctl, in the order the help lists them.
inline constexpr CtlCommand kCommands[] = {
    {"config", "config", RunConfigCommand},
    {"format", "format dose|dose-number|count|neutron|lat|lon VALUE [--units sv|r]", RunFormatCommand},
    {"history",
     "history days | show NAME [--filter N] [--gps] [--colour] [--attachments] | export NAME OUTDIR "
     "[--file FILE] [--filter N] [--gps] | track NAME OUT.gpx|OUT.geojson [--filter N] | print NAME "
     "--pdf FILE [--filter N] [--gps] | clear [--spectra] [--password-stdin] [--units sv|r]",
     RunHistoryCommand},
    {"settings",
     "settings read | write [--no-clock] NAME=VALUE... | pages | page CLASS [--write [--no-clock]] "
     "[ID=TEXT...]",
     RunSettingsCommand},
    {"online", "online [--count N] [--interval MS] [--neutron] [--state] [--chart WxH]", RunOnlineCommand},
    {"report", "report --seconds S", RunReportCommand},
    {"gps", "gps --port PATH [--baud B] [--seconds S]", RunGpsCommand},
    {"spectrum",
     "spectrum info FILE | to-spe FILE OUT [--title TEXT] | dump FILE | plot FILE [--size WxH] [--energy] "
     "[--log] "
     "[--do STEPS] | save FILE OUT [--title TEXT] | delete FILE",
     RunSpectrumCommand},
    {"nuclides",
     "nuclides list [--library NAME] [--file F] | validate [--file F] | add LIBRARY NAME TYPE HALFLIFE "
     "E:I... "
     "[--replace] | remove LIBRARY NAME",
     RunNuclidesCommand},
    {"update", "update check FILE", RunUpdateCommand},
    {"firmware", "firmware install FILE", RunFirmwareCommand},
    {"restore", "restore", RunRestoreCommand},
    {"zenet", "zenet test ADDRESS", RunZenetCommand},
    {"text", "text ID", RunTextCommand},
    {"calendar", "calendar YYYY-MM-DD", RunCalendarCommand},
};

} // namespace kr3950::cli
