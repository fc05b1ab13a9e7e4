/*
 * Window of the CsI detector page. The rows build blocks of fields, either single ungrouped rows
 * or rows sharing a group caption, and the constructor then moves those blocks into two columns.
 * The first two blocks go left and the rest go right, while whatever follows them in the page
 * layout stays below.
 */
#include "settings/devsetcsi.h"

#include <QBoxLayout>

#include <array>

namespace kr3950 {

namespace {

constexpr int kDialogId = 328;
constexpr char kContext[] = "CDevSetCsI";
constexpr char kTemperature[] = QT_TRANSLATE_NOOP("CDevSetCsI", "Temperature:");
constexpr char kFirstPoint[] = QT_TRANSLATE_NOOP("CDevSetCsI", "First Point:");
constexpr char kSecondPoint[] = QT_TRANSLATE_NOOP("CDevSetCsI", "Second Point:");
constexpr char kAutocalibration[] = QT_TRANSLATE_NOOP("CDevSetCsI", "Energy Autocalibration:");

constexpr std::array<PageRow, 20> kRows = {{
    {1008, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Serial Number:"), nullptr},
    {1013, 1015, QT_TRANSLATE_NOOP("CDevSetCsI", "Coefficient N:"), nullptr},
    {1012, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "FWHM1, keV:"), nullptr},
    {1014, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Energy1, keV:"), nullptr},
    {1017, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "FWHM2, keV:"), nullptr},
    {1018, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Energy2, keV:"), nullptr},
    {1020, 0, nullptr, kTemperature},
    {1009, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Coefficient A:"), kTemperature},
    {1010, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Coefficient B:"), kTemperature},
    {1011, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "dFWHM:"), kTemperature},
    {1016, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Coefficient K1:"), kTemperature},
    {1019, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Coefficient K2:"), kTemperature},
    {1030, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Source:"), nullptr},
    {1027, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Start channel:"), kFirstPoint},
    {1028, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "End channel:"), kFirstPoint},
    {1033, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Energy, keV:"), kFirstPoint},
    {1031, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Start channel:"), kSecondPoint},
    {1032, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "End channel:"), kSecondPoint},
    {1034, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "Energy, keV:"), kSecondPoint},
    {1029, 0, QT_TRANSLATE_NOOP("CDevSetCsI", "dFWHM:"), kAutocalibration},
}};

// The page's blocks as the rows make them: the detector's own fields and the temperature group
// on the left, the autocalibration source and its three groups on the right.
constexpr int kLeftBlocks = 2;

} // namespace

CDevSetCsI::CDevSetCsI(SettingsPageModel &model, QWidget *parent)
    : CDetectorPage(model, kDialogId, kContext, kRows, parent) {
    // Without a box layout the page keeps its single column.
    auto *page = qobject_cast<QBoxLayout *>(layout());
    if (page == nullptr)
        return;
    // Each new layout gets its parent when it is added, and insertLayout hands the whole column
    // pair to the page.
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    // Blocks are taken from the front until the first spacer, which stays in place along with
    // everything after it. The loop also ends once the layout is empty.
    for (int block = 0; page->count() > 0 && page->itemAt(0)->spacerItem() == nullptr; ++block)
        (block < kLeftBlocks ? left : right)->addItem(page->takeAt(0));
    // The stretches keep both columns top-aligned when one is taller than the other.
    left->addStretch();
    right->addStretch();
    columns->addLayout(left);
    columns->addLayout(right);
    // Index 0 is where the moved blocks were, so the columns come ahead of the remaining spacer.
    page->insertLayout(0, columns);
}

} // namespace kr3950
