/*
 * Window of the neutron detector page: the serial number and coefficient N, then five fields
 * labelled like the calibration time, threshold and level items that ReadNeutronXml reads only in
 * technological mode.
 */
#include "settings/devsetneutron.h"

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 348;
constexpr char kContext[] = "CDevSetNeutron";

// The labels of the technological fields hide with them.
constexpr std::array<PageRow, 7> kRows = {{
    {1038, 0, QT_TRANSLATE_NOOP("CDevSetNeutron", "Serial Number:"), nullptr},
    {1039, 1040, QT_TRANSLATE_NOOP("CDevSetNeutron", "Coefficient N:"), nullptr},
    {1033, 0, QT_TRANSLATE_NOOP("CDevSetNeutron", "Calibration Time:"), nullptr},
    {1034, 0, QT_TRANSLATE_NOOP("CDevSetNeutron", "Hi Threshold:"), nullptr},
    {1035, 0, QT_TRANSLATE_NOOP("CDevSetNeutron", "Lo Threshold:"), nullptr},
    {1036, 0, QT_TRANSLATE_NOOP("CDevSetNeutron", "Hi Level:"), nullptr},
    {1037, 0, QT_TRANSLATE_NOOP("CDevSetNeutron", "Lo Level:"), nullptr},
}};

} // namespace

CDevSetNeutron::CDevSetNeutron(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {}

} // namespace kr3950
