// kr3950: the GUI program.

#include "app/appconfig.h"
#include "app/instancelock.h"
#include "app/interfacelanguage.h"
#include "app/programpath.h"
#include "history/kr2840mainframe.h"
#include "instrument/kr3950library.h"

#include <QApplication>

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
    CKR2840MainFrame mainFrame;
    mainFrame.show();
    return application.exec();
}
