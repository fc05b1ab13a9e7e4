/*
 * Implements the nuclides command: RunNuclidesCommand takes the first argument as the action and
 * passes the rest to list, validate, add or remove. list and validate read one library file, the
 * configured libXmlPath unless --file names another, and print tab-separated lines. add and remove
 * read the instrument's library (a missing file counts as empty), change one set in memory and
 * hand the whole library to putLibrary. putLibrary stores nothing while the library reports any
 * fault, so an edit that leaves the library at fault changes no file.
 */
#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "maintenance/librarynumber.h"
#include "maintenance/nuclidelibrary.h"
#include "maintenance/nuclidelibraryreader.h"
#include "maintenance/nuclidelibrarywriter.h"

#include <QFileInfo>

namespace kr3950::cli {

namespace {

// Index into the string table, passed to Text when PutNuclideLibrary fails.
constexpr int kLibraryNotSavedMessage = 218;

// One field per column: backslash, tab, CR and LF are written as \\, \t, \r and \n.
QString escaped(const QString &text) {
    // Backslash is replaced first, so the backslashes added for tabs and line ends are not doubled
    // again; a literal backslash followed by t then prints as three characters and a real tab as
    // two, and the two stay apart.
    QString result = text;
    result.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    result.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    result.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    result.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return result;
}

// Reads a library file; a refusal is printed as "LINE<TAB>REASON".
bool readLibrary(CtlContext &context, const QString &path, NuclideLibrary &library) {
    const LibraryReadResult read = ReadNuclideLibrary(path, library);
    // The caller turns false into kExitError; only here is the refusal printed, as PATH:LINE:
    // REASON on the error stream.
    if (!read.ok)
        context.err << path << ':' << read.line << ": " << read.reason << '\n';
    return read.ok;
}

// LIBRARY<TAB>NAME<TAB>TYPE<TAB>HALFLIFE<TAB>E:I E:I ... in file order, numbers as the file has them
// (a value at fault may hold a tab or a line end: those are escaped).
int runList(CtlContext &context, QStringList arguments) {
    QString error;
    const std::optional<QString> only = TakeOption(arguments, QStringLiteral("--library"), error);
    const std::optional<QString> file = TakeOption(arguments, QStringLiteral("--file"), error);
    // Both options share one error text, checked once after both are taken.
    if (!error.isEmpty())
        return UsageError(context, error);
    // Whatever the two options leave in arguments is refused.
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("nuclides list takes only --library and --file"));
    // Checked before any file is read, so a wrong name never costs a read.
    if (only && !NuclideLibrary::LibraryNames().contains(*only))
        return UsageError(context, QStringLiteral("--library takes ansi, test or user"));
    NuclideLibrary library;
    if (!readLibrary(context, file.value_or(context.config.libXmlPath), library))
        return kExitError;
    for (const NuclideSet &set : library.sets) {
        // Without --library every set is printed.
        if (only && set.name != *only)
            continue;
        for (const Nuclide &nuclide : set.nuclides) {
            QStringList lines;
            for (const NuclideLine &line : nuclide.lines)
                lines << line.energy + QLatin1Char(':') + line.intensity;
            context.out << escaped(set.name) << '\t' << escaped(nuclide.name) << '\t' << escaped(nuclide.type)
                        << '\t' << escaped(nuclide.halfLife) << '\t' << escaped(lines.join(QLatin1Char(' ')))
                        << '\n';
        }
    }
    return kExitOk;
}

// "valid", or LINE<TAB>REASON for every fault (exit 1).
int runValidate(CtlContext &context, QStringList arguments) {
    QString error;
    const std::optional<QString> file = TakeOption(arguments, QStringLiteral("--file"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("nuclides validate takes only --file"));
    NuclideLibrary library;
    // Unlike list, a read refusal goes to standard output as LINE<TAB>REASON, the same form as the
    // faults below.
    const LibraryReadResult read = ReadNuclideLibrary(file.value_or(context.config.libXmlPath), library);
    if (!read.ok) {
        context.out << read.line << '\t' << read.reason << '\n';
        return kExitError;
    }
    const std::vector<LibraryFault> faults = library.Faults();
    for (const LibraryFault &fault : faults)
        context.out << fault.line << '\t' << fault.reason << '\n';
    if (faults.empty())
        context.out << "valid\n";
    // Any fault, like a read refusal, gives kExitError.
    return faults.empty() ? kExitOk : kExitError;
}

// The instrument's library, empty when it has none yet.
bool readInstrumentLibrary(CtlContext &context, NuclideLibrary &library) {
    // No file yet: the library stays empty and true is returned, so add can store the first
    // nuclide and remove reports the nuclide as missing.
    if (!QFileInfo::exists(context.config.libXmlPath))
        return true;
    return readLibrary(context, context.config.libXmlPath, library);
}

// Writes the changed library, or prints why it is not written.
int putLibrary(CtlContext &context, const NuclideLibrary &library) {
    const std::vector<LibraryFault> faults = library.Faults();
    if (!faults.empty()) {
        // Every fault is printed before refusing, not just the first.
        for (const LibraryFault &fault : faults)
            context.err << "kr3950ctl: " << fault.reason << '\n';
        return kExitError;
    }
    if (!PutNuclideLibrary(library, context.config, context.library)) {
        context.err << Text(kLibraryNotSavedMessage) << '\n';
        return kExitError;
    }
    return kExitOk;
}

// add LIBRARY NAME TYPE HALFLIFE E:I... [--replace]
int runAdd(CtlContext &context, QStringList arguments) {
    // The switch is taken before counting, so it may stand anywhere among the arguments.
    const bool replace = TakeSwitch(arguments, QStringLiteral("--replace"));
    // Five at least: library, name, type, half-life and one or more lines.
    if (arguments.size() < 5)
        return UsageError(context, QStringLiteral("nuclides add takes LIBRARY NAME TYPE HALFLIFE E:I..."));
    Nuclide nuclide{arguments[1], arguments[2], arguments[3], {}, 0};
    for (const QString &pair : arguments.mid(4)) {
        // A pair must split into exactly two parts: 661.7:85.1 passes, 661.7 or 1:2:3 is a usage
        // error before any file is read.
        const QStringList parts = pair.split(QLatin1Char(':'));
        if (parts.size() != 2)
            return UsageError(context, QStringLiteral("a line is ENERGY:INTENSITY, not ") + pair);
        // Both numbers go through LibraryNumber::NormalizeEntry before they are stored.
        nuclide.lines.push_back(
            {LibraryNumber::NormalizeEntry(parts[0]), LibraryNumber::NormalizeEntry(parts[1]), 0});
    }
    NuclideLibrary library;
    if (!readInstrumentLibrary(context, library))
        return kExitError;
    NuclideSet &set = library.Set(arguments[0]);
    const int existing = set.IndexOf(nuclide.name);
    // A duplicate name without --replace writes nothing; with it the entry is overwritten in
    // place, so its position in the set stays.
    if (existing >= 0 && !replace) {
        context.err << "kr3950ctl: " << set.name << " already holds " << set.nuclides[size_t(existing)].name
                    << " (--replace replaces it)\n";
        return kExitError;
    }
    if (existing >= 0)
        set.nuclides[size_t(existing)] = nuclide;
    else
        set.nuclides.push_back(nuclide);
    return putLibrary(context, library);
}

// remove LIBRARY NAME
int runRemove(CtlContext &context, const QStringList &arguments) {
    if (arguments.size() != 2)
        return UsageError(context, QStringLiteral("nuclides remove takes LIBRARY NAME"));
    NuclideLibrary library;
    if (!readInstrumentLibrary(context, library))
        return kExitError;
    NuclideSet *set = library.FindSet(arguments[0]);
    // An unknown set and an unknown nuclide both give -1 and the same message.
    const int index = set == nullptr ? -1 : set->IndexOf(arguments[1]);
    if (index < 0) {
        context.err << "kr3950ctl: no nuclide " << arguments[1] << " in library " << arguments[0] << '\n';
        return kExitError;
    }
    // The remaining nuclides keep their order.
    set->nuclides.erase(set->nuclides.begin() + index);
    return putLibrary(context, library);
}

} // namespace

// kr3950ctl nuclides list | validate | add | remove
int RunNuclidesCommand(CtlContext &context, QStringList arguments) {
    if (arguments.isEmpty())
        return UsageError(context, QStringLiteral("nuclides takes list, validate, add or remove"));
    // The action is taken off, so each handler sees only its own arguments.
    const QString action = arguments.takeFirst();
    if (action == QLatin1String("list"))
        return runList(context, arguments);
    if (action == QLatin1String("validate"))
        return runValidate(context, arguments);
    if (action == QLatin1String("add"))
        return runAdd(context, arguments);
    if (action == QLatin1String("remove"))
        return runRemove(context, arguments);
    return UsageError(context, QStringLiteral("unknown nuclides action: ") + action);
}

} // namespace kr3950::cli
