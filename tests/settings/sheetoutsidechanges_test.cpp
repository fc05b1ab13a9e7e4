// The instrument settings sheet when the instrument's files change while it is open, and when a
// write stops after some files, through the Instrument Settings command (32782) on a copy of the
// demo instrument, on the offscreen platform.

#include "app/kr3950app.h"
#include "app/md5capi.h"
#include "history/kr2840mainframe.h"
#include "settings/deviceset.h"
#include "settings/settingspage.h"
#include "ui/guitestsupport.h"

#include "support/ctlrunner.h"
#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

using namespace kr3950;
using namespace kr3950::test;

namespace {

constexpr char kPassword[] = "secret";
const QString kChangedOutside = QStringLiteral(
    "message234: WARNING! The instrument settings were changed outside this program while they were open "
    "here (SETTINGS.XML). Nothing was written. Do you want to read the settings again? Your changes will "
    "be shown again where the setting still exists.");

void sendKey(QWidget *widget, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

template <typename Widget> Widget *find(QWidget *parent, const QString &name) {
    auto *widget = parent->findChild<Widget *>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

CDeviceSet *sheetOf(QWidget *widget) {
    auto *sheet = qobject_cast<CDeviceSet *>(widget);
    EXPECT_NE(sheet, nullptr) << widget->objectName().toStdString();
    return sheet;
}

// Shows the page of that class by its tree entry, as a click there does.
QWidget *showPage(QWidget *widget, const char *className) {
    CDeviceSet *sheet = sheetOf(widget);
    const int index = sheet->model().IndexOf(QString::fromLatin1(className));
    EXPECT_GE(index, 0) << className;
    auto *tree = sheet->findChild<QTreeWidget *>("pageTree");
    tree->setCurrentItem(tree->topLevelItem(index));
    return sheet->page(index);
}

// Replaces the field's text key by key, as a user does.
void typeInto(QWidget *page, const char *name, const QString &text) {
    auto *edit = find<QLineEdit>(page, QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    sendKey(edit, Qt::Key_Delete);
    for (const QChar c : text)
        sendKey(edit, c.toUpper().unicode(), QString(c));
}

// Chooses a list entry as the user does.
void choose(QWidget *page, const char *name, const QString &text) {
    auto *list = find<QComboBox>(page, QString::fromLatin1(name));
    ASSERT_NE(list, nullptr);
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

void press(QWidget *sheet, const char *button) {
    find<QPushButton>(sheet, QString::fromLatin1(button))->click();
}

class SheetOutsideChangesTest : public testing::Test {
protected:
    void SetUp() override {
        CopyDemoInstrument(gui.instrument);
        gui.Construct();
        gui.config.passwordHash = Cmd5Capi().HashText(QLatin1String(kPassword));
        app = std::make_unique<CKR3950App>(gui.config, gui.library);
        ASSERT_TRUE(app->InitInstance());
        QApplication::processEvents();
        gui.instrument.ClearLog();
    }
    QStringList run(const ModalDriver::Action &onSheet, std::initializer_list<ModalDriver::Action> after) {
        ModalDriver modals;
        modals.Then(ModalDriver::EnterPassword(kPassword)).Then(onSheet);
        for (const ModalDriver::Action &action : after)
            modals.Then(action);
        app->mainFrame()->action(32782)->trigger();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join('|').toStdString();
        EXPECT_TRUE(modals.allUsed());
        return modals.seen();
    }
    QStringList log() const {
        return gui.instrument.LogLines().filter(QRegularExpression("Clock|Access|Apply"));
    }
    QByteArray settingsXml() const { return gui.instrument.ReadFile("SETTINGS.XML"); }

    // Another program writes Volume 3 with a new stamp, as a user at a terminal would.
    void writeVolumeWithKr3950ctl() {
        CtlRunner ctl(QStringLiteral(KR3950CTL_PATH));
        ASSERT_TRUE(ctl.ready());
        const CtlResult result = ctl.Run({"settings", "write", "SETTINGS.XML:InstrumentParameters/Volume=3"},
                                         gui.instrument.root());
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        ASSERT_FALSE(settingsXml().contains("02.01.2010 08:12:02")) << "a new stamp";
    }
    // An editor changes HistTimer in the file and leaves the stamp as it was.
    void changeHistTimerInPlace() {
        QByteArray content = settingsXml();
        ASSERT_TRUE(content.contains("<HistTimer>600</HistTimer>"));
        gui.instrument.WriteFile(
            "SETTINGS.XML", content.replace("<HistTimer>600</HistTimer>", "<HistTimer>1200</HistTimer>"));
    }

    GuiInstrument gui;
    std::unique_ptr<CKR3950App> app;
};

// The user changed a value; another program wrote the file meanwhile. OK writes nothing and offers
// a new read; after it the sheet shows the user's value again over the file's new ones, and the
// next OK writes both.
TEST_F(SheetOutsideChangesTest, OkAfterAnotherWriterReadsAgainAndKeepsBothChanges) {
    struct Case {
        const char *name;
        std::function<void()> outside;
        const char *outsideValue;            // in the file after the outside change and at the end
        const char *page;                    // the page the user edits
        std::function<void(QWidget *)> edit; // on that page
        std::function<void(QWidget *)> shownAgain;
        const char *userValue; // in the file at the end
    };
    const Case cases[] = {
        {"kr3950ctl writes a new stamp", [this] { writeVolumeWithKr3950ctl(); }, "<Volume>3</Volume>",
         "CDevSetTimeouts", [](QWidget *page) { typeInto(page, "edit1011", "7"); },
         [](QWidget *page) { EXPECT_EQ(find<QLineEdit>(page, "edit1011")->text(), "7"); },
         "<LabelTimeout>7</LabelTimeout>"},
        // The History page stores every value it shows, HistTimer with the 600 it was opened with.
        {"HistTimer changed in place under the old stamp", [this] { changeHistTimerInPlace(); },
         "<HistTimer>1200</HistTimer>", "CDevSetHistory",
         [](QWidget *page) { choose(page, "combo1012", "Disable"); },
         [](QWidget *page) {
             EXPECT_EQ(find<QComboBox>(page, "combo1012")->currentText(), "Disable");
             EXPECT_EQ(find<QLineEdit>(page, "edit1010")->text(), "1200");
         },
         "<HistLoop>Disable</HistLoop>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CopyDemoInstrument(gui.instrument);
        QByteArray outsideVersion;
        const QStringList seen = run(
            [&](QWidget *sheet) {
                c.edit(showPage(sheet, c.page));
                c.outside();
                outsideVersion = settingsXml();
                gui.instrument.ClearLog();
                press(sheet, "buttonOk");
            },
            {[&](QWidget *box) {
                 EXPECT_EQ(settingsXml(), outsideVersion) << "nothing written";
                 EXPECT_TRUE(log().isEmpty()) << log().join('|').toStdString();
                 ModalDriver::Press(QMessageBox::Yes)(box);
             },
             [&](QWidget *sheet) {
                 c.shownAgain(showPage(sheet, c.page));
                 press(sheet, "buttonOk");
             }});
        EXPECT_EQ(seen, (QStringList{"dialog322", "sheet178", kChangedOutside, "sheet178"}));
        const QByteArray file = settingsXml();
        EXPECT_TRUE(file.contains(c.userValue)) << file.toStdString();
        EXPECT_TRUE(file.contains(c.outsideValue)) << file.toStdString();
    }
}

// No to the new read: the other program's file stays as it wrote it, and the sheet opened next
// shows what the file holds.
TEST_F(SheetOutsideChangesTest, NoToTheNewReadWritesNothing) {
    QByteArray outsideVersion;
    const QStringList seen = run(
        [&](QWidget *sheet) {
            typeInto(showPage(sheet, "CDevSetTimeouts"), "edit1011", "7");
            changeHistTimerInPlace();
            outsideVersion = settingsXml();
            gui.instrument.ClearLog();
            press(sheet, "buttonOk");
        },
        {ModalDriver::Press(QMessageBox::No)});
    EXPECT_EQ(seen, (QStringList{"dialog322", "sheet178", kChangedOutside}));
    EXPECT_EQ(settingsXml(), outsideVersion);
    EXPECT_TRUE(log().isEmpty()) << log().join('|').toStdString();

    run(
        [](QWidget *sheet) {
            EXPECT_EQ(find<QLineEdit>(showPage(sheet, "CDevSetTimeouts"), "edit1011")->text(), "10");
            EXPECT_EQ(find<QLineEdit>(showPage(sheet, "CDevSetHistory"), "edit1010")->text(), "1200");
            sheetOf(sheet)->reject();
        },
        {});
}

// GAMMA.XML reads well but cannot be copied (text after its root element): SETTINGS.XML is
// written and taken into use, GAMMA.XML is not, and the message says so file by file.
TEST_F(SheetOutsideChangesTest, PartialWriteNamesTheFilesWrittenAndNot) {
    const QByteArray gamma = gui.instrument.ReadFile("GAMMA.XML") + "<Parameters><broken";
    gui.instrument.WriteFile("GAMMA.XML", gamma);
    const QStringList seen = run(
        [](QWidget *sheet) {
            typeInto(showPage(sheet, "CDevSetTimeouts"), "edit1011", "7");
            typeInto(showPage(sheet, "CDevSetCsI"), "edit1013", "3.6");
            press(sheet, "buttonOk");
        },
        {ModalDriver::Press(QMessageBox::Ok)});
    EXPECT_EQ(seen,
              (QStringList{"dialog322", "sheet178",
                           "message157: ERROR! Instrument settings were not written! Check the device "
                           "connection and repeat.\nSETTINGS.XML was written.\nGAMMA.XML was not written."}));
    EXPECT_TRUE(settingsXml().contains("<LabelTimeout>7</LabelTimeout>"));
    EXPECT_EQ(gui.instrument.ReadFile("GAMMA.XML"), gamma);
    EXPECT_EQ(log().filter("Apply"), QStringList{"ApplySettingsFile 1 1"});
}

} // namespace
