#pragma once

namespace kr3950 {

class AppConfig;
class KR3950Library;

struct RestoreResult {
    bool restored = false; // the instrument restored its initial settings
    bool applied = false;  // and took every settings file of the model into use
};

// Asks the instrument to restore its initial settings and, when it did, to take the settings files
// into use: SETTINGS.XML, then GAMMA.XML, NEUTRON.XML and GM.XML as detectorFlags holds them, in
// this order, stopping at the first refusal.
RestoreResult RestoreInstrumentSettings(const AppConfig &config, const KR3950Library &library);

} // namespace kr3950
