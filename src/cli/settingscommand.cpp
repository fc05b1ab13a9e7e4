/*
 * Implements the settings command: read prints the instrument's settings as tab-separated lines,
 * write changes named items, and pages or page go to RunSettingsPageCommand. write checks in order
 * that every NAME=VALUE names a known item written in the current mode, that the current settings
 * read, that each item's file exists on this model, and unless --unchecked that each value passes
 * the range check. Only after all checks are the values set and their files marked, so any refusal
 * returns before WriteInstrumentSettings is called.
 */
#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "settings/readinstrumentsettings.h"
#include "settings/settingsvaluecheck.h"
#include "settings/writeinstrumentsettings.h"

#include <utility>
#include <vector>

namespace kr3950::cli {

namespace {

// Indices into the string table for Text; the not-read text takes the failing file's name through
// arg.
constexpr int kSettingsNotReadMessage = 148;
constexpr int kParameterOutOfRangeMessage = 149;
constexpr int kSettingsNotWrittenMessage = 157;

// One field per line: backslash, tab, CR and LF are written as \\, \t, \r and \n.
QString escaped(const QString &text) {
    // Reserved at the input size; escaping only makes the result longer.
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        default:
            result += c;
        }
    }
    return result;
}

void printReadResult(CtlContext &context, int result, const InstrumentSettings &settings) {
    const AppConfig &config = context.config;
    QTextStream &out = context.out;
    out << "result\t" << result << '\n';
    // Instrument-wide values come from the configuration record after the read, not from the
    // settings items.
    out << "detectorFlags\t" << config.detectorFlags << '\n';
    out << "instrumentModel\t" << escaped(config.instrumentModel) << '\n';
    out << "instrumentId\t" << escaped(config.instrumentId) << '\n';
    out << "instrumentTitle\t" << escaped(config.instrumentTitle) << '\n';
    out << "sievertUnits\t" << int(config.sievertUnits) << '\n';
    out << "searchModeEnabled\t" << int(config.searchModeEnabled) << '\n';
    out << "syncInstrumentClock\t" << int(config.syncInstrumentClock) << '\n';
    out << "batteryCharge\t" << config.batteryCharge << '\n';
    out << "instrumentTemperature\t" << config.instrumentTemperature << '\n';
    // One line per settings item: its name, path key and value, the last two escaped.
    for (int index = 0; index < kSettingsItemCount; ++index) {
        const SettingsItem &item = settings.item(index);
        out << "item\t" << SettingsItemName(index) << '\t' << escaped(item.pathKey) << '\t'
            << escaped(item.value) << '\n';
    }
}

int runRead(CtlContext &context, const QStringList &arguments) {
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("settings read takes no arguments"));
    InstrumentSettings settings;
    const int result = ReadInstrumentSettings(settings, context.config, context.library);
    // Printed also on failure, so the output shows how far the read got.
    printReadResult(context, result, settings);
    if (result != 0)
        context.err << Text(kSettingsNotReadMessage).arg(SettingsFileName(result)) << '\n';
    return result == 0 ? kExitOk : kExitError;
}

int runWrite(CtlContext &context, QStringList arguments) {
    const bool noClock = TakeSwitch(arguments, QStringLiteral("--no-clock"));
    const bool unchecked = TakeSwitch(arguments, QStringLiteral("--unchecked"));
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("settings write takes NAME=VALUE arguments"));
    SettingsValues assignments;
    for (const QString &argument : std::as_const(arguments)) {
        // The split is at the first '=', so in SETTINGS.XML:InstrumentInformation/Owner=A=B the
        // value is A=B.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const std::optional<int> index =
            equals < 0 ? std::nullopt : FindSettingsItemByName(QStringView(argument).left(equals));
        if (!index) {
            // With no '=' left(-1) yields the whole argument, so the message shows it in full.
            return UsageError(context, QStringLiteral("unknown settings item: ") + argument.left(equals) +
                                           QStringLiteral(" (items are written FILE.XML:Path=value, e.g. "
                                                          "SETTINGS.XML:InstrumentInformation/Owner=Name; "
                                                          "settings read lists every item)"));
        }
        // Items not written in the current mode, technological or not, are refused before any file
        // is read.
        if (!IsItemWritten(SettingsItemTable()[*index], context.config.technologicalMode != 0))
            return UsageError(context, QStringLiteral("not written in this mode: ") + argument.left(equals));
        assignments.emplace_back(*index, argument.mid(equals + 1));
    }

    InstrumentSettings settings;
    // The whole current settings are read first, so items not named keep the values read.
    const int failedFile = ReadInstrumentSettings(settings, context.config, context.library);
    if (failedFile != 0) {
        context.err << Text(kSettingsNotReadMessage).arg(SettingsFileName(failedFile)) << '\n';
        return kExitError;
    }
    // A detector file that this model does not have would be skipped silently by the write.
    const int modelFiles = kSettingsXmlBit | context.config.detectorFlags;
    for (const auto &[index, value] : assignments) {
        const int fileBit = SettingsItemTable()[index].fileBit;
        // SETTINGS.XML always counts; detector files count only when the model's detectorFlags
        // carry their bit.
        if ((fileBit & modelFiles) == 0) {
            return UsageError(context, context.config.instrumentModel + QStringLiteral(" has no ") +
                                           SettingsFileName(fileBit) + QStringLiteral(": ") +
                                           SettingsItemName(index));
        }
    }
    // A value goes in as the settings page that edits the item would store it, unless asked not to.
    if (!unchecked) {
        // The answer is the index of a refused item, which names it in the message.
        if (const std::optional<int> refused =
                FindRefusedSettingsValue(settings, context.config, assignments)) {
            context.err << Text(kParameterOutOfRangeMessage) << " (" << SettingsItemName(*refused) << ")\n";
            return kExitError;
        }
    }
    for (const auto &[index, value] : assignments) {
        settings.item(index).value = value;
        // The changed files gather as bits; only those files are passed to the write.
        settings.changedSettingsFiles |= SettingsItemTable()[index].fileBit;
    }
    // --no-clock turns off clock setting for this run only.
    if (noClock)
        context.config.syncInstrumentClock = false;
    // The write maps are built from the changed settings, in the current mode, before the write.
    BuildWriteMaps(settings, context.config.technologicalMode != 0);
    if (!WriteInstrumentSettings(settings, settings.changedSettingsFiles, context.config, context.library)) {
        context.err << Text(kSettingsNotWrittenMessage) << '\n';
        return kExitError;
    }
    return kExitOk;
}

} // namespace

// kr3950ctl settings read | settings write [--no-clock] [--unchecked] NAME=VALUE... | settings pages |
// settings page ...
int RunSettingsCommand(CtlContext &context, QStringList arguments) {
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("settings takes read, write, pages or page"));
    const QString action = arguments.takeFirst();
    if (action == QLatin1String("read"))
        return runRead(context, arguments);
    if (action == QLatin1String("write"))
        return runWrite(context, arguments);
    // Both actions go on together, the action passed along to tell them apart.
    if (action == QLatin1String("pages") || action == QLatin1String("page"))
        return RunSettingsPageCommand(context, action, arguments);
    return UsageError(context, QStringLiteral("unknown settings action: ") + action);
}

} // namespace kr3950::cli
