// The program settings sheet on a copy of the demo instrument, on the offscreen platform: through
// command 32780 of the main window, and on its own for the maintenance buttons and the ZENET page.

#include "app/kr3950app.h"
#include "app/md5capi.h"
#include "app/privateprofile.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "maintenance/programfilecheck.h"
#include "maintenance/programset.h"
#include "maintenance/programsetgen.h"
#include "reporting/localhttpserver.h"
#include "reporting/reportinglibraries.h"
#include "ui/guitestsupport.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <sys/stat.h>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// SetUp stores the digest of this password in the config, so EnterPassword(kPassword) gets past
// every password prompt.
constexpr char kPassword[] = "secret";
// Restore failures and failed firmware copies both end with this same message.
const QString kFactoryFailed = "message180: ERROR! Factory settings was not recovered! Check the instrument "
                               "connection and repeat the operation.";

// A failed ASSERT here ends only this helper; the calling test carries on.
void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A missing file reads as empty, so a before-and-after comparison also holds when the ini file
// does not exist.
QByteArray readFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing child is recorded as a non-fatal failure naming the object, and the pointer is
// returned as found.
template <typename Widget> Widget *find(QWidget *parent, const QString &name) {
    auto *widget = parent->findChild<Widget *>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Clicks a button of the modal widget once the driver's action has returned, so that the dialogs
// the click opens are driven in turn.
ModalDriver::Action Click(const QString &name) {
    return [name](QWidget *widget) {
        // findChild searches the whole tree below the modal widget; if no button has that name,
        // the action clicks nothing.
        if (auto *button = widget->findChild<QAbstractButton *>(name))
            QTimer::singleShot(0, button, &QAbstractButton::click);
    };
}

// The open-file dialog stands replaced: it answers the queued paths in turn (empty: cancelled)
// and records the filters it was asked with.
class ChooserScope {
public:
    ChooserScope() {
        // The chooser is held by CProgramSetGen and the lambda keeps `this`, so the scope must
        // outlive every file question a run asks. The loops make a fresh scope for each case.
        CProgramSetGen::SetFileChooser([this](QWidget *, const QString &filter) {
            filters << filter;
            // An exhausted queue and a queued empty string both count as a cancelled dialog.
            return paths.isEmpty() ? QString() : paths.takeFirst();
        });
    }
    // Resetting to an empty function keeps later calls from reaching this destroyed scope through
    // its lambda.
    ~ChooserScope() { CProgramSetGen::SetFileChooser({}); }

    QStringList paths;
    QStringList filters;
};

ModalDriver::Action Inspect(std::function<void(QWidget *)> check, ModalDriver::Action then) {
    // The check runs before the action on the same modal widget, so a test can read or change the
    // widget and still choose how the driver answers it.
    return [check = std::move(check), then = std::move(then)](QWidget *widget) {
        check(widget);
        then(widget);
    };
}

class ProgramSetTest : public testing::Test {
protected:
    void SetUp() override {
        CopyDemoInstrument(gui.instrument);
        gui.Construct();
        // The stored digest must match kPassword for the password prompts; the log is cleared
        // afterwards so it holds only what the test triggers.
        gui.config.passwordHash = Cmd5Capi().HashText(QLatin1String(kPassword));
        gui.instrument.ClearLog();
    }

    // The sheet on its own over no window, driven by `modals` from its first showing.
    int RunSheet(ReportingLibraries &libraries) {
        // The sheet lives on the stack for one exec(); the QDialog result code, Accepted or
        // Rejected, is returned.
        CProgramSet sheet(gui.config, gui.library, libraries);
        return sheet.exec();
    }
    int RunSheet() { return RunSheet(ReportingLibraries::Instance()); }

    // The messages and dialogs seen after the sheet's first showing.
    QStringList Drive(const QList<ModalDriver::Action> &actions) {
        ModalDriver modals;
        for (const ModalDriver::Action &action : actions)
            modals.Then(action);
        // A final Reject always follows the test's own actions, so the run ends even when those
        // actions leave the sheet open.
        modals.Then(ModalDriver::Reject());
        RunSheet();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(" | ").toStdString();
        // allUsed fails a case whose modal widgets stopped before all its actions were used.
        EXPECT_TRUE(modals.allUsed());
        // The first entry is the sheet's own first showing, and the last is the widget the closing
        // Reject answers; both are dropped. Three entries with dialog322 in the middle give
        // {dialog322}.
        return modals.seen().mid(1, modals.seen().size() - 2);
    }

    GuiInstrument gui;
};

// A pack folder with a copy of the GUI program (it carries the marker) and its update list, and
// a stand-in updater in the program folder that records its arguments.
class SoftwareUpdateTest : public ProgramSetTest {
protected:
    void SetUp() override {
        // The pack holds three files the refusal cases pick from: a copy of the GUI program, its
        // UpdateList.txt naming kr3950, and a readme that is not a program.
        ProgramSetTest::SetUp();
        ASSERT_TRUE(QFile::copy(KR3950_PATH, pack.filePath("kr3950")));
        writeFile(pack.filePath("UpdateList.txt"), "kr3950\n");
        writeFile(pack.filePath("readme"), "not a program");
    }
    void PutUpdater() {
        // The updater sits in the program folder as kr3950-update; the "no updater" case removes
        // it again.
        const QString updater = gui.program.folder() + "/kr3950-update";
        // The script writes each argument on its own line to args.new and only then renames it to
        // args. args therefore appears complete, and a test waiting for it never reads it half
        // written.
        writeFile(
            updater,
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.new\"\n"
            "mv \"$(dirname \"$0\")/args.new\" \"$(dirname \"$0\")/args\"\n");
        ::chmod(QFile::encodeName(updater).constData(), 0755);
    }
    // args exists only once an updater has run; the refusal cases check that this never happens.
    QString argumentsFile() const { return gui.program.folder() + "/args"; }

    QTemporaryDir pack;
};

} // namespace

