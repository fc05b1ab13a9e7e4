/*
 * Window of the General page: eight labelled controls, three of them in an Alarm group, on the
 * plain settings page. The identity and owner fields are widened so that their text shows whole.
 */
#include "settings/devsetgeneral.h"

#include <QFontMetrics>

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 323;
constexpr char kContext[] = "CDevSetGeneral";
// The identity and the owner are shown whole: room for this many characters.
constexpr int kTextFieldCharacters = 34;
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
    : CSettingsPage(model, kDialogId, kContext, kRows, parent) {
    for (int id : {1008, 1009}) {
        // A control that is not on the page is skipped.
        if (QWidget *field = controlWidget(id))
            field->setMinimumWidth(field->fontMetrics().averageCharWidth() * kTextFieldCharacters);
    }
}

} // namespace kr3950
