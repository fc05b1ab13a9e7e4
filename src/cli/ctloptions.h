#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kr3950::cli {

// Options every command honours, taken out of the argument list wherever they stand.
struct GlobalOptions {
    std::optional<QString> root; // --root DIR
    std::optional<int> language; // --language N (0-4)
    bool techno = false;         // --techno
};

struct ParsedArguments {
    GlobalOptions global;
    QStringList rest; // the command and its own arguments
    QString error;    // non-empty: wrong usage
};

ParsedArguments ParseGlobalOptions(const QStringList &arguments);

// Takes "--name VALUE" out of the list; nullopt when absent, error set when the value is missing.
std::optional<QString> TakeOption(QStringList &arguments, const QString &name, QString &error);
// Takes a bare "--name" switch out of the list.
bool TakeSwitch(QStringList &arguments, const QString &name);

} // namespace kr3950::cli