TEST_F(ProgramSetTest, OpensOnGeneralWithTheLanguageListAndTheFocusOnIt) {
    // Language values index the five combo items, so 3 must preselect French.
    gui.config.language = 3;
    ModalDriver modals;
    modals.Then(Inspect(
        [](QWidget *sheet) {
            EXPECT_EQ(sheet->objectName(), "sheet182");
            EXPECT_EQ(sheet->windowTitle(), "Program Settings");
            auto *tree = find<QTreeWidget>(sheet, "pageTree");
            ASSERT_EQ(tree->topLevelItemCount(), 2);
            EXPECT_EQ(tree->topLevelItem(0)->text(0), "General");
            EXPECT_EQ(tree->topLevelItem(1)->text(0), "ZENET");
            EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
            auto *language = find<QComboBox>(sheet, "combo1012");
            QStringList items;
            for (int i = 0; i < language->count(); ++i)
                items << language->itemText(i);
            EXPECT_EQ(items, (QStringList{"English", "Russian", "German", "French", "Japanese"}));
            EXPECT_EQ(language->currentIndex(), 3);
            EXPECT_EQ(QApplication::focusWidget(), language);
            for (const char *button : {"button1013", "button1014", "button1015", "button1016"})
                EXPECT_TRUE(find<QPushButton>(sheet, button)->isVisible()) << button;
            EXPECT_EQ(find<QPushButton>(sheet, "button1014")->text(), "Software Update");
            EXPECT_FALSE(find<QPushButton>(sheet, "buttonApply")->isEnabled());
            language->setCurrentIndex(1);
            EXPECT_TRUE(find<QPushButton>(sheet, "buttonApply")->isEnabled());
        },
        ModalDriver::Reject()));
    // The change enabled Apply but was never applied, so Cancel leaves the stored language at 3.
    EXPECT_EQ(RunSheet(), QDialog::Rejected);
    EXPECT_EQ(gui.config.language, 3);
    EXPECT_TRUE(modals.unexpected().isEmpty());
}

// A language value outside the list selects nothing; Apply then keeps it instead of storing -1.
TEST_F(ProgramSetTest, ApplyStoresTheLanguageAndKeepsAnUnknownOne) {
    // 7 lies outside the five items, so the combo shows no selection (-1), and OK keeps 7 rather
    // than store that -1.
    gui.config.language = 7;
    ModalDriver modals;
    modals.Then(
        Inspect([](QWidget *sheet) { EXPECT_EQ(find<QComboBox>(sheet, "combo1012")->currentIndex(), -1); },
                Click("buttonOk")));
    EXPECT_EQ(RunSheet(), QDialog::Accepted);
    EXPECT_EQ(gui.config.language, 7);

    // The same driver serves a second exec. Apply stores 4 at once and disables itself again, so
    // the later Reject does not undo it.
    modals.Then(Inspect(
        [](QWidget *sheet) {
            find<QComboBox>(sheet, "combo1012")->setCurrentIndex(4);
            find<QPushButton>(sheet, "buttonApply")->click();
            EXPECT_FALSE(find<QPushButton>(sheet, "buttonApply")->isEnabled());
        },
        ModalDriver::Reject()));
    EXPECT_EQ(RunSheet(), QDialog::Rejected);
    EXPECT_EQ(gui.config.language, 4);
}

