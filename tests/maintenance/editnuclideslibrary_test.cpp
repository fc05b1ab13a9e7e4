// Edit Nuclides Library (command 32824) with stand-in editors: shell scripts named LibraryEditor in
// a scratch program folder, each keeping one side of the temporary-file contract.

#include "app/kr3950app.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "support/qtprinters.h"
#include "ui/guitestsupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// ModalDriver records each box with its message name first and its text after, so the expected
// entries carry both.
constexpr char kCannotStart[] = "message217: ERROR! Cannot start nuclides library editor!";
constexpr char kCannotSave[] = "message218: ERROR! Cannot save nuclides library file!";

class EditNuclidesLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // The command creates its temporary file under TMPDIR, so pointing TMPDIR at a private
        // folder lets TempFiles() see every leftover; the old value is kept for TearDown.
        previousTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempFolder.path()));
        // The demo LIB.XML bytes are kept in demo, the reference each test compares the library
        // with afterwards.
        CopyDemoFiles(gui.instrument, {"LIB.XML"});
        demo = gui.instrument.ReadFile("LIB.XML");
        gui.Construct();
        // A blank in the folder shows that no shell splits the command line.
        editorFolder = scratch.path() + QStringLiteral("/program folder/");
        ASSERT_TRUE(QDir().mkpath(editorFolder));
        gui.config.programFolder = editorFolder;
        // Language 2 is what the editor receives as its first argument, as
        // TheEditorGetsTheLanguageTheLibraryAndANewEmptyFile checks.
        gui.config.language = 2;
        document = std::make_unique<CKR3950Doc>(gui.config, gui.library);
        // Clearing the log leaves only the calls made by the command itself to be compared.
        gui.instrument.ClearLog();
    }
    void TearDown() override { qputenv("TMPDIR", previousTmp_); }

    // The stand-in editor: $1 language, $2 LIB.XML, $3 the temporary file.
    void PutEditor(const QByteArray &script, bool executable = true) const {
        QFile file(editorFolder + QStringLiteral("LibraryEditor"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + "\n");
        file.close();
        // Without ExeOwner the script exists but cannot run, the case in which the command reports
        // that the editor cannot start.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner |
                            (executable ? QFile::ExeOwner : QFile::Permission()));
    }
    // Runs the command; answers the message boxes it showed.
    QStringList Run() const {
        // The driver is made before the command runs so that every message box the command shows
        // is recorded; seen() gives them back in order.
        ModalDriver modals;
        document->OnEditNuclidesLibrary(nullptr);
        return modals.seen();
    }
    // Hidden files are listed too, so a dot-named leftover still fails the emptiness check.
    QStringList TempFiles() const { return QDir(tempFolder.path()).entryList(QDir::Files | QDir::Hidden); }

    GuiInstrument gui;
    QTemporaryDir tempFolder;
    QTemporaryDir scratch;
    QString editorFolder;
    QByteArray demo;
    std::unique_ptr<CKR3950Doc> document;
    QByteArray previousTmp_;
};

TEST_F(EditNuclidesLibraryTest, TheEditorsOutcomeDecidesWhatHappensToTheLibrary) {
    // The library expected after a successful edit: the demo with one HalfLife value changed, the
    // same change the sed script in save makes.
    const QByteArray changed = QByteArray(demo).replace("HalfLife=\"271.7 d\"", "HalfLife=\"271.8 d\"");
    const QByteArray save = "sed 's/HalfLife=\"271.7 d\"/HalfLife=\"271.8 d\"/' \"$2\" > \"$3\"";
    struct Case {
        const char *name;
        QByteArray script; // nullptr: no editor at all
        const char *control;
        QByteArray library; // LIB.XML afterwards; empty: unchanged
        QStringList log;
        QStringList messages;
        bool executable = true;
    };
    // In these cases write access is asked for only after the editor exits normally with a valid,
    // changed file. The failing cases log nothing. The refused case logs the one failed open and
    // no close.
    const Case cases[] = {
        {"saves a changed library", save, "", changed, {"OpenWriteAccess 1", "CloseWriteAccess"}, {}},
        {"deletes the file", "rm \"$3\"", "", {}, {}, {}},
        {"leaves it empty", "exit 0", "", {}, {}, {kCannotSave}},
        {"crashes after writing", save + "\nkill -SEGV $$", "", {}, {}, {kCannotSave}},
        {"ends with an error code", save + "\nexit 3", "", {}, {}, {kCannotSave}},
        {"leaves an invalid library",
         "sed 's/Energy=\"26.34\"/Energy=\"0\"/' \"$2\" > \"$3\"",
         "",
         {},
         {},
         {kCannotSave}},
        {"leaves another file", "echo '<Parameters/>' > \"$3\"", "", {}, {}, {kCannotSave}},
        {"write access refused",
         save,
         "[instrument]\nwriteAccess=0\n",
         {},
         {"OpenWriteAccess 0"},
         {kCannotSave}},
        {"no editor", {}, "", {}, {}, {kCannotStart}},
        {"editor not executable", "rm \"$3\"", "", {}, {}, {kCannotStart}, false},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Each pass restores LIB.XML, the control text, the log and the editor, so no case sees
        // what an earlier one left.
        gui.instrument.WriteFile("LIB.XML", demo);
        gui.instrument.SetControl(test.control);
        gui.instrument.ClearLog();
        QFile::remove(editorFolder + "LibraryEditor");
        // Only the no-editor case has a null script; every other case writes one, executable
        // unless the case says otherwise.
        if (!test.script.isNull())
            PutEditor(test.script, test.executable);
        EXPECT_EQ(Run(), test.messages);
        // An empty expected library means the file must still equal demo byte for byte.
        EXPECT_EQ(gui.instrument.ReadFile("LIB.XML"), test.library.isEmpty() ? demo : test.library);
        EXPECT_EQ(gui.instrument.LogLines(), test.log);
        // Whatever the outcome, the temporary file must be gone; the failure message names any
        // leftovers.
        EXPECT_TRUE(TempFiles().isEmpty()) << TempFiles().join(' ').toStdString();
    }
}

