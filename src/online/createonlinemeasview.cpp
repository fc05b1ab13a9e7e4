/*
 * Chooses the on-line window class from the layout that detectorFlags select. A layout with a
 * neutron channel gives COnlineGNMeasView, any other gives COnlineMeasView. The reader is moved
 * into whichever window is created.
 */
#include "online/createonlinemeasview.h"

#include "app/appconfig.h"
#include "online/onlinegnmeasview.h"
#include "online/onlinemeasview.h"

namespace kr3950 {

std::unique_ptr<COnlineMeasViewBase> CreateOnlineMeasView(const AppConfig &config, OnlineState &state,
                                                          OnlineReader reader, QWidget *parent) {
    if (OnlineWindowLayoutFor(config.detectorFlags).neutronChannel)
        return std::make_unique<COnlineGNMeasView>(config, state, std::move(reader), parent);
    return std::make_unique<COnlineMeasView>(config, state, std::move(reader), parent);
}

} // namespace kr3950
