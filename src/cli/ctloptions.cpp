/*
 * Takes options out of an argument list wherever they stand, leaving the command and its own
 * arguments behind.
 */
#include "cli/ctloptions.h"

namespace kr3950::cli {

std::optional<QString> TakeOption(QStringList &arguments, const QString &name, QString &error) {
    // Only the first occurrence is taken; a repeated option stays in the list for the caller to
    // reject.
    const qsizetype at = arguments.indexOf(name);
    if (at < 0)
        return std::nullopt;
    // A trailing option with no value is still removed, so ["show","--filter"] becomes ["show"]
    // with the error set.
    if (at + 1 >= arguments.size()) {
        error = name + QStringLiteral(" needs a value");
        arguments.removeAt(at);
        return std::nullopt;
    }
    const QString value = arguments.at(at + 1);
    arguments.remove(at, 2);
    return value;
}

bool TakeSwitch(QStringList &arguments, const QString &name) {
    // Removes every copy, so a repeated switch counts once.
    return arguments.removeAll(name) > 0;
}

ParsedArguments ParseGlobalOptions(const QStringList &arguments) {
    ParsedArguments parsed;
    parsed.rest = arguments;
    parsed.global.root = TakeOption(parsed.rest, QStringLiteral("--root"), parsed.error);
    if (parsed.global.root && parsed.global.root->isEmpty())
        parsed.error = QStringLiteral("--root needs a folder");
    if (const auto language = TakeOption(parsed.rest, QStringLiteral("--language"), parsed.error)) {
        bool ok = false;
        const int value = language->toInt(&ok);
        // Accepts only whole numbers 0 to 4; "5" or "x" sets the error and leaves language unset.
        if (!ok || value < 0 || value > 4)
            parsed.error = QStringLiteral("--language takes 0 to 4");
        else
            parsed.global.language = value;
    }
    parsed.global.techno = TakeSwitch(parsed.rest, QStringLiteral("--techno"));
    return parsed;
}

} // namespace kr3950::cli
