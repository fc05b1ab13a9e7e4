#include "settings/devsetmeasure.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 327;
constexpr char kContext[] = "CDevSetMeasure";

// The threshold labels 1018 and 1019 name the unit and follow it.
constexpr std::array<PageRow, 4> kRows = {{
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetMeasure", "Units:"), nullptr},
    {1010, 0, nullptr, nullptr, 1018},
    {1011, 0, nullptr, nullptr, 1019},
    {1004, 0, QT_TRANSLATE_NOOP("CDevSetMeasure", "Search In Measurement Mode"), nullptr},
}};

} // namespace

CDevSetMeasure::CDevSetMeasure(SettingsPageModel &model, QWidget *parent)
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
