// kr3950: the GUI program.

#include "app/appconfig.h"
#include "app/instancelock.h"
#include "app/interfacelanguage.h"
#include "app/kr3950app.h"
#include "app/programpath.h"
#include "instrument/kr3950library.h"

#include <QApplication>

namespace {
// The program ends at start because the instrument's settings could not be read.
constexpr int kExitSettingsNotRead = 1;
} // namespace

int main(int argc, char *argv[]) {
    using namespace kr3950;
    // The configuration record is complete before the application object exists.
    AppConfig &config = AppConfig::CreateGlobal(RunningProgramPath(), KR3950Library::Instance());
    // One copy at a time, the updater included: a second start ends at once, without a word.
    InstanceLock instanceLock;
    if (!instanceLock.TryAcquire())
        return 0;
    InterfaceLanguage::Select(config.language);

    QApplication application(argc, argv);
    CKR3950App app(config, KR3950Library::Instance());
    if (!app.InitInstance())
        return kExitSettingsNotRead;
    return application.exec();
}
