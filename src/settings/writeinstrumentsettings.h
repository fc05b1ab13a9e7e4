#pragma once

#include "settings/instrumentfilereplace.h"
#include "settings/instrumentsettings.h"

#include <QString>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// What a write of the settings files did: ok, the files it was to write and the files it wrote
// (bits). After a failure the files written before it stay written.
struct SettingsWriteResult {
    bool ok = false;
    int filesToWrite = 0;
    int writtenFiles = 0;

    explicit operator bool() const { return ok; }
};

// The files a write with `changedFiles` writes: SETTINGS.XML whenever asked for, the detector
// files only when the model (`detectorFlags`) has them.
int SettingsFilesToWrite(int changedFiles, int detectorFlags);

// Writes back the settings files whose bits are in `changedFiles` (GAMMA, NEUTRON and GM only when
// the model has them), each from its write map (BuildWriteMaps first). When syncInstrumentClock is
// set the instrument's clock is set first and a refusal fails before any file is touched. After
// the files the instrument takes each written file into use, in the order 1, 2, 4, 8, stopping at
// the first refusal (which does not change the result). Not ok at the first failed file; the files
// written before it stay written and are still taken into use.
SettingsWriteResult WriteInstrumentSettings(const InstrumentSettings &settings, int changedFiles,
                                            AppConfig &config, const KR3950Library &library,
                                            const FileReplaceTiming &timing = {});

// Copies the instrument's file at `path` node by node into a temporary file, putting the value of
// every element whose path key the map holds in place of its text (or into it, when it has none)
// and refreshing the Parameters stamp, then replaces the instrument's file with the copy.
// Everything else (comments, whitespace, the declaration) is copied as it stands.
bool WriteSettingsFile(const QString &path, const SettingsWriteMap &map, const AppConfig &config,
                       const KR3950Library &library, const FileReplaceTiming &timing = {});

} // namespace kr3950
