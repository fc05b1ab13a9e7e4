/*
 * Window of the CsI autocalibration page: four labelled controls, none grouped, laid out from the
 * rows by the detector page base, which also handles refused list changes.
 */
#include "settings/devsetautocalcsi.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 346;
constexpr char kContext[] = "CDevSetAutoCalCsI";

constexpr std::array<PageRow, 4> kRows = {{
    {1004, 0, QT_TRANSLATE_NOOP("CDevSetAutoCalCsI", "Enable Autocalibration"), nullptr},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetAutoCalCsI", "AutoCalSigma:"), nullptr},
    {1011, 0, QT_TRANSLATE_NOOP("CDevSetAutoCalCsI", "AutoCalUp:"), nullptr},
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetAutoCalCsI", "AutoCalDown:"), nullptr},
}};

} // namespace

CDevSetAutoCalCsI::CDevSetAutoCalCsI(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
