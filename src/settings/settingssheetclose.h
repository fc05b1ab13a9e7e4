#pragma once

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

} // namespace kr3950
