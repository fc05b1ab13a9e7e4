// Instrument > Edit Nuclides Library with the real LibraryEditor beside the program. The test
// program links the windows as the program does (the spectrum window among them), so that types
// of the same name in two subsystems would meet here as they meet there.

#include "app/kr3950app.h"
#include "guitestsupport.h"
#include "history/kr2840mainframe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

using namespace kr3950;
using namespace kr3950::test;

namespace {

constexpr int kEditNuclidesLibrary = 32824;

// A nuclide with one line added to the user library and saved, as the user makes it.
constexpr char kAddAndSave[] = "library=user;click=addNuclide;cell=nuclideTable,last,0,Xx-99;"
                               "cell=nuclideTable,last,2,1.5 y;click=addLine;cell=lineTable,last,0,123.4;"
                               "cell=lineTable,last,1,56.7;click=saveButton";

class EnvironmentScope {
public:
    EnvironmentScope(const char *name, const QByteArray &value) : name_(name), previous_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentScope() { qputenv(name_, previous_); }

private:
    const char *name_;
    QByteArray previous_;
};

TEST(NuclidesLibraryMenuTest, TheRealEditorsSaveReplacesTheLibraryAndTheProgramGoesOn) {
    QTemporaryDir temp;
    const EnvironmentScope tmpdir("TMPDIR", QFile::encodeName(temp.path()));
    const EnvironmentScope steps("KR3950_EDITOR_STEPS", kAddAndSave);
    GuiInstrument gui;
    CopyDemoInstrument(gui.instrument);
    gui.Construct();
    const QFileInfo editor(QStringLiteral(LIBRARY_EDITOR_PATH));
    gui.config.programFolder = editor.absolutePath() + QLatin1Char('/');
    gui.config.libraryEditorName = editor.fileName();
    const QByteArray before = gui.instrument.ReadFile("LIB.XML");

    CKR3950App app(gui.config, gui.library);
    ASSERT_TRUE(app.InitInstance());
    QAction *command = app.mainFrame()->action(kEditNuclidesLibrary);
    ASSERT_TRUE(command->isEnabled());
    QMenuBar *bar = app.mainFrame()->menuBar();
    QAction *title = nullptr;
    for (QAction *candidate : bar->actions()) {
        if (candidate->menu() != nullptr && candidate->menu()->actions().contains(command))
            title = candidate;
    }
    ASSERT_NE(title, nullptr);

    ModalDriver modals;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu *menu = title->menu();
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());

    EXPECT_TRUE(modals.seen().isEmpty()) << modals.seen().join('|').toStdString();
    const QByteArray after = gui.instrument.ReadFile("LIB.XML");
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.contains("<Nuclide Name=\"Xx-99\" Type=\"Industrial\" HalfLife=\"1.5 y\">"))
        << after.constData();
    EXPECT_TRUE(after.contains("<Line Energy=\"123.40\" Intensity=\"56.7\"/>")) << after.constData();
    EXPECT_TRUE(after.contains("Name=\"Am-241\"")) << after.constData();
    EXPECT_TRUE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // The program goes on: the command runs again, this time closed without saving.
    const EnvironmentScope close("KR3950_EDITOR_STEPS", "click=closeButton");
    command->trigger();
    EXPECT_EQ(gui.instrument.ReadFile("LIB.XML"), after);
}

} // namespace
