#pragma once

#include "settings/baseeditparams.h"
#include "settings/doubleparammodel.h"

namespace kr3950 {

// A decimal field of a settings page.
class CEditDoubleParams : public CBaseEditParams {
public:
    CEditDoubleParams(DoubleParamModel &model, QWidget *parent) : CBaseEditParams(model, parent) {}
};

} // namespace kr3950
