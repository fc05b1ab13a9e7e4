/*
 * Prints a number the way the program formats dose rates, count rates, neutron rates and
 * coordinates. The number is normalised and parsed once up front, then the kind chooses which
 * CDecimalFormat routine formats it for standard output.
 */
#include "cli/ctlcommands.h"

#include "app/decimalformat.h"

namespace kr3950::cli {

namespace {

// The text goes through NormalizeDecimal before StringToDouble; the answer is only the converted
// flag.
bool parseNumber(const QString &text, double &value) {
    bool converted = false;
    value = CDecimalFormat::StringToDouble(CDecimalFormat::NormalizeDecimal(text), &converted);
    return converted;
}

} // namespace

// kr3950ctl format KIND VALUE [--units sv|r]
int RunFormatCommand(CtlContext &context, QStringList arguments) {
    QString error;
    // The units are taken first so --units can stand before or after KIND and VALUE; without it
    // sievert is assumed.
    const QString units =
        TakeOption(arguments, QStringLiteral("--units"), error).value_or(QStringLiteral("sv"));
    if (!error.isEmpty())
        return UsageError(context, error);
    if (units != QLatin1String("sv") && units != QLatin1String("r"))
        return UsageError(context, QStringLiteral("--units takes sv or r"));
    // Exactly KIND and VALUE must be left once --units is removed.
    if (arguments.size() != 2)
        return UsageError(context, QStringLiteral("format takes KIND and VALUE"));
    const QString kind = arguments.at(0);
    double value = 0;
    // Every kind needs VALUE to parse as a number, count included.
    if (!parseNumber(arguments.at(1), value))
        return UsageError(context, QStringLiteral("not a number: ") + arguments.at(1));
    const bool sievert = units == QLatin1String("sv");

    if (kind == QLatin1String("dose")) {
        context.out << CDecimalFormat::FormatDoseRate(value, sievert) << '\n';
    } else if (kind == QLatin1String("dose-number")) {
        QString unit;
        // The unit comes back through the out parameter and is printed after a tab.
        const QString number = CDecimalFormat::FormatDoseRateNumber(sievert, value, unit);
        context.out << number << '\t' << unit << '\n';
    } else if (kind == QLatin1String("count")) {
        bool isInteger = false;
        // Count also needs a whole number, so "12.5" passes the number check above but fails here.
        const int count = arguments.at(1).trimmed().toInt(&isInteger);
        if (!isInteger)
            return UsageError(context, QStringLiteral("count takes a whole number"));
        context.out << CDecimalFormat::FormatCountRate(count) << '\n';
    } else if (kind == QLatin1String("neutron")) {
        context.out << CDecimalFormat::FormatNeutronRate(value) << '\n';
    } else if (kind == QLatin1String("lat")) {
        context.out << CDecimalFormat::FormatLatitude(value) << '\n';
    } else if (kind == QLatin1String("lon")) {
        context.out << CDecimalFormat::FormatLongitude(value) << '\n';
    } else {
        return UsageError(context, QStringLiteral("unknown kind: ") + kind);
    }
    return kExitOk;
}

} // namespace kr3950::cli
