#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "cli/passwordprompt.h"
#include "history/historydocument.h"
#include "history/historyrowwriter.h"
#include "maintenance/passwordrules.h"

#include <QIODevice>

#include <optional>

namespace kr3950::cli {

namespace {

constexpr int kIncorrectPasswordText = 140;

constexpr const char *kHistoryHelp =
    "usage: kr3950ctl history days\n"
    "       kr3950ctl history show NAME [--filter N] [--gps] [--colour] [--attachments] [--units sv|r]\n"
    "       kr3950ctl history clear [--spectra] [--password-stdin]\n"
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
    "clear  deletes the history (with --spectra the saved spectra first); asks for the program\n"
    "       password on the terminal, or reads it from standard input with --password-stdin.\n";

constexpr int kHistoryNotRemovedText = 179;

// The dose-rate unit the history is shown in: --units when given. Without it the instrument's own
// unit setting counts once the settings can be read here; until then sievert.
// Without --units the instrument's own unit setting counts (sieverts when it cannot be read).
std::optional<bool> sievertUnitsFor(CtlContext &context, const std::optional<QString> &units) {
    if (!units) {
        ReadConnectedSettings(context);
        return context.config.sievertUnits;
    }
    if (*units == QLatin1String("sv"))
        return true;
    if (*units == QLatin1String("r"))
        return false;
    return std::nullopt;
}

int runDays(CtlContext &context, CHistoryDocument &document) {
    document.ScanDayFiles();
    for (const DayFileEntry &day : document.dayList()) {
        context.out << QString::asprintf("%04u-%02u-%02u\t", day.date.year, day.date.month, day.date.day)
                    << day.name.text() << '\n';
    }
    return kExitOk;
}

struct ShowOptions {
    int filter = kStartFilter;
    bool gps = false;
    bool colour = false;
    bool attachments = false;
};

int runShow(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    ShowOptions options;
    QString error;
    const std::optional<QString> filter = TakeOption(arguments, QStringLiteral("--filter"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    if (filter) {
        bool isNumber = false;
        options.filter = filter->toInt(&isNumber);
        if (!isNumber)
            return UsageError(context, QStringLiteral("--filter takes a whole number"));
    }
    options.gps = TakeSwitch(arguments, QStringLiteral("--gps"));
    options.colour = TakeSwitch(arguments, QStringLiteral("--colour"));
    options.attachments = TakeSwitch(arguments, QStringLiteral("--attachments"));
    if (arguments.size() != 1)
        return UsageError(context, QStringLiteral("history show takes one day file name"));
    const QString name = arguments.first();
    if (name.contains(QLatin1Char('/')))
        return UsageError(context, QStringLiteral("a day file name has no folder: ") + name);

    context.config.showGpsInfo = options.gps ? 1 : 0;
    const QString path = document.FindDayFilePath(name);
    if (!document.LoadDayFile(path)) {
        context.err << "kr3950ctl: cannot read " << path << '\n';
        return kExitError;
    }
    document.SetFilter(options.filter);
    HistoryRowOptions rows;
    rows.filter = options.filter;
    rows.sievertUnits = context.config.sievertUnits;
    rows.withCoordinates = options.gps;
    rows.colourName = options.colour;
    rows.attachmentPaths = options.attachments;
    const CHistoryRowWriter writer(rows);
    // The rows go out as the writer's bytes, behind whatever the stream holds.
    context.out.flush();
    QIODevice *device = context.out.device();
    writer.WriteDay(document.records(), [&](std::string_view block) {
        if (device == nullptr) {
            context.out << QString::fromUtf8(block.data(), static_cast<qsizetype>(block.size()));
            return true;
        }
        return device->write(block.data(), static_cast<qint64>(block.size())) ==
               static_cast<qint64>(block.size());
    });
    return kExitOk;
}

int runClear(CtlContext &context, CHistoryDocument &document, QStringList arguments) {
    const bool spectra = TakeSwitch(arguments, QStringLiteral("--spectra"));
    const bool passwordOnStdin = TakeSwitch(arguments, QStringLiteral("--password-stdin"));
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("history clear takes only --spectra and --password-stdin"));
    // Clearing is guarded by the program password, as in the program.
    const std::optional<QString> password =
        ReadPassword(passwordOnStdin ? PasswordSource::StandardIn : PasswordSource::Terminal, context.err);
    if (!password) {
        return UsageError(context,
                          QStringLiteral("history clear needs the program password: type it on a "
                                         "terminal or give it on standard input with --password-stdin"));
    }
    if (!PasswordRules::Matches(*password, context.config.passwordHash)) {
        context.err << Text(kIncorrectPasswordText) << '\n';
        return kExitError;
    }
    if (!document.ClearHistory(spectra)) {
        context.err << Text(kHistoryNotRemovedText) << '\n';
        return kExitError;
    }
    return kExitOk;
}

} // namespace

// kr3950ctl history days | show NAME [--filter N] [--gps] [--colour] [--attachments] | clear [--spectra]
// [--password-stdin] [--units sv|r]
int RunHistoryCommand(CtlContext &context, QStringList arguments) {
    if (arguments.contains(QLatin1String("--help"))) {
        context.out << kHistoryHelp;
        return kExitOk;
    }

    QString error;
    const std::optional<QString> units = TakeOption(arguments, QStringLiteral("--units"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    const std::optional<bool> sievert = sievertUnitsFor(context, units);
    if (!sievert)
        return UsageError(context, QStringLiteral("--units takes sv or r"));
    context.config.sievertUnits = *sievert;
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("history takes days, show or clear"));

    const QString action = arguments.takeFirst();
    if (action != QLatin1String("days") && action != QLatin1String("show") &&
        action != QLatin1String("clear"))
        return UsageError(context, QStringLiteral("unknown history command: ") + action);
    if (action == QLatin1String("days") && !arguments.isEmpty())
        return UsageError(context, QStringLiteral("history days takes no arguments"));

    // A missing or unreadable instrument is an error, not an empty history.
    CHistoryDocument document(context.config, context.library);
    if (!document.InstrumentReadable()) {
        context.err << "kr3950ctl: cannot read the instrument at " << context.config.instrumentRoot << '\n';
        return kExitError;
    }
    if (action == QLatin1String("days"))
        return runDays(context, document);
    if (action == QLatin1String("show"))
        return runShow(context, document, arguments);
    return runClear(context, document, arguments);
}

} // namespace kr3950::cli
