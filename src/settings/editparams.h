#pragma once

#include "settings/baseeditparams.h"
#include "settings/textparammodel.h"

namespace kr3950 {

// A free text field of a settings page.
class CEditParams : public CBaseEditParams {
public:
    CEditParams(TextParamModel &model, QWidget *parent) : CBaseEditParams(model, parent) {}
};

} // namespace kr3950
