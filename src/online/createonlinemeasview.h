#pragma once

#include "online/onlinestate.h"

#include <memory>

class QWidget;

namespace kr3950 {

class AppConfig;
class COnlineMeasViewBase;

// The on-line window of the connected model: the gamma-neutron window when the instrument has a
// neutron channel, else the gamma window.
std::unique_ptr<COnlineMeasViewBase> CreateOnlineMeasView(const AppConfig &config, OnlineState &state,
                                                          OnlineReader reader, QWidget *parent);

} // namespace kr3950
