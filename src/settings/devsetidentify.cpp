/*
 * Window of the Identify page: the isotopes library, the search sensitivity, and two groups,
 * Absorber and Matrix, each with a thickness and a material control.
 */
#include "settings/devsetidentify.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 329;
constexpr char kContext[] = "CDevSetIdentify";
constexpr char kAbsorber[] = QT_TRANSLATE_NOOP("CDevSetIdentify", "Absorber:");
constexpr char kMatrix[] = QT_TRANSLATE_NOOP("CDevSetIdentify", "Matrix:");
constexpr char kThickness[] = QT_TRANSLATE_NOOP("CDevSetIdentify", "Thickness, mm:");
constexpr char kMaterial[] = QT_TRANSLATE_NOOP("CDevSetIdentify", "Material:");

// Both groups use the same thickness and material label texts; only the group caption tells them
// apart.
constexpr std::array<PageRow, 6> kRows = {{
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetIdentify", "Isotopes Library:"), nullptr},
    {1010, 1014, QT_TRANSLATE_NOOP("CDevSetIdentify", "Search Sensitivity:"), nullptr},
    {1008, 1015, kThickness, kAbsorber},
    {1020, 0, kMaterial, kAbsorber},
    {1009, 1016, kThickness, kMatrix},
    {1021, 0, kMaterial, kMatrix},
}};

} // namespace

CDevSetIdentify::CDevSetIdentify(SettingsPageModel &model, QWidget *parent)
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
