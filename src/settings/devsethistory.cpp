/*
 * Window of the History page: an interval control with its companion control 1014, a cyclic
 * history control and a date-and-time synchronization check box, all ungrouped.
 */
#include "settings/devsethistory.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 325;
constexpr char kContext[] = "CDevSetHistory";

// "&&" shows one "&" on a check box.
constexpr std::array<PageRow, 3> kRows = {{
    {1010, 1014, QT_TRANSLATE_NOOP("CDevSetHistory", "History Interval, sec.:"), nullptr},
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetHistory", "Cyclic History:"), nullptr},
    {1004, 0, QT_TRANSLATE_NOOP("CDevSetHistory", "Synchronize Date && Time"), nullptr},
}};

} // namespace

CDevSetHistory::CDevSetHistory(SettingsPageModel &model, QWidget *parent)
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
