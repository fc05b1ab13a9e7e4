/*
 * Gives the base window the gamma-neutron layout; the controls, polling, texts and charts all come
 * from COnlineMeasViewBase.
 */
#include "online/onlinegnmeasview.h"

namespace kr3950 {

COnlineGNMeasView::COnlineGNMeasView(const AppConfig &config, OnlineState &state, OnlineReader reader,
                                     QWidget *parent)
    : COnlineMeasViewBase(GammaNeutronWindowLayout(), config, state, std::move(reader), parent) {}

} // namespace kr3950
