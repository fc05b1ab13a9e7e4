#pragma once

namespace kr3950 {

// The rules of the History Filter dialog, without the dialog: the filter value being edited and
// the check state of each box. One operation per box click keeps the choice consistent: at least
// one of Alarm, Background and System stays shown, and CPS values only go with Alarm or
// Background. The dialog sets the clicked box's new state through Click and then shows checked()
// for every box.
class CHistoryFilterRules {
public:
    enum class Box { Alarm, Background, System, CpsValues };

    // Starts from a filter value (the dialog gets filter & 15): each box checked when its bit is set.
    explicit CHistoryFilterRules(int flags);

    // The user clicked `box`, which now shows `nowChecked`.
    void Click(Box box, bool nowChecked);

    int flags() const { return flags_; }
    bool checked(Box box) const { return checked_[static_cast<int>(box)]; }

private:
    void ClickAlarmOrBackground(Box box, bool nowChecked);
    void ClickSystem(bool nowChecked);
    void ClickCpsValues(bool nowChecked);
    void setChecked(Box box, bool value) { checked_[static_cast<int>(box)] = value; }

    int flags_ = 0;
    bool checked_[4] = {};
};

} // namespace kr3950
