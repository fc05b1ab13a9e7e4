#include "settings/devsetgeneral.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 323;
constexpr char kContext[] = "CDevSetGeneral";
constexpr char kAlarm[] = QT_TRANSLATE_NOOP("CDevSetGeneral", "Alarm:");

constexpr std::array<PageRow, 8> kRows = {{
    {1008, 0, QT_TRANSLATE_NOOP("CDevSetGeneral", "Instrument Information:"), nullptr},
    {1009, 0, QT_TRANSLATE_NOOP("CDevSetGeneral", "Owner:"), nullptr},
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetGeneral", "Language:"), nullptr},
    {1013, 1016, QT_TRANSLATE_NOOP("CDevSetGeneral", "Volume:"), nullptr},
    {1017, 1018, QT_TRANSLATE_NOOP("CDevSetGeneral", "System Volume (0 - off):"), nullptr},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetGeneral", "Audio"), kAlarm},
    {1004, 0, QT_TRANSLATE_NOOP("CDevSetGeneral", "Vibro"), kAlarm},
    {1005, 0, QT_TRANSLATE_NOOP("CDevSetGeneral", "Visual"), kAlarm},
}};

} // namespace

CDevSetGeneral::CDevSetGeneral(SettingsPageModel &model, QWidget *parent)
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
