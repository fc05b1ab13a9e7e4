#pragma once

#include <QString>

namespace kr3950 {

struct SettingsWriteResult;

// The names of the settings files of `files` (bits) in writing order, joined by ", ".
QString SettingsFileNames(int files);

// Message 157 for a failed write, then one line per file the write was to write, saying whether
// it was written: after a partial failure the user sees which files the instrument now holds.
QString SettingsNotWrittenText(const SettingsWriteResult &result);

} // namespace kr3950
