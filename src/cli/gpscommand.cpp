/*
 * Binds the GPS library to a serial port and prints the receiver's position once a second for a
 * set number of seconds. Options are checked first, then the library is bound through the
 * ReportingLibraries singleton, and every path after binding unbinds it before returning.
 */
#include "cli/ctlcommands.h"

#include "reporting/reportinglibraries.h"

#include <chrono>
#include <thread>

namespace kr3950::cli {

namespace {

constexpr int kDefaultBaudRate = 9600;
constexpr int kDefaultSeconds = 10;

// Absent text takes the fallback; given text must parse and be at least 1, so "0" and "abc" both
// fail.
bool positiveNumber(const std::optional<QString> &text, int fallback, int &value) {
    bool isNumber = true;
    value = text ? text->toInt(&isNumber) : fallback;
    return isNumber && value > 0;
}

} // namespace

// kr3950ctl gps --port PATH [--baud B] [--seconds S]: the receiver's position once a second.
int RunGpsCommand(CtlContext &context, QStringList arguments) {
    // The three TakeOption calls share one error string, so only the last missing value is
    // reported.
    QString error;
    const std::optional<QString> port = TakeOption(arguments, QStringLiteral("--port"), error);
    const std::optional<QString> baudText = TakeOption(arguments, QStringLiteral("--baud"), error);
    const std::optional<QString> secondsText = TakeOption(arguments, QStringLiteral("--seconds"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    // Anything left after the options, such as a positional argument, is refused.
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("unexpected argument: ") + arguments.first());
    int baudRate = 0;
    int seconds = 0;
    if (!port || port->isEmpty())
        return UsageError(context, QStringLiteral("gps takes --port PATH"));
    if (!positiveNumber(baudText, kDefaultBaudRate, baudRate) ||
        !positiveNumber(secondsText, kDefaultSeconds, seconds))
        return UsageError(context, QStringLiteral("--baud and --seconds take whole numbers of at least 1"));

    ReportingLibraries &libraries = ReportingLibraries::Instance();
    bool portOpened = false;
    // A failed bind and a missing position function both count as a library that cannot be loaded.
    if (!libraries.BindGpsLibrary(*port, baudRate, &portOpened) || libraries.GetGPSLongLatt == nullptr) {
        libraries.UnbindReportingLibraries();
        context.err << "kr3950ctl: cannot load " << GPS_LIBRARY_NAME << '\n';
        return kExitError;
    }
    // The library loaded but the port did not open; this is told apart from a load failure.
    if (!portOpened) {
        libraries.UnbindReportingLibraries();
        context.err << "kr3950ctl: cannot open " << *port << " at " << baudRate << " baud\n";
        return kExitError;
    }
    // The loop sleeps before each query, so the first line comes after one second and S lines are
    // printed in all.
    for (int i = 0; i < seconds; ++i) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        double longitude = 0;
        double latitude = 0;
        // A nonzero answer means a fix: longitude then latitude, seven decimals each,
        // tab-separated.
        if (libraries.GetGPSLongLatt(&longitude, &latitude) != 0)
            context.out << QString::asprintf("%.7f\t%.7f", longitude, latitude) << '\n';
        else
            context.out << "no fix\n";
        // Flushing each line makes positions appear as they come when the output is piped.
        context.out.flush();
    }
    libraries.UnbindReportingLibraries();
    return kExitOk;
}

} // namespace kr3950::cli
