#pragma once

#include "instrument/kr3950abi.h"

#include <string>

namespace kr3950emu {

// Fills the record with the next row of the online script (a CSV file, rows taken in turn and
// cycling), or with simulated readings when there is no script. Answers false when the script
// cannot be read or has no usable row.
//
// Script header and an example row:
//   gammaMode,gammaDoseRate,countRate,gammaError,neutronMode,neutronCountRate,neutronError,modeWord32,modeWord44,battery,temperature,latitude,longitude
//   3,0.12,310,8,3,0.5,40,3,3,87,21,55.7512345,37.6178901
// An empty latitude or longitude means no coordinate.
bool ReadScriptedOnlineData(const std::string &scriptPath, KR3950OnlineRecord &record);
void SimulateOnlineData(KR3950OnlineRecord &record);

// The current local time in the record's date-time layout.
KR3950DateTime LocalNow();

} // namespace kr3950emu
