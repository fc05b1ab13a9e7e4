/*
 * Builds the CsI detector's technological settings page. A fixed table of twenty-four rows, each
 * giving a number and a label, goes with the dialog id and translation context to CDetectorPage.
 * The constructor then splits the rows into two columns. The table is built at compile time, and
 * the page adds nothing beyond this table and the split.
 */
#include "settings/devsettechnocsi.h"

#include <array>

namespace kr3950 {

namespace {

// The dialog this page stands for; it goes unchanged to the CDetectorPage constructor.
constexpr int kDialogId = 342;
// Repeats the context the labels below are marked with in QT_TRANSLATE_NOOP, so the two must be
// kept equal.
constexpr char kContext[] = "CDevSetTechnoCsI";
// Twelve fields on the left, from Shift on beside them.
constexpr int kRightColumnFrom = 12;

// The auto-calibration numbers do not ascend (1028 comes before 1026, and 1029 comes last). The
// list keeps the label order of each set (Min, Max, Ener), with the FWHM coefficient at the end.
constexpr std::array<PageRow, 24> kRows = {{
    {1009, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Maximum Calibration Time, sec:"), nullptr},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Minimum Calibration Counts:"), nullptr},
    {1011, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Am241 Hi Threshold:"), nullptr},
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Cs137 Lo Threshold:"), nullptr},
    {1013, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Cs137 Hi Threshold:"), nullptr},
    {1014, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Co60 Lo Threshold:"), nullptr},
    {1015, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Co60 Hi Threshold:"), nullptr},
    {1016, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "FAP Coefficient:"), nullptr},
    {1017, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Init Threshold:"), nullptr},
    {1018, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Shutdown Timeout, sec:"), nullptr},
    {1019, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "L1"), nullptr},
    {1020, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "L2"), nullptr},
    {1021, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "Shift"), nullptr},
    {1022, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "K_Am241"), nullptr},
    {1023, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "K_Co60"), nullptr},
    {1024, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "K_Temp"), nullptr},
    {1025, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "NegSpikeThres:"), nullptr},
    {1028, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalMin1:"), nullptr},
    {1026, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalMax1:"), nullptr},
    {1027, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalEner1:"), nullptr},
    {1032, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalMin2:"), nullptr},
    {1030, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalMax2:"), nullptr},
    {1031, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalEner2:"), nullptr},
    {1029, 0, QT_TRANSLATE_NOOP("CDevSetTechnoCsI", "AutoCalFWHMcoef:"), nullptr},
}};

} // namespace

// The second field of every row is 0 and the fourth is null; only the first number and the label
// differ from row to row.
CDevSetTechnoCsI::CDevSetTechnoCsI(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {
    // 24 rows split at index 12 leave twelve rows in each column: indices 0 to 11 on the left, and
    // 12 (Shift) to 23 (AutoCalFWHMcoef) on the right.
    FoldRows(kRightColumnFrom);
}

} // namespace kr3950
