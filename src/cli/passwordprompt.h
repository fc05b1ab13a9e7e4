#pragma once

#include <QString>
#include <QTextStream>

#include <optional>

namespace kr3950::cli {

// Where a command that needs the program password takes it from.
enum class PasswordSource {
    Terminal,   // asked on the terminal of standard input, typed without echo
    StandardIn, // the first line of standard input (--password-stdin), for scripts
};

// Reads the password: from the first line of standard input, or after a prompt on `prompt` from
// the terminal with echo off (the terminal's settings are put back, also when a signal ends the
// program meanwhile). nullopt when there is no password to read: standard input is not a terminal
// (for Terminal), or it ends before anything was read.
std::optional<QString> ReadPassword(PasswordSource source, QTextStream &prompt);

} // namespace kr3950::cli
