/*
 * Window of the Power page on the plain settings page. Battery type, brightness and contrast sit
 * in ungrouped rows, brightness and contrast each with a companion control, and the battery charge
 * bar has its charge text beside it.
 */
#include "settings/devsetpower.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 326;
constexpr char kContext[] = "CDevSetPower";

// The charge text 1017 sits beside the charge bar.
constexpr std::array<PageRow, 4> kRows = {{
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetPower", "Battery Type:"), nullptr},
    {1010, 1014, QT_TRANSLATE_NOOP("CDevSetPower", "Brightness:"), nullptr},
    {1011, 1015, QT_TRANSLATE_NOOP("CDevSetPower", "Contrast:"), nullptr},
    {1016, 1017, QT_TRANSLATE_NOOP("CDevSetPower", "Battery Charge:"), nullptr},
}};

} // namespace

CDevSetPower::CDevSetPower(SettingsPageModel &model, QWidget *parent)
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
