// kr3950ctl: the command-line companion. It parses arguments, builds the configuration record
// for the program beside it, calls the core and prints.

#include "app/appconfig.h"
#include "app/languagepack.h"
#include "app/poolthreads.h"
#include "cli/ctlcommands.h"
#include "instrument/kr3950library.h"
#include "settings/leftovertempfiles.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace kr3950;
using namespace kr3950::cli;

namespace kr3950::cli {

int UsageError(CtlContext &context, const QString &message) {
    context.err << "kr3950ctl: " << message << '\n';
    return kExitUsage;
}

} // namespace kr3950::cli

namespace {

constexpr char kGlobalOptions[] = "[--root DIR] [--language N] [--techno]";

void printUsage(QTextStream &stream) {
    stream << "usage: kr3950ctl " << kGlobalOptions << " COMMAND [ARGUMENTS]\n"
           << "       kr3950ctl COMMAND --help | --version\n"
              "commands:\n";
    for (const CtlCommand &command : kCommands)
        stream << "  " << command.usage << '\n';
}

// COMMAND --help: one usage line per alternative of the command, then what it does.
void printCommandHelp(QTextStream &stream, const CtlCommand &command) {
    const QString name = QLatin1String(command.name);
    QString usage = QLatin1String(command.usage);
    if (usage.startsWith(name + QLatin1Char(' ')))
        usage = usage.mid(name.size() + 1);
    else if (usage == name)
        usage.clear();
    const QStringList alternatives = usage.split(QStringLiteral(" | "));
    for (qsizetype i = 0; i < alternatives.size(); ++i) {
        stream << (i == 0 ? "usage: " : "       ") << "kr3950ctl " << kGlobalOptions << ' ' << name;
        if (!alternatives[i].isEmpty())
            stream << ' ' << alternatives[i];
        stream << '\n';
    }
    stream << '\n' << command.summary << '\n';
}

const CtlCommand *findCommand(const QString &name) {
    for (const CtlCommand &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

// True for "history print": it draws pages with fonts, which takes a GUI application object (on
// the offscreen platform when there is no display). Every other command stays a console program.
bool needsGuiApplication(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const ParsedArguments parsed = ParseGlobalOptions(arguments);
    if (!parsed.error.isEmpty() || parsed.rest.value(0) != QLatin1String("history"))
        return false;
    QStringList rest = parsed.rest.mid(1);
    QString error;
    TakeOption(rest, QStringLiteral("--units"), error);
    return rest.value(0) == QLatin1String("print");
}

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[]) {
    if (!needsGuiApplication(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char *argv[]) {
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const ParsedArguments parsed = ParseGlobalOptions(arguments);
    if (!parsed.error.isEmpty()) {
        err << "kr3950ctl: " << parsed.error << '\n';
        printUsage(err);
        return kExitUsage;
    }
    if (parsed.rest.isEmpty() || parsed.rest.first() == QLatin1String("--help")) {
        printUsage(parsed.rest.isEmpty() ? err : out);
        return parsed.rest.isEmpty() ? kExitUsage : kExitOk;
    }
    if (parsed.rest.first() == QLatin1String("--version")) {
        out << "kr3950ctl " << KR3950_VERSION << '\n';
        return kExitOk;
    }
    const CtlCommand *command = findCommand(parsed.rest.first());
    if (command == nullptr) {
        err << "kr3950ctl: unknown command " << parsed.rest.first() << '\n';
        printUsage(err);
        return kExitUsage;
    }
    if (parsed.rest.contains(QStringLiteral("--help")) && !command->ownHelp) {
        printCommandHelp(out, *command);
        return kExitOk;
    }

    // The root must be in place before the instrument library answers its first question.
    if (parsed.global.root)
        qputenv("KR3950_ROOT", QFile::encodeName(QFileInfo(*parsed.global.root).absoluteFilePath()));
    const KR3950Library &library = KR3950Library::Instance();
    // The record of the GUI program beside this tool: its ini file is the one that counts.
    const QString programPath = QCoreApplication::applicationDirPath() + QStringLiteral("/kr3950");
    AppConfig &config = AppConfig::CreateGlobal(programPath, library);
    if (parsed.global.language)
        config.language = *parsed.global.language;
    if (parsed.global.techno)
        config.technologicalMode = 1;
    // Texts from the language pack beside the program, numbers and month names of the language.
    LoadLanguagePack(config.language, config.programFolder);

    // Temporary copies of instrument files whose writers were killed.
    RemoveLeftoverTempFiles();

    CtlContext context{config, library, parsed.global, out, err};
    const int result = command->run(context, parsed.rest.mid(1));
    FinishPoolThreads();
    return result;
}