TEST_F(ProgramSetTest, CancellingThePasswordOfAnyButtonDoesNothingMore) {
    // Each of the four buttons asks for the password first with dialog322. Rejecting it must leave
    // the digest and the instrument log as they were.
    for (const char *button : {"button1013", "button1014", "button1015", "button1016"}) {
        SCOPED_TRACE(button);
        const QString hash = gui.config.passwordHash;
        EXPECT_EQ(Drive({Click(button), ModalDriver::Reject()}), QStringList{"dialog322"});
        EXPECT_EQ(gui.config.passwordHash, hash);
        EXPECT_TRUE(gui.instrument.LogLines().isEmpty());
    }
}

TEST_F(ProgramSetTest, RestoreAsksThenRestoresAndAppliesTheModelsFiles) {
    struct Case {
        const char *control;
        QString message;
        QStringList log;
    };
    const Case cases[] = {
        {"",
         "message181: INFORMATION! Factory settings was restored successfully!",
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 1", "ApplySettingsFile 2 1",
          "ApplySettingsFile 4 1"}},
        {"[instrument]\nrestore=0\n", kFactoryFailed, {"RestoreInitialSettings 0"}},
        {"[instrument]\napplySettings=0\n",
         kFactoryFailed,
         {"RestoreInitialSettings 1", "ApplySettingsFile 1 0"}},
    };
    // Flags 1, 2 and 4 are all set, so a full success applies three settings files, one per flag
    // in ascending order.
    gui.config.detectorFlags = 1 | 2 | 4;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        // restore=0 stops right after the failed RestoreInitialSettings, and applySettings=0 stops
        // after the first failed apply; both end with kFactoryFailed.
        gui.instrument.SetControl(c.control);
        gui.instrument.ClearLog();
        // The password, then Yes at the warning and OK at the result: seen holds dialog322,
        // message145 and the result message.
        const QStringList seen =
            Drive({Click("button1016"), ModalDriver::EnterPassword(kPassword),
                   ModalDriver::Press(QMessageBox::Yes), ModalDriver::Press(QMessageBox::Ok)});
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen[0], "dialog322");
        EXPECT_TRUE(seen[1].startsWith("message145: WARNING! All instrument's settings will be replaced"));
        EXPECT_TRUE(seen[2].startsWith(c.message)) << seen[2].toStdString();
        EXPECT_EQ(gui.instrument.LogLines(), c.log);
    }
    gui.instrument.ClearLog();
    // No at message145 ends after two entries, and nothing reaches the instrument.
    EXPECT_EQ(Drive({Click("button1016"), ModalDriver::EnterPassword(kPassword),
                     ModalDriver::Press(QMessageBox::No)})
                  .size(),
              2);
    EXPECT_TRUE(gui.instrument.LogLines().isEmpty());
}

