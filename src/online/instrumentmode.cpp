/*
 * Maps the instrument's raw mode codes to state texts and to the display rules of the on-line
 * windows, comparing each code with the InstrumentMode values.
 */
#include "online/instrumentmode.h"

#include "app/stringtable.h"

namespace kr3950 {

namespace {

constexpr int kNotAvailableText = 134;

struct ModeText {
    InstrumentMode mode;
    int textId;
};

// The state texts have two blanks after "MODE".
constexpr ModeText kModeTexts[] = {
    {InstrumentMode::Test, 32791},   {InstrumentMode::Calibration, 32792},
    {InstrumentMode::Search, 32793}, {InstrumentMode::SpectrumAccumulation, 32794},
    {InstrumentMode::Alarm, 32795},  {InstrumentMode::Error, 32796},
};

// The raw code is compared with the enum's integer value, so a code that is not a listed mode
// never matches.
bool isMode(int modeCode, InstrumentMode mode) {
    return modeCode == static_cast<int>(mode);
}

} // namespace

QString InstrumentModeText(int modeCode) {
    // A linear search of the table; code 14 finds Error and text 32796, and code 5 finds nothing
    // and gives text 134.
    for (const ModeText &entry : kModeTexts) {
        if (isMode(modeCode, entry.mode))
            return Text(entry.textId);
    }
    return Text(kNotAvailableText);
}

bool IsAlarmMode(int modeCode) {
    // Both Alarm (10) and Error (14) count as alarm colouring.
    return isMode(modeCode, InstrumentMode::Alarm) || isMode(modeCode, InstrumentMode::Error);
}

bool ShowsReadings(int modeCode) {
    // Error is an alarm mode but shows no readings; only Search (3) and Alarm (10) do.
    return isMode(modeCode, InstrumentMode::Search) || isMode(modeCode, InstrumentMode::Alarm);
}

} // namespace kr3950
