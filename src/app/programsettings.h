#pragma once

#include <QString>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// The program's built-in password, one character; the ini file keeps only its digest.
inline constexpr const char *kDefaultPassword = "1";

// Reads the thirteen keys of the ini file at config.iniPath into the record; missing keys (or a
// missing file) give the defaults.
void ReadProgramSettings(AppConfig &config);

// Writes the thirteen keys inside a write period of the instrument. Answers false, writing
// nothing, when the instrument refuses the write period; the values then stay in memory only.
bool WriteProgramSettings(const AppConfig &config, const KR3950Library &library);

} // namespace kr3950