TEST_F(ProgramSetTest, FirmwareUpdateCopiesTheFileAndRequestsItsPart) {
    QTemporaryDir sources;
    for (const char *name : {"fw_2.ehx", "g123.ehx", "N7.EHX", "x.ehx"})
        writeFile(sources.filePath(name), QByteArray("image ") + name);
    const QString restart = "message192: WARNING! It is necessary to restart the instrument.";
    struct Case {
        const char *file;
        std::function<void()> prepare;
        QString message;
        QStringList log;
    };
    const QStringList copied = {"OpenWriteAccess 1", "CloseWriteAccess"};
    // The file name decides the part requested: fw_2.ehx part 1, g123.ehx part 2, N7.EHX part 4,
    // even with an upper-case extension, and x.ehx is copied with no request. A read-only old copy
    // is still replaced. Refused write access logs only the failed open, and a missing FIRMWARE
    // folder fails with nothing logged.
    const Case cases[] = {
        {"fw_2.ehx", [] {}, restart, copied + QStringList{"StartFirmwareUpdate 1"}},
        {"g123.ehx", [] {}, restart, copied + QStringList{"StartFirmwareUpdate 2"}},
        {"N7.EHX", [] {}, restart, copied + QStringList{"StartFirmwareUpdate 4"}},
        {"x.ehx", [] {}, restart, copied},
        {"fw_2.ehx",
         [this] {
             gui.instrument.WriteFile("FIRMWARE/fw_2.ehx", "old");
             ::chmod(QFile::encodeName(gui.instrument.path("FIRMWARE/fw_2.ehx")).constData(), 0444);
         },
         restart, copied + QStringList{"StartFirmwareUpdate 1"}},
        {"fw_2.ehx",
         [this] { gui.instrument.SetControl("[instrument]\nwriteAccess=0\n"); },
         kFactoryFailed,
         {"OpenWriteAccess 0"}},
        {"g123.ehx",
         [this] { QDir(gui.instrument.path("FIRMWARE")).removeRecursively(); },
         kFactoryFailed,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // prepare runs before ClearLog, so its own setup never shows in the expected log.
        c.prepare();
        gui.instrument.ClearLog();
        ChooserScope chooser;
        chooser.paths << sources.filePath(c.file);
        const QStringList seen =
            Drive({Click("button1015"), ModalDriver::EnterPassword(kPassword),
                   ModalDriver::Press(QMessageBox::Yes), ModalDriver::Press(QMessageBox::Ok)});
        ASSERT_EQ(seen.size(), 3);
        EXPECT_TRUE(seen[1].startsWith("message144: WARNING! The instrument's firmware will be replaced."));
        // The chooser is asked once per case, always with the *.ehx filter.
        EXPECT_EQ(chooser.filters, QStringList{"(*.ehx)"});
        EXPECT_EQ(seen[2], c.message);
        EXPECT_EQ(gui.instrument.LogLines(), c.log);
        // The copy is checked only when the update went through to the restart message.
        if (c.message == restart) {
            EXPECT_EQ(gui.instrument.ReadFile(QString("FIRMWARE/") + c.file), QByteArray("image ") + c.file);
        }
        // The control text is reset so that a refused write does not leak into the next case.
        gui.instrument.SetControl("");
    }
}

TEST_F(ProgramSetTest, ChangePasswordKeepsTheNewDigestInMemoryAndCancelWritesNoIni) {
    // The ini bytes before the change are kept to compare with the file after the sheet is
    // cancelled.
    const QByteArray ini = readFile(gui.program.iniPath());
    const auto newPassword = [](QWidget *widget) {
        // edit1008 takes the new password and edit1009 its confirmation; " fresh " equals "fresh"
        // once trimmed, so the stored digest is that of fresh.
        find<QLineEdit>(widget, "edit1008")->setText("fresh");
        find<QLineEdit>(widget, "edit1009")->setText(" fresh ");
        qobject_cast<QDialog *>(widget)->accept();
    };
    EXPECT_EQ(Drive({Click("button1013"), ModalDriver::EnterPassword(kPassword), newPassword}),
              (QStringList{"dialog322", "dialog320"}));
    // The new digest replaces the old one in memory at once, even though Drive's closing Reject
    // cancels the sheet; the ini file stays byte for byte.
    EXPECT_EQ(gui.config.passwordHash, Cmd5Capi().HashText("fresh"));
    EXPECT_EQ(readFile(gui.program.iniPath()), ini);
}

TEST_F(SoftwareUpdateTest, EachRefusalStopsWithItsMessage) {
    const QString notProgram = "message146: ERROR! Selected file is not a correct program file!";
    // The updater is in place for every case except "no updater", and args must never appear,
    // because no case may reach a running updater.
    PutUpdater();
    struct Case {
        const char *name;
        QString file; // empty: the file dialog is cancelled
        std::function<void()> prepare;
        QList<ModalDriver::Action> after; // actions after the file dialog
        QStringList seenAfter;
        QStringList log;
    };
    const auto no = ModalDriver::Press(QMessageBox::No);
    const auto yes = ModalDriver::Press(QMessageBox::Yes);
    const auto ok = ModalDriver::Press(QMessageBox::Ok);
    const QString question147 =
        "message147: Do you want to replace the current program (Software version: 1.0.0.0) with the new "
        "one (Software version: 1.0.0.0)?";
    // A cancelled chooser ends quietly, and the readme lacks the marker. Without UpdateList.txt
    // the program copy also counts as not a program. No at message147 stops before any write
    // access. A refused write and a missing updater both end in message146, the latter after a
    // whole write period.
    const Case cases[] = {
        {"file dialog cancelled", "", [] {}, {}, {}, {}},
        {"no marker", pack.filePath("readme"), [] {}, {ok}, {notProgram}, {}},
        {"no update list",
         pack.filePath("kr3950"),
         [this] { QFile::remove(pack.filePath("UpdateList.txt")); },
         {ok},
         {notProgram},
         {}},
        {"No at the last question", pack.filePath("kr3950"), [] {}, {no}, {question147}, {}},
        {"refused write access",
         pack.filePath("kr3950"),
         [this] { gui.instrument.SetControl("[instrument]\nwriteAccess=0\n"); },
         {yes, ok},
         {question147, notProgram},
         {"OpenWriteAccess 0"}},
        {"no updater",
         pack.filePath("kr3950"),
         [this] { QFile::remove(gui.program.folder() + "/kr3950-update"); },
         {yes, ok},
         {question147, notProgram},
         {"OpenWriteAccess 1", "CloseWriteAccess"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        gui.instrument.ClearLog();
        ChooserScope chooser;
        // Queuing an empty path makes the chooser report a cancel for the first case.
        chooser.paths << c.file;
        const QStringList seen = Drive(
            QList<ModalDriver::Action>{Click("button1014"), ModalDriver::EnterPassword(kPassword), yes} +
            c.after);
        ASSERT_GE(seen.size(), 2);
        EXPECT_TRUE(seen[1].startsWith("message143: WARNING! The instrument's software will be replaced."));
        EXPECT_EQ(chooser.filters, QStringList{"(*)"});
        // seen[0] is dialog322 and seen[1] message143; only what comes after differs between
        // cases.
        EXPECT_EQ(seen.mid(2), c.seenAfter);
        EXPECT_EQ(gui.instrument.LogLines(), c.log);
        EXPECT_FALSE(QFileInfo::exists(argumentsFile()));
        gui.instrument.SetControl("");
        // The update list is written back each time, since "no update list" removed it.
        writeFile(pack.filePath("UpdateList.txt"), "kr3950\n");
    }
    // No at message143 ends after the password and the warning, before any file is chosen.
    EXPECT_EQ(Drive({Click("button1014"), ModalDriver::EnterPassword(kPassword), no}).size(), 2);
}

// Through command 32780: the updater runs with its three arguments, the main window closes, the
// ini file stays as it was and no reporting thread starts again.
TEST_F(SoftwareUpdateTest, AStartedUpdaterClosesTheMainWindowWithoutWritingTheIni) {
    PutUpdater();
    auto app = std::make_unique<CKR3950App>(gui.config, gui.library);
    // InitInstance starts the reporting thread. The test waits until it runs, so the first action
    // can show that opening the sheet stopped it.
    ASSERT_TRUE(app->InitInstance());
    CKR2840MainFrame &frame = *app->mainFrame();
    ASSERT_TRUE(WaitFor([&] { return app->document()->ReportingThreadRunning(); }, 2000));
    const QByteArray ini = readFile(gui.program.iniPath());
    gui.config.language = 2; // would reach the ini file on OK
    gui.instrument.ClearLog();

    ChooserScope chooser;
    chooser.paths << pack.filePath("kr3950");
    ModalDriver modals;
    bool threadStopped = false;
    // The driver notes whether the thread had stopped, then clicks Software Update. It then enters
    // the password and answers Yes at message143 and at message147.
    modals
        .Then(Inspect([&](QWidget *) { threadStopped = !app->document()->ReportingThreadRunning(); },
                      Click("button1014")))
        .Then(ModalDriver::EnterPassword(kPassword))
        .Then(ModalDriver::Press(QMessageBox::Yes))
        .Then(ModalDriver::Press(QMessageBox::Yes));
    // Command 32780 opens the sheet from the main window, and the queued actions answer its modal
    // widgets in order.
    frame.action(32780)->trigger();
    EXPECT_TRUE(threadStopped);
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(" | ").toStdString();
    // The window is given two seconds to hide, and the script three to leave args, since it runs
    // as a separate process.
    EXPECT_TRUE(WaitFor([&] { return !frame.isVisible(); }, 2000));
    EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(argumentsFile()); }, 3000));
    // The updater gets three arguments, one per line. The first is the program path in the program
    // folder under the running executable's file name, the second the pack folder and the third
    // the update list.
    EXPECT_EQ(QString::fromUtf8(readFile(argumentsFile())).split('\n', Qt::SkipEmptyParts),
              (QStringList{QDir(gui.program.folder())
                               .filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                           pack.path(), pack.filePath("UpdateList.txt")}));
    EXPECT_EQ(readFile(gui.program.iniPath()), ini);
    // Write access is opened for the update and not closed again before the window goes.
    EXPECT_EQ(gui.instrument.LogLines(), QStringList{"OpenWriteAccess 1"});
    // The thread stays stopped after the update; unlike after OK or Cancel, it is not started
    // again.
    EXPECT_FALSE(app->document()->ReportingThreadRunning());
}

