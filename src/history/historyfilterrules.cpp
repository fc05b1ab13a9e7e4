/*
 * Keeps the History Filter bits and the four check states in step as boxes are clicked. The
 * constructor takes each check state from its bit. Click records the state clicked to, then the
 * rule for that box either changes the bit or puts the check state back, so checked() can differ
 * from the click. A click never clears the last of Alarm, Background and System, nor sets CPS
 * values without Alarm or Background.
 */
#include "history/historyfilterrules.h"

#include "history/eventcatalogue.h"

namespace kr3950 {

namespace {

// The box's filter bit; 0 for a value outside the enum.
int bitOf(CHistoryFilterRules::Box box) {
    switch (box) {
    case CHistoryFilterRules::Box::Alarm:
        return kFilterAlarm;
    case CHistoryFilterRules::Box::Background:
        return kFilterBackground;
    case CHistoryFilterRules::Box::System:
        return kFilterSystem;
    case CHistoryFilterRules::Box::CpsValues:
        return kFilterCpsValues;
    }
    return 0;
}

} // namespace

CHistoryFilterRules::CHistoryFilterRules(int flags) : flags_(flags) {
    for (Box box : {Box::Alarm, Box::Background, Box::System, Box::CpsValues})
        setChecked(box, (flags_ & bitOf(box)) != 0);
}

void CHistoryFilterRules::Click(Box box, bool nowChecked) {
    // Recorded first, so checked() shows the click unless a rule below reverts it.
    setChecked(box, nowChecked);
    switch (box) {
    case Box::Alarm:
    case Box::Background:
        ClickAlarmOrBackground(box, nowChecked);
        break;
    case Box::System:
        ClickSystem(nowChecked);
        break;
    case Box::CpsValues:
        ClickCpsValues(nowChecked);
        break;
    }
}

// Alarm and Background follow the same rule with their roles exchanged. CPS values go when the
// other of the two is not shown, even when the clicked box had to stay checked.
void CHistoryFilterRules::ClickAlarmOrBackground(Box box, bool nowChecked) {
    const int own = bitOf(box);
    const int other = box == Box::Alarm ? kFilterBackground : kFilterAlarm;
    if (nowChecked) {
        flags_ |= own;
        return;
    }
    // With flags of Alarm only, unchecking Alarm is refused: the box is re-checked and the Alarm
    // bit stays.
    if ((flags_ & (other | kFilterSystem)) != 0)
        flags_ &= ~own;
    else
        setChecked(box, true);
    // Runs also after a refused clear: with Alarm and CPS values set, unchecking Alarm keeps Alarm
    // but drops CPS values, as Background is not set.
    if ((flags_ & other) == 0) {
        flags_ &= ~kFilterCpsValues;
        setChecked(Box::CpsValues, false);
    }
}

// The same refusal as for Alarm and Background: System stays checked when it is the only one of
// the three set.
void CHistoryFilterRules::ClickSystem(bool nowChecked) {
    if (nowChecked)
        flags_ |= kFilterSystem;
    else if ((flags_ & (kFilterAlarm | kFilterBackground)) != 0)
        flags_ &= ~kFilterSystem;
    else
        setChecked(Box::System, true);
}

// Unchecking always succeeds; checking is undone while neither Alarm nor Background is set.
void CHistoryFilterRules::ClickCpsValues(bool nowChecked) {
    if (!nowChecked)
        flags_ &= ~kFilterCpsValues;
    else if ((flags_ & (kFilterAlarm | kFilterBackground)) != 0)
        flags_ |= kFilterCpsValues;
    else
        setChecked(Box::CpsValues, false);
}

} // namespace kr3950
