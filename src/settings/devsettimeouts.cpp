/*
 * Builds the Timeouts page from six rows. Each row pairs two numbers with a label, and the last
 * two rows also carry the shared backlight timeout text.
 */
#include "settings/devsettimeouts.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 324;
constexpr char kContext[] = "CDevSetTimeouts";
// Both backlight rows point to this one text. As a translation source text, it must stay exactly
// as written, character for character, for existing translations to match.
constexpr char kBacklight[] = QT_TRANSLATE_NOOP("CDevSetTimeouts", "Backlight  Timeout, sec. (0 - none):");

constexpr std::array<PageRow, 6> kRows = {{
    {1010, 1014, QT_TRANSLATE_NOOP("CDevSetTimeouts", "Menu Timeout, sec (0 - none):"), nullptr},
    {1011, 1015, QT_TRANSLATE_NOOP("CDevSetTimeouts", "Sound Label Timeout, sec (0 - none):"), nullptr},
    {1012, 1016, QT_TRANSLATE_NOOP("CDevSetTimeouts", "Start Identify Timeout, sec (0 - none):"), nullptr},
    {1013, 1017, QT_TRANSLATE_NOOP("CDevSetTimeouts", "Max. Identify Time, min (0 - none):"), nullptr},
    {1008, 1018, QT_TRANSLATE_NOOP("CDevSetTimeouts", "On Battery:"), kBacklight},
    {1009, 1019, QT_TRANSLATE_NOOP("CDevSetTimeouts", "On External Power:"), kBacklight},
}};

} // namespace

// Unlike the detector pages, this page derives straight from CSettingsPage.
CDevSetTimeouts::CDevSetTimeouts(SettingsPageModel &model, QWidget *parent)
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