// Through command 32780: OK writes the ini file (owner only) and the thread runs again; the next
// start reads German.
TEST_F(ProgramSetTest, OkWritesTheIniAndStartsTheThreadAgainCancelWritesNothing) {
    // Removing the ini first lets the test tell whether Cancel creates one.
    QFile::remove(gui.program.iniPath());
    auto app = std::make_unique<CKR3950App>(gui.config, gui.library);
    ASSERT_TRUE(app->InitInstance());
    CKR2840MainFrame &frame = *app->mainFrame();
    ModalDriver modals;
    // The combo changes but the sheet is cancelled, so language stays 0 and no ini file appears.
    modals.Then(Inspect([](QWidget *sheet) { find<QComboBox>(sheet, "combo1012")->setCurrentIndex(1); },
                        ModalDriver::Reject()));
    frame.action(32780)->trigger();
    EXPECT_FALSE(QFileInfo::exists(gui.program.iniPath()));
    EXPECT_EQ(gui.config.language, 0);
    // The reporting thread runs again after Cancel as well.
    EXPECT_TRUE(WaitFor([&] { return app->document()->ReportingThreadRunning(); }, 2000));

    modals.Then(Inspect([](QWidget *sheet) { find<QComboBox>(sheet, "combo1012")->setCurrentIndex(2); },
                        Click("buttonOk")));
    frame.action(32780)->trigger();
    EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(" | ").toStdString();
    // A missing key would read as the default -1, so 2 shows the value was really written.
    EXPECT_EQ(PrivateProfile::Load(gui.program.iniPath()).ReadInt("general", "language", -1), 2);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(gui.program.iniPath()).constData(), &status), 0);
    // Only the owner may read and write the ini file, mode 0600.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_TRUE(WaitFor([&] { return app->document()->ReportingThreadRunning(); }, 2000));
    // A fresh AppConfig built from the same program path reads the written language back.
    AppConfig next;
    next.Construct(gui.program.programPath(), gui.library);
    EXPECT_EQ(next.language, 2);
}

