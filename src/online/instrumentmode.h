#pragma once

#include <QString>

namespace kr3950 {

// Mode codes of the instrument's channels and mode words in the on-line record.
enum class InstrumentMode : int {
    Test = 1,
    Calibration = 2,
    Search = 3,
    SpectrumAccumulation = 4,
    Alarm = 10,
    Error = 14,
};

// The state line of a channel in this mode; "N/A" for a code that is not a mode.
QString InstrumentModeText(int modeCode);
// Alarm and Error colour the gamma texts of an on-line window.
bool IsAlarmMode(int modeCode);
// Readings are shown, and trend samples taken, only in Search and Alarm.
bool ShowsReadings(int modeCode);

} // namespace kr3950
