// kr3950ctl: the command-line companion. It parses arguments, builds the configuration record
// for the program beside it, calls the core and prints.

#include "app/appconfig.h"
#include "app/languagepack.h"
#include "cli/ctlcommands.h"
#include "instrument/kr3950library.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using namespace kr3950;
using namespace kr3950::cli;

namespace kr3950::cli {

int UsageError(CtlContext &context, const QString &message) {
    context.err << "kr3950ctl: " << message << '\n';
    return kExitUsage;
}

} // namespace kr3950::cli

namespace {

void printUsage(QTextStream &stream) {
    stream << "usage: kr3950ctl [--root DIR] [--language N] [--techno] COMMAND [ARGUMENTS]\n"
              "commands:\n";
    for (const CtlCommand &command : kCommands)
        stream << "  " << command.usage << '\n';
}

const CtlCommand *findCommand(const QString &name) {
    for (const CtlCommand &command : kCommands) {
        if (name == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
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
    const CtlCommand *command = findCommand(parsed.rest.first());
    if (command == nullptr) {
        err << "kr3950ctl: unknown command " << parsed.rest.first() << '\n';
        printUsage(err);
        return kExitUsage;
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

    CtlContext context{config, library, parsed.global, out, err};
    return command->run(context, parsed.rest.mid(1));
}