namespace {

// The ZENET page of a sheet: shown by its tree entry, as a click there does.
QWidget *showZenetPage(QWidget *sheet) {
    auto *tree = find<QTreeWidget>(sheet, "pageTree");
    // The tree's top items select the pages, and kZenetPage picks ZENET. The page is then found by
    // object name and may be null, which the first test asserts against.
    tree->setCurrentItem(tree->topLevelItem(CProgramSet::kZenetPage));
    return sheet->findChild<QWidget *>("page349");
}

class ZenetPageTest : public ProgramSetTest {
protected:
    void SetUp() override {
        ProgramSetTest::SetUp();
        // ZENET is on with sending on alarm but not on timer, and external GPS is off. The
        // interval, port and baud controls therefore start disabled.
        gui.config.useZenet = 1;
        gui.config.zenetSendOnAlarm = 1;
        gui.config.zenetSendOnTimer = 0;
        gui.config.zenetAddress = "10.1.1.1:8080/rpcreceiver";
        gui.config.zenetPassword = "pw";
        gui.config.zenetInterval = 60;
        gui.config.gpsExternal = 0;
        gui.config.gpsPort = "/dev/ttyUSB3";
        // 9601 matches none of the six baud items, so the combo opens with no selection.
        gui.config.gpsBaudRate = 9601;
    }
    // Runs the sheet with `onPage` on the ZENET page, then `last` on the sheet.
    QStringList RunOnPage(std::function<void(QWidget *page)> onPage, QList<ModalDriver::Action> after = {},
                          ReportingLibraries *libraries = nullptr) {
        ModalDriver modals;
        // The page action's follow-up does nothing, so onPage must close the sheet itself or leave
        // a queued dialog for `after` to answer.
        modals.Then(Inspect([onPage](QWidget *sheet) { onPage(showZenetPage(sheet)); }, [](QWidget *) {}));
        for (const ModalDriver::Action &action : after)
            modals.Then(action);
        // A null `libraries` means the process-wide instance.
        RunSheet(libraries != nullptr ? *libraries : ReportingLibraries::Instance());
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join(" | ").toStdString();
        return modals.seen();
    }
};

// Closes the sheet with Cancel from an action on its page.
void cancelSheet(QWidget *page) {
    // The reject is queued so the page action returns to the driver before the sheet closes.
    QTimer::singleShot(0, page->window(),
                       [window = page->window()] { qobject_cast<QDialog *>(window)->reject(); });
}

} // namespace

