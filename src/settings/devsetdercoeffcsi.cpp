/*
 * Window of the CsI DER coefficient page: two labelled controls, "DER Coefficient" (1012) and
 * "Value" (1010), laid out by the detector page base.
 */
#include "settings/devsetdercoeffcsi.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 344;
constexpr char kContext[] = "CDevSetDERCoeffCsI";

constexpr std::array<PageRow, 2> kRows = {{
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetDERCoeffCsI", "DER Coefficient:"), nullptr},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetDERCoeffCsI", "Value:"), nullptr},
}};

} // namespace

CDevSetDERCoeffCsI::CDevSetDERCoeffCsI(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
