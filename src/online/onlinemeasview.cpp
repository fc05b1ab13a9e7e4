/*
 * Gives the base window the gamma layout; everything else comes from COnlineMeasViewBase.
 */
#include "online/onlinemeasview.h"

namespace kr3950 {

COnlineMeasView::COnlineMeasView(const AppConfig &config, OnlineState &state, OnlineReader reader,
                                 QWidget *parent)
    : COnlineMeasViewBase(GammaWindowLayout(), config, state, std::move(reader), parent) {}

} // namespace kr3950
