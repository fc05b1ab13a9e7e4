#include "settings/settingspagewidgets.h"

#include "settings/devsetgeneral.h"
#include "settings/devsethistory.h"
#include "settings/devsetidentify.h"
#include "settings/devsetmeasure.h"
#include "settings/devsetpower.h"
#include "settings/devsettimeouts.h"

namespace kr3950 {

namespace {

template <typename Page> CSettingsPage *create(SettingsPageModel &model, QWidget *parent) {
    return new Page(model, parent);
}

struct PageWidget {
    const char *className;
    CSettingsPage *(*create)(SettingsPageModel &model, QWidget *parent);
};

constexpr PageWidget kPageWidgets[] = {
    {"CDevSetTimeouts", create<CDevSetTimeouts>}, {"CDevSetHistory", create<CDevSetHistory>},
    {"CDevSetGeneral", create<CDevSetGeneral>},   {"CDevSetPower", create<CDevSetPower>},
    {"CDevSetMeasure", create<CDevSetMeasure>},   {"CDevSetIdentify", create<CDevSetIdentify>},
};

} // namespace

CSettingsPage *CreateSettingsPageWidget(const QString &className, SettingsPageModel &model, QWidget *parent) {
    for (const PageWidget &page : kPageWidgets) {
        if (className == QLatin1String(page.className))
            return page.create(model, parent);
    }
    return nullptr;
}

} // namespace kr3950
