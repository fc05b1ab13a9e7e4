// kr3950ctl settings pages | settings page CLASS [--write [--no-clock]] [ID=TEXT...]: the pages of
// the instrument settings sheet, run without their windows.

#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "settings/checkparammodel.h"
#include "settings/comboparammodel.h"
#include "settings/devicesetmodel.h"
#include "settings/fieldparammodel.h"
#include "settings/instrumentsettings.h"
#include "settings/readinstrumentsettings.h"
#include "settings/settingssheetclose.h"
#include "settings/spinparammodel.h"

#include <array>
#include <utility>
#include <vector>

namespace kr3950::cli {

namespace {

constexpr int kSettingsNotReadMessage = 148;
constexpr int kParameterOutOfRangeMessage = 149;
constexpr int kSettingsNotWrittenMessage = 157;

// One field per line: backslash, tab, CR and LF are written as \\, \t, \r and \n.
QString escapedField(const QString &text) {
    // Backslashes are doubled first. Done after the others, the backslash of each new "\t", "\r"
    // or "\n" would be doubled too, so a tab would come out as "\\t".
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    result.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    result.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    result.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return result;
}

// Hidden wins over disabled: an invisible control reads "hidden" whatever its enabled state.
QString controlState(const ParamControlModel &control) {
    if (!control.visible())
        return QStringLiteral("hidden");
    return control.enabled() ? QStringLiteral("shown") : QStringLiteral("disabled");
}

bool readSettings(CtlContext &context, InstrumentSettings &settings) {
    // ReadInstrumentSettings answers 0 when the read succeeded. Any other value is a number that
    // SettingsFileName turns into the name of the failed file, which goes into the message.
    const int failedFile = ReadInstrumentSettings(settings, context.config, context.library);
    if (failedFile == 0)
        return true;
    context.err << Text(kSettingsNotReadMessage).arg(SettingsFileName(failedFile)) << '\n';
    return false;
}

// The entry of a list as the user sees it, or "#N" for entry N; -1 when there is none.
int listEntry(const ComboParamModel &list, const QString &text) {
    // Text without a leading '#' is matched against the entries as they are shown.
    if (!text.startsWith(QLatin1Char('#')))
        return list.FindExact(text);
    bool ok = false;
    // "#2" on a list of three entries gives 2, while "#3", "#-1" and "#x" give -1, which applyEdit
    // turns into a refused edit.
    const int index = text.mid(1).toInt(&ok);
    return ok && index >= 0 && index < list.entries().size() ? index : -1;
}

// One edit of the user, as the control's widget would make it; false for an edit the control
// does not take.
bool applyEdit(ParamControlModel &control, const QString &text) {
    switch (control.kind()) {
    case ParamControlModel::Kind::IntField:
    case ParamControlModel::Kind::DoubleField:
    case ParamControlModel::Kind::TextField:
        // Field text is typed in as given, so every text counts as taken here. Whether it is in
        // range only comes out when the sheet applies its values.
        static_cast<FieldParamModel &>(control).Type(text);
        return true;
    case ParamControlModel::Kind::List: {
        auto &list = static_cast<ComboParamModel &>(control);
        const int index = listEntry(list, text);
        if (index < 0)
            return false;
        list.Select(index);
        return true;
    }
    case ParamControlModel::Kind::CheckBox: {
        auto &box = static_cast<CheckParamModel &>(control);
        if (text != QLatin1String("1") && text != QLatin1String("0"))
            return false;
        // The box is clicked only when it is not already in the wanted state, so "1" on a checked
        // box changes nothing.
        if (box.checked() != (text == QLatin1String("1")))
            box.Click();
        return true;
    }
    case ParamControlModel::Kind::Spin:
        if (text != QLatin1String("up") && text != QLatin1String("down"))
            return false;
        // Each edit moves the spinner one step: "up" is +1 and "down" is -1.
        static_cast<SpinParamModel &>(control).Step(text == QLatin1String("up") ? 1 : -1);
        return true;
    // Static text and progress bars take no edits.
    case ParamControlModel::Kind::StaticText:
    case ParamControlModel::Kind::Progress:
        return false;
    }
    return false;
}

int runPages(CtlContext &context, const QStringList &arguments) {
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("settings pages takes no arguments"));
    InstrumentSettings settings;
    if (!readSettings(context, settings))
        return kExitError;
    DeviceSetModel sheet({settings, context.config});
    // Prints one line per page of the sheet: class name, caption and file bit, separated by tabs.
    for (int index = 0; index < sheet.pageCount(); ++index) {
        const SettingsPageInfo &page = sheet.pageInfo(index);
        context.out << page.className << '\t' << SettingsPageCaption(page) << '\t' << page.fileBit << '\n';
    }
    return kExitOk;
}

// What a store changed, for the lines after it.
struct Snapshot {
    // Values of all settings items by index, compared item by item after the store.
    std::array<QString, kSettingsItemCount> values;
    bool syncInstrumentClock = false;
    bool sievertUnits = false;

