#pragma once

#include <QString>

#include <optional>

namespace kr3950 {

// The version every program of the project carries, compiled in and also embedded as the text
// "KR3950-FILE-VERSION:<a>.<b>.<c>.<d>" so that it can be read from a program file without running it.
inline constexpr char kFileVersionMarker[] = "KR3950-FILE-VERSION:";

// The version text of a program file: `prefix`, a blank and the four parts "%s %d.%d.%d.%d". An
// empty path or one where no file exists stands for the running program (its compiled-in version).
// A file without an embedded version gives empty text. nullopt only when the file cannot be read.
std::optional<QString> FormatFileVersion(const QString &path, const QString &prefix);

} // namespace kr3950
