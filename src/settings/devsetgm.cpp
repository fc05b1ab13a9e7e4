/*
 * Window of the GM detector page: eight ungrouped fields labelled with the names of the GM file
 * items that ReadGmXml reads in technological mode, in the order arg_A, arg_C, HV, delta, xDER,
 * xAlfa, xBeta, datasource.
 */
#include "settings/devsetgm.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 347;
constexpr char kContext[] = "CDevSetGM";

constexpr std::array<PageRow, 8> kRows = {{
    {1013, 0, QT_TRANSLATE_NOOP("CDevSetGM", "arg_A"), nullptr},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetGM", "arg_C"), nullptr},
    {1011, 0, QT_TRANSLATE_NOOP("CDevSetGM", "HV"), nullptr},
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetGM", "delta"), nullptr},
    {1014, 0, QT_TRANSLATE_NOOP("CDevSetGM", "xDER"), nullptr},
    {1015, 0, QT_TRANSLATE_NOOP("CDevSetGM", "xAlfa"), nullptr},
    {1016, 0, QT_TRANSLATE_NOOP("CDevSetGM", "xBeta"), nullptr},
    {1017, 0, QT_TRANSLATE_NOOP("CDevSetGM", "datasource:"), nullptr},
}};

} // namespace

CDevSetGM::CDevSetGM(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
