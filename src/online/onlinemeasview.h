#pragma once

#include "online/onlinemeasviewbase.h"

namespace kr3950 {

// The on-line measurement window of the gamma instrument (template 339): state, dose rate with
// error and unit, trend chart, count rate and temperature (technological mode), date and time.
class COnlineMeasView : public COnlineMeasViewBase {
    Q_OBJECT
public:
    COnlineMeasView(const AppConfig &config, OnlineState &state, OnlineReader reader,
                    QWidget *parent = nullptr);
};

} // namespace kr3950
