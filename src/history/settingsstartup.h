#pragma once

#include <QString>

namespace kr3950 {

class AppConfig;
class InstrumentSettings;
class KR3950Library;

// The outcome of reading the instrument's settings files for the document.
struct SettingsReadResult {
    bool ok = false;
    QString failedFileName; // the file to name in message 148 when not ok
};

// Name of a settings file by its bit: GAMMA.XML, NEUTRON.XML, GM.XML; any other bit SETTINGS.XML.
QString SettingsFileNameOfBit(int fileBit);

// Reads the settings files once (Instrument Settings command).
SettingsReadResult ReadSettingsFiles(InstrumentSettings &settings, AppConfig &config,
                                     const KR3950Library &library);

// The first read at start. When SETTINGS.XML cannot be read the instrument is asked once to
// restore its initial settings and to take its files into use again (SETTINGS.XML, then the
// detector files of detectorFlags, stopping at the first refusal), and the files are read again.
// A detector file that cannot be read gets no restore.
SettingsReadResult OpenInstrumentSettings(InstrumentSettings &settings, AppConfig &config,
                                          const KR3950Library &library);

} // namespace kr3950
