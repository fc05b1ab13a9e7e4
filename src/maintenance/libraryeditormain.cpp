// LibraryEditor LANGUAGE LIBRARY TEMPFILE: the nuclides library editor the program starts for Edit
// Nuclides Library. It ends with 0 after Save (the library is in TEMPFILE) or after closing (TEMPFILE
// deleted), with 1 when LIBRARY cannot be read (TEMPFILE deleted) and with 2 for a wrong command line.
//
// With KR3950_SCREENSHOT=<file.png> set, the shown window saves a picture of itself there and the
// editor ends as after closing without saving (TEMPFILE deleted); KR3950_SCREENSHOT_STEPS
// ("library=test;nuclide=3") chooses what it shows and KR3950_SCREENSHOT_DELAY_MS the wait before the
// picture.
//
// KR3950_EDITOR_STEPS plays steps on the shown window as a user would make them, for scripts and
// tests that run the editor unattended: "library=NAME", "nuclide=ROW", "click=BUTTON" (the push
// button of that object name: addNuclide, addLine, saveButton, closeButton, ...) and
// "cell=TABLE,ROW,COLUMN,VALUE" (a value typed into a cell of nuclideTable or lineTable; ROW "last"
// is the last row). Steps are separated by ";".

#include "app/applicationicon.h"
#include "app/languagepack.h"
#include "app/poolthreads.h"
#include "maintenance/libraryeditorwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTableView>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kScreenshotDelayMs = 700;

// A value typed into a cell: "TABLE,ROW,COLUMN,VALUE"; the value may hold commas.
bool SetCell(kr3950::CLibraryEditorWindow &window, const QString &value) {
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 4)
        return false;
    auto *table = window.findChild<QTableView *>(parts[0].trimmed());
    if (table == nullptr || table->model() == nullptr)
        return false;
    QAbstractItemModel &model = *table->model();
    const QString rowText = parts[1].trimmed();
    bool rowOk = rowText == QLatin1String("last");
    const int row = rowOk ? model.rowCount() - 1 : rowText.toInt(&rowOk);
    bool columnOk = false;
    const int column = parts[2].toInt(&columnOk);
    if (!rowOk || !columnOk)
        return false;
    const QModelIndex index = model.index(row, column);
    return index.isValid() && model.setData(index, parts.mid(3).join(QLatin1Char(',')), Qt::EditRole);
}

void ApplySteps(kr3950::CLibraryEditorWindow &window, const QString &steps) {
    for (const QString &step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = step.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = step.section(QLatin1Char('='), 1).trimmed();
        bool done = true;
        if (name == QLatin1String("library")) {
            window.ShowLibrary(value);
        } else if (name == QLatin1String("nuclide")) {
            window.SelectNuclide(value.toInt());
        } else if (name == QLatin1String("click")) {
            auto *button = window.findChild<QAbstractButton *>(value);
            done = button != nullptr && button->isEnabled();
            if (done)
                button->click();
        } else if (name == QLatin1String("cell")) {
            done = SetCell(window, value);
        } else {
            done = false;
        }
        if (!done)
            std::fprintf(stderr, "LibraryEditor: step \"%s\" cannot be made\n", qPrintable(step));
    }
}

void ScheduleScreenshot(kr3950::CLibraryEditorWindow &window, const QString &path, const QString &tempFile) {
    ApplySteps(window, qEnvironmentVariable("KR3950_SCREENSHOT_STEPS"));
    bool ok = false;
    const int delay = qEnvironmentVariableIntValue("KR3950_SCREENSHOT_DELAY_MS", &ok);
    QTimer::singleShot(ok && delay >= 0 ? delay : kScreenshotDelayMs, &window, [&window, path, tempFile] {
        const bool saved = window.grab().save(path, "PNG");
        QFile::remove(tempFile);
        QApplication::exit(saved ? 0 : 1);
    });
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
        ScheduleScreenshot(window, screenshot, arguments[3]);
    const QString steps = qEnvironmentVariable("KR3950_EDITOR_STEPS");
    if (!steps.isEmpty())
        QTimer::singleShot(0, &window, [&window, steps] { ApplySteps(window, steps); });
    const int result = application.exec();
    kr3950::FinishPoolThreads();
    return result;
}
