#pragma once

#include "settings/instrumentfilereplace.h"

#include <QString>

#include <optional>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// The firmware part a file is for, by the beginning of its name in any letter case: "FW" 1, else
// "G" 2, else "N" 4; nullopt for any other name (no update is requested for it).
std::optional<int> FirmwarePartCode(const QString &fileName);

struct FirmwareInstallResult {
    bool ok = false;
    QString target;              // the file on the instrument
    std::optional<int> partCode; // the part requested, when one was
};

// Copies a firmware file into the instrument's firmware folder as a settings file is replaced
// (write period, a complete new file renamed over the old one, read-only cleared, retries) but
// keeps the source, then asks the instrument to update that part. Without the firmware folder
// nothing is copied or requested; the update is requested only after a successful copy.
FirmwareInstallResult InstallFirmwareFile(const QString &source, const AppConfig &config,
                                          const KR3950Library &library, const FileReplaceTiming &timing = {});

} // namespace kr3950
