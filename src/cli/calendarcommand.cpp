/*
 * Implements kr3950ctl calendar. It checks for a single YYYY-MM-DD argument and prints the date
 * tree's year, month and day node texts, separated by tabs.
 */
#include "cli/ctlcommands.h"

#include "history/datetreelayout.h"

#include <QDate>
#include <QRegularExpression>

namespace kr3950::cli {

// kr3950ctl calendar YYYY-MM-DD: the year, month and day nodes the date tree shows for that date.
int RunCalendarCommand(CtlContext &context, QStringList arguments) {
    if (arguments.size() != 1)
        return UsageError(context, QStringLiteral("calendar takes one date YYYY-MM-DD"));
    static const QRegularExpression format(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = format.match(arguments.first());
    // The pattern checks only the digit counts. QDate rejects impossible dates such as 2023-02-30
    // or month 13, and those then take the error path below.
    const QDate date = match.hasMatch() ? QDate(match.captured(1).toInt(), match.captured(2).toInt(),
                                                match.captured(3).toInt())
                                        : QDate();
    if (!date.isValid()) {
        context.err << "kr3950ctl: not a date YYYY-MM-DD: " << arguments.first() << '\n';
        return kExitError;
    }
    context.out << YearNodeText(date.year()) << '\t' << MonthNodeText(date.month()) << '\t'
                << DayNodeText(date) << '\n';
    return kExitOk;
}

} // namespace kr3950::cli
