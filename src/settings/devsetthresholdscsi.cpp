/*
 * Builds the CsI detector's thresholds page from a two-row table, Threshold and Value, passed with
 * its dialog id and translation context to CDetectorPage.
 */
#include "settings/devsetthresholdscsi.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 343;
constexpr char kContext[] = "CDevSetThresholdsCsI";

constexpr std::array<PageRow, 2> kRows = {{
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetThresholdsCsI", "Threshold:"), nullptr},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetThresholdsCsI", "Value:"), nullptr},
}};

} // namespace

CDevSetThresholdsCsI::CDevSetThresholdsCsI(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
