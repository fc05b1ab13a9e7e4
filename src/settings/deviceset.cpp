/*
 * Window of the instrument settings sheet. It adds one page per model page, creating the page
 * model and its widget only when the page is first shown. It keeps the Apply button tied to the
 * model's changed state. Applying stores through the model; on failure it switches to the failing
 * page and focuses its control around message 149.
 */
#include "settings/deviceset.h"

#include "settings/settingspage.h"
#include "settings/settingspagewidgets.h"

#include "app/stringtable.h"
#include "history/numberedmessage.h"

namespace kr3950 {

namespace {

constexpr int kCaption = 178;
constexpr int kParameterOutOfRange = 149;

} // namespace

CDeviceSet::CDeviceSet(InstrumentSettings &settings, AppConfig &config, QWidget *parent)
    : PropertySheet(parent), model_({settings, config}) {
    setObjectName(QStringLiteral("sheet%1").arg(kCaption));
    setWindowTitle(Text(kCaption));
    for (int index = 0; index < model_.pageCount(); ++index) {
        const SettingsPageInfo &info = model_.pageInfo(index);
        // The factory runs when the page is first shown; ShowPage then creates and fills the page
        // model before the widget is built over it.
        AddPage(SettingsPageCaption(info), [this, index, &info]() -> QWidget * {
            return CreateSettingsPageWidget(QString::fromLatin1(info.className), model_.ShowPage(index));
        });
    }
    model_.changed = [this] { SetApplyEnabled(model_.applyEnabled()); };
    SetActivePage(0);
}

// The page windows show models of this sheet: they go first.
CDeviceSet::~CDeviceSet() {
    DeletePageWidgets();
}

CSettingsPage *CDeviceSet::page(int index) const {
    return qobject_cast<CSettingsPage *>(pageWidget(index));
}

bool CDeviceSet::ApplyPages() {
    const SheetApplyResult result = model_.ApplyAll();
    SetApplyEnabled(model_.applyEnabled());
    if (result.ok)
        return true;
    SetActivePage(result.pageIndex);
    // page() gives null for a page without a window, and then no control is focused.
    QWidget *control =
        page(result.pageIndex) != nullptr ? page(result.pageIndex)->controlWidget(result.controlId) : nullptr;
    if (control != nullptr)
        control->setFocus(Qt::OtherFocusReason);
    ShowNumberedMessage(this, kParameterOutOfRange, MessageKind::Error);
    if (control != nullptr)
        control->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace kr3950
