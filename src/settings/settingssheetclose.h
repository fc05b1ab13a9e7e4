#pragma once

#include "settings/writeinstrumentsettings.h"

namespace kr3950 {

class AppConfig;
class InstrumentSettings;
class KR3950Library;

// What the instrument settings command does once its sheet closed. OK: the write maps are built
// and the changed files written back (the clock is set even when no page changed anything);
// false when that failed. Any other close: the files are read again, throwing away what pages
// stored with Apply (the answer of that read is not looked at); true.
bool CloseInstrumentSettingsSheet(bool accepted, InstrumentSettings &settings, AppConfig &config,
                                  const KR3950Library &library);

// The answer of the sheet's OK.
struct SheetWriteResult {
    // Bits of the files that changed on the instrument since the sheet's values were read; when
    // not 0, nothing was written (neither a file nor the clock).
    int changedOutside = 0;
    SettingsWriteResult write;
};

// OK of the instrument settings sheet, which stays open while other programs may write the same
// files: the files that hold values the user changed are first compared with what was read, and
// when any of them changed, nothing is written, so that neither the user's edits nor the other
// writer's are lost unseen. Otherwise as CloseInstrumentSettingsSheet with OK.
SheetWriteResult WriteSheetSettings(InstrumentSettings &settings, AppConfig &config,
                                    const KR3950Library &library);

} // namespace kr3950