TEST_F(ZenetPageTest, OpensWithTheStoredValuesAndEnablesByTheTicks) {
    RunOnPage([](QWidget *page) {
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(find<QCheckBox>(page, "check1046")->isChecked());
        EXPECT_EQ(find<QCheckBox>(page, "check1059")->text(), "External GPS  (NMEA 0183)");
        EXPECT_EQ(find<QLineEdit>(page, "edit1052")->text(), "10.1.1.1:8080/rpcreceiver");
        auto *password = find<QLineEdit>(page, "edit1053");
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(find<QLineEdit>(page, "edit1055")->text(), "60");
        EXPECT_EQ(find<QLineEdit>(page, "edit1055")->maxLength(), 3);
        auto *baud = find<QComboBox>(page, "combo1058");
        EXPECT_EQ(baud->count(), 6);
        EXPECT_EQ(baud->itemText(5), "115200");
        EXPECT_EQ(baud->currentIndex(), -1); // 9601 is none of the six
        auto *port = find<QComboBox>(page, "combo1057");
        EXPECT_TRUE(port->isEditable());
        EXPECT_EQ(port->currentText(), "/dev/ttyUSB3");
        // With check1046 ticked, the address, password, show-password, Test and both send ticks
        // are enabled. The interval follows check1050, and the port and baud follow check1059.
        for (const char *name : {"edit1052", "edit1053", "check1051", "button1056", "check1047", "check1050"})
            EXPECT_TRUE(find<QWidget>(page, name)->isEnabled()) << name;
        EXPECT_FALSE(find<QWidget>(page, "edit1055")->isEnabled());
        EXPECT_FALSE(find<QWidget>(page, "spin1015")->isEnabled());
        EXPECT_FALSE(port->isEnabled());
        EXPECT_FALSE(baud->isEnabled());

        find<QCheckBox>(page, "check1050")->click();
        EXPECT_TRUE(find<QWidget>(page, "edit1055")->isEnabled());
        // The spin box's up button raises the interval in edit1055 from 60 to 61.
        find<QToolButton>(find<QWidget>(page, "spin1015"), "up")->click();
        EXPECT_EQ(find<QLineEdit>(page, "edit1055")->text(), "61");
        // Unticking check1046 disables everything below it, yet check1050 keeps its tick.
        find<QCheckBox>(page, "check1046")->click();
        for (const char *name : {"edit1052", "edit1053", "button1056", "check1047", "check1050", "edit1055"})
            EXPECT_FALSE(find<QWidget>(page, name)->isEnabled()) << name;
        EXPECT_TRUE(find<QCheckBox>(page, "check1050")->isChecked());
        // check1059 enables port and baud while check1046 is unticked, so they do not depend on
        // it.
        find<QCheckBox>(page, "check1059")->click();
        EXPECT_TRUE(port->isEnabled() && baud->isEnabled());
        EXPECT_TRUE(find<QPushButton>(page->window(), "buttonApply")->isEnabled());

        // Shown plain on request, masked again each time the page becomes active.
        find<QCheckBox>(page, "check1046")->click();
        find<QCheckBox>(page, "check1051")->click();
        EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
        auto *tree = find<QTreeWidget>(page->window(), "pageTree");
        // Leaving the page and coming back masks the password again and unticks check1051.
        tree->setCurrentItem(tree->topLevelItem(CProgramSet::kGeneralPage));
        tree->setCurrentItem(tree->topLevelItem(CProgramSet::kZenetPage));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_FALSE(find<QCheckBox>(page, "check1051")->isChecked());
        cancelSheet(page);
    });
}

