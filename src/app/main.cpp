// kr3950: the GUI program.

#include "app/appconfig.h"
#include "app/applicationicon.h"
#include "app/instancelock.h"
#include "app/interfacelanguage.h"
#include "app/kr3950app.h"
#include "app/poolthreads.h"
#include "app/programpath.h"
#include "app/terminationsignals.h"
#include "instrument/kr3950library.h"
#include "settings/leftovertempfiles.h"

#include <QApplication>

#include <cstdio>

namespace {
// The program ends at start because the instrument's settings could not be read, or because its
// instance lock cannot be used at all.
constexpr int kExitSettingsNotRead = 1;
constexpr int kExitLockUnusable = 1;
} // namespace

int main(int argc, char *argv[]) {
    using namespace kr3950;
    // The configuration record is complete before the application object exists.
    AppConfig &config = AppConfig::CreateGlobal(RunningProgramPath(), KR3950Library::Instance());
    // One copy at a time, the updater included: a second start ends at once, without a word. A lock
    // file that cannot be used is no sign of another copy; ending silently would hide why the
    // program never starts.
    InstanceLock instanceLock;
    if (!instanceLock.TryAcquire()) {
        if (!instanceLock.unusable())
            return 0;
        std::fprintf(stderr, "kr3950: cannot use the instance lock file: %s (%s)\n",
                     instanceLock.path().c_str(), instanceLock.problem().c_str());
        return kExitLockUnusable;
    }
    InterfaceLanguage::Select(config.language);
    // Temporary copies of instrument files whose writers were killed.
    RemoveLeftoverTempFiles();

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(DesktopFileName());
    QApplication::setWindowIcon(ApplicationIcon());
    CKR3950App app(config, KR3950Library::Instance());
    // SIGTERM (a logout) and SIGINT end the program as closing its main window does: the windows
    // close, the event loop ends with 0 and the application object's end stops the reporting thread.
    const TerminationSignals termination([](int) {
        QApplication::closeAllWindows();
        QApplication::exit(0);
    });
    if (!app.InitInstance())
        return kExitSettingsNotRead;
    const int result = application.exec();
    FinishPoolThreads();
    return result;
}