TEST_F(EditNuclidesLibraryTest, TheEditorGetsTheLanguageTheLibraryAndANewEmptyFile) {
    // The script writes each argument on its own line into a file beside itself. It appends empty
    // only if the third argument is an existing file of zero bytes. It then deletes that file, so
    // the command ends without a message.
    PutEditor("printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments\"\n"
              "if [ -f \"$3\" ] && [ ! -s \"$3\" ]; then echo empty >> \"$(dirname \"$0\")/arguments\"; fi\n"
              "rm \"$3\"");
    EXPECT_TRUE(Run().isEmpty());
    QFile file(editorFolder + "arguments");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // Three argument lines plus the empty line make four; the joined text shows what arrived when
    // the count differs.
    ASSERT_EQ(arguments.size(), 4) << arguments.join('|').toStdString();
    EXPECT_EQ(arguments[0], "2");
    EXPECT_EQ(arguments[1], gui.instrument.path("LIB.XML"));
    // The temporary file is created in TMPDIR with the prefix kr3950-.
    EXPECT_TRUE(arguments[2].startsWith(tempFolder.path() + "/kr3950-")) << arguments[2].toStdString();
    EXPECT_EQ(arguments[3], "empty");
}

// Without a temporary file the command stops before the editor, silently.
TEST_F(EditNuclidesLibraryTest, NoTemporaryFileStopsSilently) {
    PutEditor("echo started > \"$(dirname \"$0\")/started\"");
    // TMPDIR now names a folder that does not exist, so no temporary file can be made; a started
    // file beside the script would show that the editor ran anyway.
    qputenv("TMPDIR", QFile::encodeName(tempFolder.filePath("missing")));
    EXPECT_TRUE(Run().isEmpty());
    EXPECT_FALSE(QFile::exists(editorFolder + "started"));
    EXPECT_EQ(gui.instrument.ReadFile("LIB.XML"), demo);
    EXPECT_TRUE(gui.instrument.LogLines().isEmpty());
}

// While the editor runs, the program's windows are painted and their timers run, but a click or a
// close does not reach them; afterwards they answer again.
TEST_F(EditNuclidesLibraryTest, WindowsTakeNoInputWhileTheEditorRuns) {
    // The editor runs for about a second, long enough for the 300 ms timer below to fire while the
    // command still waits.
    PutEditor("sleep 1\nrm \"$3\"");
    QPushButton button(QStringLiteral("Other command"));
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    bool timerRan = false;
    // The timer firing shows that events are still processed during the wait; its click, key press
    // and close must all be dropped.
    QTimer::singleShot(300, &button, [&] {
        timerRan = true;
        QTest::mouseClick(&button, Qt::LeftButton);
        QTest::keyClick(&button, Qt::Key_Space);
        button.close();
    });
    EXPECT_TRUE(Run().isEmpty());
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(clicks, 0);
    // The close request was not delivered, so the button is still shown.
    EXPECT_TRUE(button.isVisible());
    // After the command returns, input reaches the button again.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The main window's Instrument > Edit Nuclides Library runs the editor beside the program.
TEST_F(EditNuclidesLibraryTest, TheMainWindowsCommandStartsTheEditor) {
    // The application is started on a full demo instrument; programFolder is set after Construct,
    // as in SetUp, so that LibraryEditor is looked for in editorFolder.
    CopyDemoInstrument(gui.instrument);
    gui.Construct();
    gui.config.programFolder = editorFolder;
    PutEditor("echo started > \"$(dirname \"$0\")/started\"\nrm \"$3\"");
    CKR3950App app(gui.config, gui.library);
    ASSERT_TRUE(app.InitInstance());
    // 32824 is the command's action id in the main frame; it must be enabled for trigger() to run
    // it.
    QAction *command = app.mainFrame()->action(32824);
    ASSERT_TRUE(command->isEnabled());
    ModalDriver modals;
    command->trigger();
    EXPECT_TRUE(modals.seen().isEmpty());
    EXPECT_TRUE(QFile::exists(editorFolder + "started"));
    // The script deletes the temporary file, so LIB.XML is left as it was.
    EXPECT_EQ(gui.instrument.ReadFile("LIB.XML"), demo);
}

} // namespace
