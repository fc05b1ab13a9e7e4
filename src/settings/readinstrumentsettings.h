#pragma once

#include "settings/instrumentsettings.h"

#include <QString>

namespace kr3950 {

class AppConfig;
class KR3950Library;

// Reads the settings files of the connected model into `settings`: SETTINGS.XML, then GAMMA.XML,
// NEUTRON.XML and GM.XML as detectorFlags (set from the model text just read) says. Answers 0, or
// the bit of the first file that failed. Sets in `config` the instrument's identity, detectorFlags
// and sievertUnits while SETTINGS.XML is read (they stay after a later failure); after a complete
// read also batteryCharge and instrumentTemperature (0 when the instrument does not answer),
// syncInstrumentClock and searchModeEnabled. Keeps with `settings` what it read (the values and a
// digest of every file it opened).
int ReadInstrumentSettings(InstrumentSettings &settings, AppConfig &config, const KR3950Library &library);

// detectorFlags of a model text: 3, or 7 for "kr3950gn", plus 8 for "kr3950m" (any letter case).
int DetectModelFlags(const QString &modelText);

// searchModeEnabled: the text "Enable" contains the SearchMode value (an empty value counts).
bool SearchModeEnabled(const InstrumentSettings &settings);

// sievertUnits: the Units/DER value contains "Sv/h".
bool SievertUnits(const InstrumentSettings &settings);

} // namespace kr3950
