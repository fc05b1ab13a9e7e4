#pragma once

#include "online/onlinemeasviewbase.h"

namespace kr3950 {

// The on-line measurement window of the gamma-neutron instrument (template 340): the gamma
// channel above the neutron channel, each with its state, reading and trend chart.
class COnlineGNMeasView : public COnlineMeasViewBase {
    Q_OBJECT
public:
    COnlineGNMeasView(const AppConfig &config, OnlineState &state, OnlineReader reader,
                      QWidget *parent = nullptr);
};

} // namespace kr3950