// A refused Apply shows its message over the ZENET page and stores nothing, also of the values
// before the refused one; a typed path and an interval of 7 are taken.
TEST_F(ZenetPageTest, ApplyRefusesWithItsMessageAndStoresNothingThenOkStoresTheForm) {
    // A copy of the config from before is kept, to show that the refused OK stored none of the
    // changes.
    const AppConfig before = gui.config;
    const QStringList seen = RunOnPage(
        [](QWidget *page) {
            // The password, external GPS and a typed port change while the baud combo still has no
            // selection, and OK is refused with message149.
            find<QLineEdit>(page, "edit1053")->setText("new password");
            find<QCheckBox>(page, "check1059")->click();
            find<QComboBox>(page, "combo1057")->setCurrentText("/dev/pts/9");
            find<QPushButton>(page->window(), "buttonOk")->click();
        },
        {ModalDriver::Press(QMessageBox::Ok),
         Inspect(
             [this, before](QWidget *sheet) {
                 // Once the message is dismissed, the sheet stays open on ZENET, and the config
                 // still holds the old password and external GPS off.
                 auto *tree = find<QTreeWidget>(sheet, "pageTree");
                 EXPECT_EQ(tree->currentItem(), tree->topLevelItem(CProgramSet::kZenetPage));
                 EXPECT_EQ(gui.config.zenetPassword, before.zenetPassword);
                 EXPECT_EQ(gui.config.gpsExternal, 0);
                 QWidget *page = sheet->findChild<QWidget *>("page349");
                 // Item 5 is 115200, and the interval edit takes 7 once check1050 is ticked.
                 find<QComboBox>(page, "combo1058")->setCurrentIndex(5);
                 find<QCheckBox>(page, "check1050")->click();
                 find<QLineEdit>(page, "edit1055")->setText("7");
             },
             Click("buttonOk"))});
    ASSERT_GE(seen.size(), 2);
    EXPECT_EQ(seen[1],
              "message149: ERROR! One or more parameters are out ot range! Check parameters and repeat "
              "operation.");
    // The second OK stores the changes refused the first time together with the new ones.
    EXPECT_EQ(gui.config.zenetPassword, "new password");
    EXPECT_EQ(gui.config.gpsExternal, 1);
    EXPECT_EQ(gui.config.gpsPort, "/dev/pts/9");
    EXPECT_EQ(gui.config.gpsBaudRate, 115200);
    EXPECT_EQ(gui.config.zenetSendOnTimer, 1);
    EXPECT_EQ(gui.config.zenetInterval, 7);
}

TEST_F(ZenetPageTest, TestChecksTheTypedAddressAndReleasesTheLibraries) {
    // The local server gives a reachable address; the second case points at a local port with
    // nothing listening.
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    struct Case {
        QString address;
        bool missingLibrary;
        QString message;
    };
    // A reachable address gives message196, and a closed port or an empty address gives
    // message193. The reachable address gives message197 when the libraries come from an empty
    // program folder.
    const Case cases[] = {
        {server.address("RPC2"), false, "message196: Web server has been connected successfully!"},
        {QString("127.0.0.1:%1/RPC2").arg(UnusedLocalPort()), false,
         "message193: ERROR! The address is incorrect!"},
        {"", false, "message193: ERROR! The address is incorrect!"},
        {server.address("RPC2"), true,
         "message197: ERROR! Cannot initialize a ZENET service! Check ZENET settings."},
    };
    TempProgramFolder empty;
    // Libraries over an empty program folder have no ZENET library to load.
    ReportingLibraries missing(empty.folder());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const QStringList seen = RunOnPage(
            [&c](QWidget *page) {
                find<QLineEdit>(page, "edit1052")->setText(c.address);
                // The Test click is queued, so the page action returns and the following Press(Ok)
                // answers the resulting message.
                QTimer::singleShot(0, find<QPushButton>(page, "button1056"), &QPushButton::click);
            },
            {ModalDriver::Press(QMessageBox::Ok), ModalDriver::Reject()},
            c.missingLibrary ? &missing : nullptr);
        // Three entries: the sheet, the Test message, and the widget the closing Reject answers,
        // which cancels the sheet and so applies nothing.
        ASSERT_EQ(seen.size(), 3);
        EXPECT_EQ(seen[1], c.message);
        // The process-wide libraries report ZENET unloaded after every Test, also when a case used
        // its own empty set.
        EXPECT_FALSE(ReportingLibraries::Instance().zenetLoaded());
        // The stored address is not the one tested.
        EXPECT_EQ(gui.config.zenetAddress, "10.1.1.1:8080/rpcreceiver");
    }
}