    // Copies are taken at construction, so later changes to the settings or the config do not
    // alter them.
    Snapshot(const InstrumentSettings &settings, const AppConfig &config)
        : syncInstrumentClock(config.syncInstrumentClock), sievertUnits(config.sievertUnits) {
        for (int index = 0; index < kSettingsItemCount; ++index)
            values[std::size_t(index)] = settings.item(index).value;
    }
};

void printStored(CtlContext &context, const InstrumentSettings &settings, const Snapshot &before) {
    const AppConfig &config = context.config;
    // The "stored" line comes first, then one "item" line per changed value and one "config" line
    // per changed flag, with each flag printed as 0 or 1.
    context.out << "stored\t" << settings.changedSettingsFiles << '\n';
    for (int index = 0; index < kSettingsItemCount; ++index) {
        const QString &value = settings.item(index).value;
        if (value != before.values[std::size_t(index)])
            context.out << "item\t" << SettingsItemName(index) << '\t' << escapedField(value) << '\n';
    }
    if (config.syncInstrumentClock != before.syncInstrumentClock)
        context.out << "config\tsyncInstrumentClock\t" << int(config.syncInstrumentClock) << '\n';
    if (config.sievertUnits != before.sievertUnits)
        context.out << "config\tsievertUnits\t" << int(config.sievertUnits) << '\n';
}

int runPage(CtlContext &context, QStringList arguments) {
    // Switches are taken out first, so they may stand anywhere among the arguments. What is left
    // is the page class followed by the edits.
    const bool write = TakeSwitch(arguments, QStringLiteral("--write"));
    const bool noClock = TakeSwitch(arguments, QStringLiteral("--no-clock"));
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("settings page takes a page class"));
    if (noClock && !write)
        return UsageError(context, QStringLiteral("--no-clock goes with --write"));
    const QString className = arguments.takeFirst();
    std::vector<std::pair<int, QString>> edits;
    for (const QString &argument : std::as_const(arguments)) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        bool ok = false;
        // Without '=' the id is never parsed and ok stays false, so "abc" is refused; "=x" and
        // "A=1" fail the number parse. "12=a=b" gives id 12 and text "a=b".
        const int id = equals < 0 ? 0 : argument.left(equals).toInt(&ok);
        if (!ok)
            return UsageError(context, QStringLiteral("edits are ID=TEXT: ") + argument);
        edits.emplace_back(id, argument.mid(equals + 1));
    }

    InstrumentSettings settings;
    if (!readSettings(context, settings))
        return kExitError;
    // This happens before the sheet and the snapshot are built, so the sheet sees the flag already
    // off and printStored does not report it as a change.
    if (noClock)
        context.config.syncInstrumentClock = false;
    DeviceSetModel sheet({settings, context.config});
    const int pageIndex = sheet.IndexOf(className);
    if (pageIndex < 0)
        return UsageError(context, QStringLiteral("no such page on this instrument: ") + className);
    const Snapshot before(settings, context.config);
    SettingsPageModel &page = sheet.ShowPage(pageIndex);
    // Edits go to the shown page in argument order. The first edit that fails ends the command
    // before the sheet applies or stores anything.
    for (const auto &[id, text] : edits) {
        ParamControlModel *control = page.control(id);
        if (control == nullptr)
            return UsageError(context, QStringLiteral("no control %1 on the page").arg(id));
        if (!control->visible() || !control->enabled())
            return UsageError(context, QStringLiteral("control %1 cannot be edited").arg(id));
        if (!applyEdit(*control, text))
            return UsageError(context, QStringLiteral("control %1 does not take \"%2\"").arg(id).arg(text));
    }
    // After the edits, every control of the page is listed with its resulting text and state.
    for (const ParamControlModel *control : page.controls())
        context.out << control->id() << '\t' << escapedField(control->StateText()) << '\t'
                    << controlState(*control) << '\n';

    // When the sheet rejects a value, the control's id goes to standard output and the message to
    // the error stream. Nothing is written.
    const SheetApplyResult stored = sheet.ApplyAll();
    if (!stored.ok) {
        context.out << "invalid\t" << stored.controlId << '\n';
        context.err << Text(kParameterOutOfRangeMessage) << '\n';
        return kExitError;
    }
    printStored(context, settings, before);
    // The instrument files are written only with --write, and only after the values were applied
    // and printed.
    if (write && !CloseInstrumentSettingsSheet(true, settings, context.config, context.library)) {
        context.err << Text(kSettingsNotWrittenMessage) << '\n';
        return kExitError;
    }
    return kExitOk;
}

} // namespace

// Any action other than "pages" is taken as a page run.
int RunSettingsPageCommand(CtlContext &context, const QString &action, QStringList arguments) {
    return action == QLatin1String("pages") ? runPages(context, arguments)
                                            : runPage(context, std::move(arguments));
}

} // namespace kr3950::cli
