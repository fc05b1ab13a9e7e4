#pragma once

#include "history/historyfilterrules.h"

#include <QDialog>

class QCheckBox;

namespace kr3950 {

// Dialog 319 "History Filter": four check boxes whose clicks follow CHistoryFilterRules. flags()
// is the filter value the clicks built.
class CHistoryFilter : public QDialog {
    Q_OBJECT
public:
    explicit CHistoryFilter(int flags, QWidget *parent = nullptr);

    int flags() const { return rules_.flags(); }

private:
    void OnClicked(CHistoryFilterRules::Box box);
    void ShowCheckStates();

    CHistoryFilterRules rules_;
    QCheckBox *boxes_[4] = {};
};

} // namespace kr3950
