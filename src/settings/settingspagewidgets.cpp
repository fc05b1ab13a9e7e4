/*
 * Maps a page's class name to the window that shows its model, using the same class names as the
 * page table so that the sheet can build a window for each page it holds. The lookup is a linear
 * search over a constant array, and a name it does not find gives nullptr.
 */
#include "settings/settingspagewidgets.h"

#include "settings/devsetgeneral.h"
#include "settings/devsethistory.h"
#include "settings/devsetidentify.h"
#include "settings/devsetmeasure.h"
#include "settings/devsetpower.h"
#include "settings/devsettimeouts.h"

#include "settings/devsetautocalcsi.h"
#include "settings/devsetcsi.h"
#include "settings/devsetdercoeffcsi.h"
#include "settings/devsetgm.h"
#include "settings/devsetneutron.h"
#include "settings/devsettechnocsi.h"
#include "settings/devsetthresholdscsi.h"

namespace kr3950 {

namespace {

// One instantiation per window class, so that each array row holds a plain function pointer; the
// window is made with new and returned to the caller.
template <typename Page> CSettingsPage *create(SettingsPageModel &model, QWidget *parent) {
    return new Page(model, parent);
}

struct PageWidget {
    const char *className;
    CSettingsPage *(*create)(SettingsPageModel &model, QWidget *parent);
};

constexpr PageWidget kPageWidgets[] = {
    {"CDevSetGeneral", create<CDevSetGeneral>},
    {"CDevSetTimeouts", create<CDevSetTimeouts>},
    {"CDevSetHistory", create<CDevSetHistory>},
    {"CDevSetPower", create<CDevSetPower>},
    {"CDevSetMeasure", create<CDevSetMeasure>},
    {"CDevSetIdentify", create<CDevSetIdentify>},
    {"CDevSetCsI", create<CDevSetCsI>},
    {"CDevSetTechnoCsI", create<CDevSetTechnoCsI>},
    {"CDevSetThresholdsCsI", create<CDevSetThresholdsCsI>},
    {"CDevSetDERCoeffCsI", create<CDevSetDERCoeffCsI>},
    {"CDevSetAutoCalCsI", create<CDevSetAutoCalCsI>},
    {"CDevSetGM", create<CDevSetGM>},
    {"CDevSetNeutron", create<CDevSetNeutron>},
};

} // namespace

// Each stored name is compared as Latin-1 with the whole QString, case-sensitively; the first
// match wins.
CSettingsPage *CreateSettingsPageWidget(const QString &className, SettingsPageModel &model, QWidget *parent) {
    for (const PageWidget &page : kPageWidgets) {
        if (className == QLatin1String(page.className))
            return page.create(model, parent);
    }
    return nullptr;
}

} // namespace kr3950
