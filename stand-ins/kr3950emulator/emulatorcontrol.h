#pragma once

#include <string>

namespace kr3950emu {

// The emulator's control file <root>/.emulator.ini, read at every call so that a test can change
// the instrument's behaviour between calls. A missing file or key gives the default.
//
//   [instrument]
//   connected=1        ; 0: ReadOnlineData answers 0 (instrument unplugged)
//   writeAccess=1      ; 0: OpenWriteAccess answers 0
//   applySettings=1    ; 0: ApplySettingsFile answers 0
//   setClock=1         ; 0: SetInstrumentClock answers 0
//   restore=1          ; 0: RestoreInitialSettings answers 0
//   firmwareVersion=2.4.1
//   [online]
//   script=            ; CSV file of readings, relative to the root
struct EmulatorControl {
    bool connected = true;
    bool writeAccess = true;
    bool applySettings = true;
    bool setClock = true;
    bool restore = true;
    std::string firmwareVersion = "2.4.1";
    std::string onlineScript;
};

EmulatorControl ReadEmulatorControl(const std::string &root);

// Appends one line to <root>/.emulator.log.
void AppendEmulatorLog(const std::string &root, const std::string &line);

} // namespace kr3950emu
