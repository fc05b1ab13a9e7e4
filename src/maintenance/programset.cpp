/*
 * Builds the Program Settings sheet from two page factories handed to AddPage and applies those
 * pages in order. Each page's modified signal turns Apply on. The General page's updaterStarted
 * signal ends the sheet with kUpdaterStarted. ApplyPages reaches the pages by index through
 * pageWidget, so a page that has no widget is skipped.
 */
#include "maintenance/programset.h"

#include "app/stringtable.h"
#include "history/numberedmessage.h"
#include "maintenance/programsetgen.h"
#include "reporting/programsettzenet.h"

namespace kr3950 {

namespace {

constexpr int kCaption = 182;

} // namespace

CProgramSet::CProgramSet(AppConfig &config, const KR3950Library &library, ReportingLibraries &libraries,
                         QWidget *parent)
    : PropertySheet(parent) {
    // With kCaption 182 the object name is "sheet182"; the caption text comes from the same string
    // id.
    setObjectName(QStringLiteral("sheet%1").arg(kCaption));
    setWindowTitle(Text(kCaption));
    AddPage(CProgramSetGen::tr("General"), [this, &config, &library]() -> QWidget * {
        auto *page = new CProgramSetGen(config, library);
        connect(page, &CProgramSetGen::modified, this, [this] { SetApplyEnabled(true); });
        // Result 3 tells the caller of exec that the updater is running and the program has to
        // end.
        connect(page, &CProgramSetGen::updaterStarted, this, [this] { done(kUpdaterStarted); });
        return page;
    });
    AddPage(CProgramSettZENET::tr("ZENET"), [this, &config, &libraries]() -> QWidget * {
        auto *page = new CProgramSettZENET(config, libraries);
        connect(page, &CProgramSettZENET::modified, this, [this] { SetApplyEnabled(true); });
        return page;
    });
    SetActivePage(kGeneralPage);
}

CProgramSet::~CProgramSet() {
    // The page widgets are deleted here, while the sheet is still a CProgramSet and before the
    // PropertySheet base is destroyed.
    DeletePageWidgets();
}

CProgramSetGen *CProgramSet::generalPage() const {
    return qobject_cast<CProgramSetGen *>(pageWidget(kGeneralPage));
}

CProgramSettZENET *CProgramSet::zenetPage() const {
    return qobject_cast<CProgramSettZENET *>(pageWidget(kZenetPage));
}

// Pages in tree order; a page that refuses its values is shown with its message and keeps the
// sheet open.
bool CProgramSet::ApplyPages() {
    // General's Apply returns nothing and cannot refuse, so it is stored before ZENET is checked.
    if (CProgramSetGen *general = generalPage())
        general->Apply();
    if (CProgramSettZENET *zenet = zenetPage()) {
        // A nonzero return is the number of the message that explains the refusal; zero means
        // ZENET took its values.
        if (const int refused = zenet->Apply()) {
            // The sheet switches to the ZENET page first, so the refused field is in view when the
            // message appears.
            SetActivePage(kZenetPage);
            ShowNumberedMessage(this, refused, MessageKind::Error);
            return false;
        }
    }
    // Apply is turned off only when every page that exists has been stored.
    SetApplyEnabled(false);
    return true;
}

} // namespace kr3950
