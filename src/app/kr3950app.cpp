#include "app/kr3950app.h"

#include "app/appconfig.h"
#include "app/languagepack.h"
#include "app/screenshotwindows.h"
#include "app/stringtable.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>

namespace kr3950 {

namespace {
constexpr int kApplicationTitle = 57344;
// Time for the first paint of the shown window before it is grabbed.
constexpr int kScreenshotDelayMs = 700;

// $KR3950_SCREENSHOT_DELAY_MS overrides the wait (windows that fill over time).
int ScreenshotDelayMs() {
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("KR3950_SCREENSHOT_DELAY_MS", &ok);
    return ok && delay >= 0 ? delay : kScreenshotDelayMs;
}
} // namespace

CKR3950App::CKR3950App(AppConfig &config, const KR3950Library &library)
    : config_(config), library_(library), qtTranslationsFolder_(QtTranslationsFolder()) {}

// The main window goes before the document it shows.
CKR3950App::~CKR3950App() {
    screenshotWindow_.reset();
    mainFrame_.reset();
    document_.reset();
}

// The language pack res_*.qm beside the program replaces the English texts, and Qt's own
// translations its buttons and standard dialogs. Without a pack the English texts stay, while the
// language's number formats and month and weekday names apply.
void CKR3950App::LoadLanguagePack() {
    kr3950::LoadLanguagePack(config_.language, config_.programFolder, qtTranslationsFolder_);
}

bool CKR3950App::InitInstance() {
    LoadLanguagePack();
    QApplication::setApplicationName(Text(kApplicationTitle));
    document_ = std::make_unique<CKR3950Doc>(config_, library_);
    if (!document_->OnNewDocument(nullptr))
        return false;
    mainFrame_ = std::make_unique<CKR2840MainFrame>(*document_, config_);
    mainFrame_->setWindowTitle(Text(kApplicationTitle));
    mainFrame_->show();
    const QString screenshot = qEnvironmentVariable("KR3950_SCREENSHOT");
    if (!screenshot.isEmpty())
        ScheduleScreenshot(screenshot);
    return true;
}

void CKR3950App::ScheduleScreenshot(const QString &path) {
    QWidget *target = mainFrame_.get();
    const QString window = qEnvironmentVariable("KR3950_SCREENSHOT_WINDOW");
    if (!window.isEmpty()) {
        const qsizetype colon = window.indexOf(u':');
        ScreenshotContext context{config_, *document_, *mainFrame_,
                                  colon < 0 ? QString() : window.mid(colon + 1),
                                  qEnvironmentVariable("KR3950_SCREENSHOT_STEPS")};
        screenshotWindow_ = OpenScreenshotWindow(window.left(colon), context);
        if (!screenshotWindow_) {
            QTimer::singleShot(0, [] { QApplication::exit(1); });
            return;
        }
        screenshotWindow_->show();
        target = screenshotWindow_.get();
    }
    QTimer::singleShot(ScreenshotDelayMs(), target, [target, path] {
        const bool saved = target->grab().save(path, "PNG");
        QApplication::exit(saved ? 0 : 1);
    });
}

} // namespace kr3950
