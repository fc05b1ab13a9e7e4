#include "app/kr3950app.h"

#include "app/appconfig.h"
#include "app/languagepack.h"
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
} // namespace

CKR3950App::CKR3950App(AppConfig &config, const KR3950Library &library)
    : config_(config), library_(library) {}

// The main window goes before the document it shows.
CKR3950App::~CKR3950App() {
    mainFrame_.reset();
    document_.reset();
}

// The language pack res_*.qm beside the program replaces the English texts. Without a pack the
// English texts stay, while the language's number formats and month and weekday names apply.
void CKR3950App::LoadLanguagePack() {
    kr3950::LoadLanguagePack(config_.language, config_.programFolder);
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

void CKR3950App::ScheduleScreenshot(const QString &path) const {
    CKR2840MainFrame *frame = mainFrame_.get();
    QTimer::singleShot(kScreenshotDelayMs, frame, [frame, path] {
        const bool saved = frame->grab().save(path, "PNG");
        QApplication::exit(saved ? 0 : 1);
    });
}

} // namespace kr3950
