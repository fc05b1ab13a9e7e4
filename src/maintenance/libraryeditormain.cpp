// LibraryEditor LANGUAGE LIBRARY TEMPFILE: the nuclides library editor the program starts for Edit
// Nuclides Library. It ends with 0 after Save (the library is in TEMPFILE) or after closing (TEMPFILE
// deleted), with 1 when LIBRARY cannot be read (TEMPFILE deleted) and with 2 for a wrong command line.
//
// With KR3950_SCREENSHOT=<file.png> set, the shown window saves a picture of itself there and the
// editor ends, leaving TEMPFILE alone; KR3950_SCREENSHOT_STEPS ("library=test;nuclide=3") chooses
// what it shows and KR3950_SCREENSHOT_DELAY_MS the wait before the picture.

#include "app/applicationicon.h"
#include "app/languagepack.h"
#include "app/poolthreads.h"
#include "maintenance/libraryeditorwindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kScreenshotDelayMs = 700;

void ApplyScreenshotSteps(kr3950::CLibraryEditorWindow &window, const QString &steps) {
    for (const QString &step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = step.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = step.section(QLatin1Char('='), 1).trimmed();
        if (name == QLatin1String("library"))
            window.ShowLibrary(value);
        else if (name == QLatin1String("nuclide"))
            window.SelectNuclide(value.toInt());
        else
            std::fprintf(stderr, "LibraryEditor: unknown screenshot step \"%s\"\n", qPrintable(step));
    }
}

void ScheduleScreenshot(kr3950::CLibraryEditorWindow &window, const QString &path) {
    ApplyScreenshotSteps(window, qEnvironmentVariable("KR3950_SCREENSHOT_STEPS"));
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("KR3950_SCREENSHOT_DELAY_MS", &ok);
    QTimer::singleShot(ok && delay >= 0 ? delay : kScreenshotDelayMs, &window,
                       [&window, path] { QApplication::exit(window.grab().save(path, "PNG") ? 0 : 1); });
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(kr3950::DesktopFileName());
    QApplication::setWindowIcon(kr3950::ApplicationIcon());
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: LibraryEditor LANGUAGE LIBRARY TEMPFILE\n");
        return 2;
    }
    kr3950::LoadLanguagePack(arguments[1].toInt(), QCoreApplication::applicationDirPath());

    kr3950::CLibraryEditorWindow window(arguments[2], arguments[3]);
    if (!window.Open())
        return 1;
    QObject::connect(&window, &QDialog::finished, &application, [] { QApplication::exit(0); });
    window.show();
    const QString screenshot = qEnvironmentVariable("KR3950_SCREENSHOT");
    if (!screenshot.isEmpty())
        ScheduleScreenshot(window, screenshot);
    const int result = application.exec();
    kr3950::FinishPoolThreads();
    return result;
}
