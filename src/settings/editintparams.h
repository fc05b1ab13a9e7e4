#pragma once

#include "settings/baseeditparams.h"
#include "settings/intparammodel.h"

namespace kr3950 {

// An integer field of a settings page.
class CEditIntParams : public CBaseEditParams {
public:
    CEditIntParams(IntParamModel &model, QWidget *parent) : CBaseEditParams(model, parent) {}
};

} // namespace kr3950
