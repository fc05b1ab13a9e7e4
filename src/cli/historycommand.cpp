/*
 * Runs the history subcommands of kr3950ctl on the instrument's day files. RunHistoryCommand
 * answers --help, settles the dose-rate unit into the shared configuration record, checks the
 * action, opens a CHistoryDocument on the instrument and hands off to one run function. Each run
 * function takes its own options, refuses day names with a folder, and reads the day through
 * loadDay before building rows, tracks, exports or a PDF. The configuration record is shared
 * state: sievertUnits and showGpsInfo are written here and read by the document and the row
 * builders.
 */
#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "cli/passwordprompt.h"
#include "history/historydocument.h"
#include "history/historyexport.h"
#include "history/historyrowwriter.h"
#include "history/historytrackexport.h"
#include "maintenance/passwordrules.h"
#include "print/atomicprint.h"
#include "print/historypagepainter.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QPrinter>

#include <optional>

namespace kr3950::cli {

namespace {

// Numbered interface text printed when the password does not match.
constexpr int kIncorrectPasswordText = 140;

// Printed for history --help, since the history entry in kCommands sets ownHelp.
constexpr const char *kHistoryHelp =
    "usage: kr3950ctl [--root DIR] [--language N] [--techno] history days\n"
    "       kr3950ctl [--root DIR] [--language N] [--techno] history show NAME [--filter N] [--gps] "
    "[--colour] [--attachments] [--units sv|r]\n"
    "       kr3950ctl [--root DIR] [--language N] [--techno] history export NAME OUTDIR [--file FILE] "
    "[--filter N] [--gps] [--units sv|r]\n"
    "       kr3950ctl [--root DIR] [--language N] [--techno] history track NAME OUT.gpx|OUT.geojson "
    "[--filter N] [--units sv|r]\n"
    "       kr3950ctl [--root DIR] [--language N] [--techno] history print NAME --pdf FILE [--filter N] "
    "[--gps] [--units sv|r]\n"
    "       kr3950ctl [--root DIR] [--language N] [--techno] history clear [--spectra] [--password-stdin]\n"
    "\n"
    "days   lists the day files of the instrument: date, tab, file name.\n"
    "show   prints the table rows of one day file (NAME as listed, any letter case).\n"
    "       --filter N   the event classes shown, the sum of:\n"
    "                      1  count-rate rows of gamma alarm and background events\n"
    "                      2  alarms\n"
    "                      4  background measurements\n"
    "                      8  system events\n"
    "                    default: every class but the count-rate rows (14; -2 means the same).\n"
    "                    Events of unknown codes are always shown.\n"
    "       --gps          longitude and latitude columns\n"
    "       --colour       the text colour of each row\n"
    "       --attachments  the paths of the event's spectrum, sound and image\n"
    "export writes the rows of one day file as a text file into the folder OUTDIR, as the program's\n"
    "       Save As does: OUTDIR/FILE (\".txt\" added when FILE has no extension), else the instrument\n"
    "       title and the day's date as the name; the attachments are copied into the folder of the\n"
    "       file's name beside it. Prints copied|failed, tab, source, tab, copy for each attachment,\n"
    "       then the closing message. --filter and --gps as for show.\n"
    "track  writes the located records of one day file (both coordinates known) as GPX 1.1 waypoints\n"
    "       and the day's track of them in time order, or as GeoJSON points, in table order under\n"
    "       --filter; prints points, tab, their number.\n"
    "print  prints the rows of one day file into the PDF file FILE as the program's Print does (A4,\n"
    "       a header with the day's date, or today's when the file has no date, and page numbers);\n"
    "       prints pages, tab, their number. --filter and --gps as for show.\n"
    "clear  deletes the history (with --spectra the saved spectra first); asks for the program\n"
    "       password on the terminal, or reads it from standard input with --password-stdin.\n";

// Numbered interface text printed when ClearHistory fails.
constexpr int kHistoryNotRemovedText = 179;

// The dose-rate unit the history is shown in: --units when given. Without it the instrument's own
// unit setting counts once the settings can be read here; until then sievert.
// Without --units the instrument's own unit setting counts (sieverts when it cannot be read).
std::optional<bool> sievertUnitsFor(CtlContext &context, const std::optional<QString> &units) {
    // Without --units the connected settings are read into the record and their result is ignored,
    // so on failure sievertUnits keeps whatever the record already held.
    if (!units) {
        ReadConnectedSettings(context);
        return context.config.sievertUnits;
    }
    if (*units == QLatin1String("sv"))
        return true;
    if (*units == QLatin1String("r"))
        return false;
    // Any other unit text, such as "gy", gives nullopt and the caller reports a usage error.
    return std::nullopt;
}

int runDays(CtlContext &context, CHistoryDocument &document) {
    // The day files are scanned afresh before listing.
    document.ScanDayFiles();
    for (const DayFileEntry &day : document.dayList()) {
        // Each line is a four-digit year and two-digit month and day, a tab, then the file name.
        context.out << QString::asprintf("%04u-%02u-%02u\t", day.date.year, day.date.month, day.date.day)
                    << day.name.text() << '\n';
    }
    return kExitOk;
}

// --filter N of show and export; false (with the usage error printed) for a bad number.
bool takeFilter(CtlContext &context, QStringList &arguments, int &filter, int &exitCode) {
    QString error;
    // When --filter is absent the caller's default stays in filter untouched.
    const std::optional<QString> text = TakeOption(arguments, QStringLiteral("--filter"), error);
    if (!error.isEmpty()) {
        exitCode = UsageError(context, error);
        return false;
    }
    if (text) {
        bool isNumber = false;
        // Any integer is taken, negatives included; the help gives -2 as meaning the default.
        filter = text->toInt(&isNumber);
        if (!isNumber) {
            exitCode = UsageError(context, QStringLiteral("--filter takes a whole number"));
            return false;
        }
    }
    return true;
}

// Reads the named day into the document under the filter, with the coordinate columns or without;
// false, after saying why, when the day cannot be read.
bool loadDay(CtlContext &context, CHistoryDocument &document, const QString &name, int filter, bool gps) {
    // The column choice is written into the configuration record shared with the document before
    // the day is loaded.
    context.config.showGpsInfo = gps ? 1 : 0;
    const QString path = document.FindDayFilePath(name);
    // The error names the path FindDayFilePath answered, not the name given.
    if (!document.LoadDayFile(path)) {
        context.err << "kr3950ctl: cannot read " << path << '\n';
        return false;
    }
    // The filter is applied only after a successful load.
    document.SetFilter(filter);
    return true;
}

struct ShowOptions {
    // The default filter matches the one export, track and print start from.
    int filter = kStartFilter;
    bool gps = false;
    bool colour = false;
    bool attachments = false;
};

int runShow(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    ShowOptions options;
    int exitCode = kExitOk;
    if (!takeFilter(context, arguments, options.filter, exitCode))
        return exitCode;
    options.gps = TakeSwitch(arguments, QStringLiteral("--gps"));
    options.colour = TakeSwitch(arguments, QStringLiteral("--colour"));
    options.attachments = TakeSwitch(arguments, QStringLiteral("--attachments"));
    // After the options are taken exactly one argument, the day name, must remain.
    if (arguments.size() != 1)
        return UsageError(context, QStringLiteral("history show takes one day file name"));
    const QString name = arguments.first();
    // A slash would make the name a path, so only a bare day file name is accepted.
    if (name.contains(QLatin1Char('/')))
        return UsageError(context, QStringLiteral("a day file name has no folder: ") + name);

    if (!loadDay(context, document, name, options.filter, options.gps))
        return kExitError;
    HistoryRowOptions rows;
    rows.filter = options.filter;
    // sievertUnits was settled by RunHistoryCommand before this action ran.
    rows.sievertUnits = context.config.sievertUnits;
    rows.withCoordinates = options.gps;
    rows.colourName = options.colour;
    rows.attachmentPaths = options.attachments;
    const CHistoryRowWriter writer(rows);
    // The rows go out as the writer's bytes, behind whatever the stream holds.
    context.out.flush();
    // A stream with no device, such as one on a string, gets the bytes decoded as UTF-8; otherwise
    // the bytes go straight to the device.
    QIODevice *device = context.out.device();
    writer.WriteDay(document.records(), [&](std::string_view block) {
        if (device == nullptr) {
            context.out << QString::fromUtf8(block.data(), static_cast<qsizetype>(block.size()));
            return true;
        }
        // The callback answers true only when the whole block was written.
        return device->write(block.data(), static_cast<qint64>(block.size())) ==
               static_cast<qint64>(block.size());
    });
    return kExitOk;
}

// The listed day file of that name (any letter case); nullptr when it is not listed.
const DayFileEntry *listedDay(CHistoryDocument &document, const QString &name) {
    // Rescans on each call and compares without letter case, answering the first match as a
    // pointer into the document's day list.
    document.ScanDayFiles();
    for (const DayFileEntry &day : document.dayList()) {
        if (day.name.text().compare(name, Qt::CaseInsensitive) == 0)
            return &day;
    }
    return nullptr;
}

int runExport(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    int filter = kStartFilter;
    int exitCode = kExitOk;
    if (!takeFilter(context, arguments, filter, exitCode))
        return exitCode;
    QString error;
    const std::optional<QString> file = TakeOption(arguments, QStringLiteral("--file"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    const bool gps = TakeSwitch(arguments, QStringLiteral("--gps"));
    if (arguments.size() != 2)
        return UsageError(context, QStringLiteral("history export takes a day file name and a folder"));
    const QString name = arguments.at(0);
    const QString folder = arguments.at(1);
    if (name.contains(QLatin1Char('/')))
        return UsageError(context, QStringLiteral("a day file name has no folder: ") + name);
    // --file must be a bare, non-empty file name; the folder comes from OUTDIR.
    if (file && (file->isEmpty() || file->contains(QLatin1Char('/'))))
        return UsageError(context, QStringLiteral("--file takes a file name without folder"));
    // The output folder must already exist; it is not created.
    if (!QFileInfo(folder).isDir()) {
        context.err << "kr3950ctl: no such folder: " << folder << '\n';
        return kExitError;
    }

    // The settings are read first so the instrument title and root are known for naming and
    // exporting.
    ReadConnectedSettings(context);
    QString fileName;
    if (file) {
        // ".txt" is added only when there is no extension, so "day" becomes "day.txt" and
        // "day.csv" stays as it is.
        fileName = QFileInfo(*file).suffix().isEmpty() ? *file + QStringLiteral(".txt") : *file;
    } else {
        const DayFileEntry *day = listedDay(document, name);
        // Without --file the default name needs a listed day with a valid date.
        if (day == nullptr || !day->hasValidDate()) {
            context.err << "kr3950ctl: " << name
                        << " has no date to name the export after; give the file name with --file\n";
            return kExitError;
        }
        fileName =
            DefaultHistoryExportName(context.config.instrumentTitle, day->date) + QStringLiteral(".txt");
    }

    // The day is loaded only after the file name is settled, so a naming failure reads nothing.
    if (!loadDay(context, document, name, filter, gps))
        return kExitError;
    // The rows use the same filter, unit and coordinate choice as the loaded document.
    const std::vector<HistoryTableRow> rows =
        BuildHistoryTableRows(document.records(), filter, context.config.sievertUnits, gps);

    HistoryExportRequest request;
    request.targetPath = QDir(folder).absoluteFilePath(fileName);
    request.instrumentTitle = context.config.instrumentTitle;
    request.language = context.config.language;
    request.withCoordinates = gps;
    request.time = HistoryTimeStyle::Clock;
    request.instrumentRoot = context.config.instrumentRoot;
    request.library = &context.library;
    const HistoryExportResult result = ExportHistoryText(rows, document.records(), request);
    // One line per attachment copy comes before the closing message, whether or not the export was
    // saved.
    for (const HistoryAttachmentCopy &copy : result.copies) {
        context.out << (copy.copied ? "copied\t" : "failed\t") << copy.source << '\t' << copy.target << '\n';
    }
    // Only Saved gives exit 0 with the message on standard output; any other status sends it to
    // the error stream.
    if (result.status == HistoryExportStatus::Saved) {
        context.out << result.message() << '\n';
        return kExitOk;
    }
    context.err << result.message() << '\n';
    return kExitError;
}

int runTrack(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    int filter = kStartFilter;
    int exitCode = kExitOk;
    if (!takeFilter(context, arguments, filter, exitCode))
        return exitCode;
    if (arguments.size() != 2)
        return UsageError(context, QStringLiteral("history track takes a day file name and an output file"));
    const QString name = arguments.at(0);
    const QString target = arguments.at(1);
    if (name.contains(QLatin1Char('/')))
        return UsageError(context, QStringLiteral("a day file name has no folder: ") + name);
    // The format is chosen from the output path; anything but .gpx or .geojson is a usage error.
    const std::optional<TrackFormat> format = TrackFormatForPath(target);
    if (!format)
        return UsageError(context, QStringLiteral("history track writes a .gpx or a .geojson file"));

    const DayFileEntry *listed = listedDay(document, name);
    // The date is copied out of the listing before the load; a day not listed gets a
    // default-constructed date.
    const KR3950DateTime date = listed != nullptr ? listed->date : KR3950DateTime{};
    // Tracks never take the coordinate columns, so loadDay is told false.
    if (!loadDay(context, document, name, filter, false))
        return kExitError;
    const std::vector<TrackPoint> points =
        TrackPointsOfDay(document.records(), date, filter, context.config.sievertUnits);
    if (!WriteTrack(points, *format, target, context.library, context.config.instrumentRoot)) {
        context.err << "kr3950ctl: cannot write " << target << '\n';
        return kExitError;
    }
    // The count is of the points written, after the filter and the both-coordinates rule.
    context.out << "points\t" << points.size() << '\n';
    return kExitOk;
}

int runPrint(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    int filter = kStartFilter;
    int exitCode = kExitOk;
    if (!takeFilter(context, arguments, filter, exitCode))
        return exitCode;
    QString error;
    const std::optional<QString> pdf = TakeOption(arguments, QStringLiteral("--pdf"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    const bool gps = TakeSwitch(arguments, QStringLiteral("--gps"));
    // --pdf is required and must not be empty.
    if (!pdf || pdf->isEmpty())
        return UsageError(context, QStringLiteral("history print needs --pdf FILE"));
    if (arguments.size() != 1)
        return UsageError(context, QStringLiteral("history print takes one day file name"));
    const QString name = arguments.first();
    if (name.contains(QLatin1Char('/')))
        return UsageError(context, QStringLiteral("a day file name has no folder: ") + name);

    const DayFileEntry *listed = listedDay(document, name);
    std::optional<QDate> day;
    // The header date is set only for a listed day with a valid date; otherwise it stays unset for
    // the painter.
    if (listed != nullptr && listed->hasValidDate())
        day = QDate(listed->date.year, listed->date.month, listed->date.day);
    if (!loadDay(context, document, name, filter, gps))
        return kExitError;
    const std::vector<HistoryTableRow> rows =
        BuildHistoryTableRows(document.records(), filter, context.config.sievertUnits, gps);

    HistoryPrintSource source;
    source.day = day;
    source.withCoordinates = gps;
    source.rowCount = rows.size();
    // The lambda holds rows by reference; printing finishes before this function returns, so rows
    // outlives it.
    source.cells = [&rows, gps](std::size_t row) {
        return HistoryRowCells(rows[row], gps, HistoryTimeStyle::Clock);
    };
    QPrinter printer(QPrinter::HighResolution);
    SetUpHistoryPdf(printer, *pdf);
    // PrintAtomically answers the page count, or nullopt when the PDF could not be written.
    const std::optional<int> pages = PrintAtomically(CHistoryPagePainter(std::move(source)), printer);
    if (!pages) {
        context.err << "kr3950ctl: cannot write " << *pdf << '\n';
        return kExitError;
    }
    context.out << "pages\t" << *pages << '\n';
    return kExitOk;
}

int runClear(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    const bool spectra = TakeSwitch(arguments, QStringLiteral("--spectra"));
    const bool passwordOnStdin = TakeSwitch(arguments, QStringLiteral("--password-stdin"));
    // Any argument other than the two switches is refused before a password is asked for.
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("history clear takes only --spectra and --password-stdin"));
    // Clearing is guarded by the program password, as in the program.
    const std::optional<QString> password =
        ReadPassword(passwordOnStdin ? PasswordSource::StandardIn : PasswordSource::Terminal, context.err);
    // No password at all is a usage error (exit 2), while a wrong one is an error (exit 1).
    if (!password) {
        return UsageError(context,
                          QStringLiteral("history clear needs the program password: type it on a "
                                         "terminal or give it on standard input with --password-stdin"));
    }
    // The typed password is checked against the hash held in the configuration record.
    if (!PasswordRules::Matches(*password, context.config.passwordHash)) {
        context.err << Text(kIncorrectPasswordText) << '\n';
        return kExitError;
    }
    // With --spectra the saved spectra are cleared too.
    if (!document.ClearHistory(spectra)) {
        context.err << Text(kHistoryNotRemovedText) << '\n';
        return kExitError;
    }
    return kExitOk;
}

} // namespace

// kr3950ctl history days | show NAME [--filter N] [--gps] [--colour] [--attachments] | export NAME OUTDIR
// [--file FILE] [--filter N] [--gps] | track NAME OUT.gpx|OUT.geojson [--filter N] | print NAME --pdf FILE
// [--filter N] [--gps] | clear [--spectra] [--password-stdin] [--units sv|r]
int RunHistoryCommand(CtlContext &context, QStringList arguments) {
    // --help anywhere in the arguments wins before any option or action is checked.
    if (arguments.contains(QLatin1String("--help"))) {
        context.out << kHistoryHelp;
        return kExitOk;
    }

    QString error;
    // --units is taken before the action so it can stand anywhere on the line.
    const std::optional<QString> units = TakeOption(arguments, QStringLiteral("--units"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    const std::optional<bool> sievert = sievertUnitsFor(context, units);
    if (!sievert)
        return UsageError(context, QStringLiteral("--units takes sv or r"));
    // Stored in the shared record so every row builder and writer below reads the same unit.
    context.config.sievertUnits = *sievert;
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("history takes days, show, export, track, print or clear"));

    const QString action = arguments.takeFirst();
    // The action is checked before the instrument is opened, so a typo fails without touching the
    // instrument.
    if (action != QLatin1String("days") && action != QLatin1String("show") &&
        action != QLatin1String("export") && action != QLatin1String("track") &&
        action != QLatin1String("print") && action != QLatin1String("clear"))
        return UsageError(context, QStringLiteral("unknown history command: ") + action);
    if (action == QLatin1String("days") && !arguments.isEmpty())
        return UsageError(context, QStringLiteral("history days takes no arguments"));

    // A missing or unreadable instrument is an error, not an empty history.
    CHistoryDocument document(context.config, context.library);
    // The document is built only for known actions, and its instrument must be readable before any
    // of them runs.
    if (!document.InstrumentReadable()) {
        context.err << "kr3950ctl: cannot read the instrument at " << context.config.instrumentRoot << '\n';
        return kExitError;
    }
    if (action == QLatin1String("days"))
        return runDays(context, document);
    if (action == QLatin1String("show"))
        return runShow(context, document, arguments);
    if (action == QLatin1String("export"))
        return runExport(context, document, arguments);
    if (action == QLatin1String("track"))
        return runTrack(context, document, arguments);
    if (action == QLatin1String("print"))
        return runPrint(context, document, arguments);
    // The action list was checked above, so anything left here is clear.
    return runClear(context, document, arguments);
}

} // namespace kr3950::cli
