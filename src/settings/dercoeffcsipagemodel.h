#pragma once

#include "settings/valuelistpagemodel.h"

namespace kr3950 {

// Detector CsI DER Coefficients (CDevSetDERCoeffCsI): the twelve dose rate coefficients
// C1 ... C12.
class DERCoeffCsIPageModel : public ValueListPageModel {
public:
    explicit DERCoeffCsIPageModel(SettingsPageContext context);
};

} // namespace kr3950
