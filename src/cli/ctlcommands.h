/*
 * Declares one handler per kr3950ctl command and the kCommands table that pairs each command name
 * with its usage line, handler and help summary. Each handler gets the shared context and the
 * arguments left after the command name, and answers an exit code. The help walks kCommands in
 * array order, which is not the declaration order below (nuclides comes before update there). Only
 * the history entry sets ownHelp, so only history prints a help text of its own.
 */
#pragma once

#include "cli/ctlcontext.h"

namespace kr3950::cli {

// Every handler here matches CommandHandler, so it can be placed in a CtlCommand entry.
int RunConfigCommand(CtlContext &context, QStringList arguments);
int RunFormatCommand(CtlContext &context, QStringList arguments);
int RunHistoryCommand(CtlContext &context, QStringList arguments);
// The settings usage in kCommands includes the pages and page forms.
int RunSettingsCommand(CtlContext &context, QStringList arguments);
// settings pages | settings page ...: the instrument settings sheet's pages.
int RunSettingsPageCommand(CtlContext &context, const QString &action, QStringList arguments);
// Each handler reports wrong usage through UsageError, which answers kExitUsage.
int RunOnlineCommand(CtlContext &context, QStringList arguments);
int RunReportCommand(CtlContext &context, QStringList arguments);
int RunGpsCommand(CtlContext &context, QStringList arguments);
int RunSpectrumCommand(CtlContext &context, QStringList arguments);
int RunUpdateCommand(CtlContext &context, QStringList arguments);
int RunFirmwareCommand(CtlContext &context, QStringList arguments);
int RunRestoreCommand(CtlContext &context, QStringList arguments);
// The address is a positional argument after test, not an option.
int RunZenetCommand(CtlContext &context, QStringList arguments);
int RunNuclidesCommand(CtlContext &context, QStringList arguments);
int RunTextCommand(CtlContext &context, QStringList arguments);
int RunCalendarCommand(CtlContext &context, QStringList arguments);

// Every command of kr3950ctl, in the order the help lists them.
inline constexpr CtlCommand kCommands[] = {
    {"config", "config", RunConfigCommand,
     "Prints the configuration record of the program beside kr3950ctl, one name TAB value line per field."},
    {"format", "format dose|dose-number|count|neutron|lat|lon VALUE [--units sv|r]", RunFormatCommand,
     "Prints a value as the program shows it: a dose rate with or without its unit, a count rate, a neutron "
     "count rate, a latitude or a longitude."},
    {"history",
     "history days | show NAME [--filter N] [--gps] [--colour] [--attachments] | export NAME OUTDIR "
     "[--file FILE] [--filter N] [--gps] | track NAME OUT.gpx|OUT.geojson [--filter N] | print NAME "
     "--pdf FILE [--filter N] [--gps] | clear [--spectra] [--password-stdin] [--units sv|r]",
     RunHistoryCommand,
     "Lists the day files of the instrument's history, prints a day's table rows, exports a day as File > "
     "Save As does, writes its located events for maps, prints it to a PDF, or clears the history.",
     true},
    {"settings",
     "settings read | write [--no-clock] [--unchecked] NAME=VALUE... | pages | page CLASS [--write "
     "[--no-clock]] "
     "[ID=TEXT...]",
     RunSettingsCommand,
     "Reads the instrument's settings files, writes items (each value checked with the rules of the settings "
     "page that edits it, unless --unchecked), lists the pages of the settings sheet or runs one page "
     "without its window."},
    {"online", "online [--count N] [--interval MS] [--neutron] [--state] [--chart WxH]", RunOnlineCommand,
     "Polls the instrument as an on-line window does and prints its texts."},
    {"report", "report --seconds S", RunReportCommand,
     "Runs the reporting thread with the ini file's settings for S seconds and prints what it sends."},
    {"gps", "gps --port PATH [--baud B] [--seconds S]", RunGpsCommand,
     "Prints the position of the GPS receiver on a serial port once a second."},
    {"spectrum",
     "spectrum info FILE | to-spe FILE OUT [--title TEXT] | dump FILE | plot FILE [--size WxH] [--energy] "
     "[--log] "
     "[--do STEPS] | save FILE OUT [--title TEXT] | delete FILE",
     RunSpectrumCommand, "Prints, converts, plots, saves or deletes a spectrum file of the instrument."},
    {"nuclides",
     "nuclides list [--library NAME] [--file F] | validate [--file F] | add LIBRARY NAME TYPE HALFLIFE "
     "E:I... "
     "[--replace] | remove LIBRARY NAME",
     RunNuclidesCommand, "Lists, validates and edits the instrument's nuclides library."},
    {"update", "update check FILE", RunUpdateCommand,
     "Tells whether a file would be taken as a new program, and its version."},
    {"firmware", "firmware install FILE", RunFirmwareCommand,
     "Installs a firmware file as the Firmware Update button does, without its questions."},
    {"restore", "restore", RunRestoreCommand,
     "Restores the instrument's initial settings as the Restore Initial Settings button does, without its "
     "question."},
    {"zenet", "zenet test ADDRESS", RunZenetCommand,
     "Tests a reporting address as the ZENET page's Test does."},
    {"text", "text ID", RunTextCommand, "Prints numbered text ID of the interface language."},
    {"calendar", "calendar YYYY-MM-DD", RunCalendarCommand,
     "Prints the date tree's year, month and day nodes of a date."},
};

} // namespace kr3950::cli
