// The instrument settings sheet through the Instrument Settings command (32782) on a copy of the
// demo instrument, on the offscreen platform.

#include "app/kr3950app.h"
#include "app/md5capi.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "settings/deviceset.h"
#include "settings/instrumentsettings.h"
#include "settings/settingspage.h"
#include "ui/guitestsupport.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Hashed into the configuration in SetUp and typed into the password dialog by every run.
constexpr char kPassword[] = "secret";
// Page indices follow the order of the tree entries checked in
// SheetShowsThePagesAndOpensOnTheFirst.
constexpr int kGeneralPage = 0;
constexpr int kTimeoutsPage = 1;
constexpr int kHistoryPage = 2;

// Events go straight to the widget with sendEvent, so they are handled before this returns without
// running the event loop. Text is what the key types.
void sendKey(QWidget *widget, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Replaces the field's text key by key, as a user does.
void typeInto(QLineEdit *edit, const QString &text) {
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : text)
        sendKey(edit, c.toUpper().unicode(), QString(c));
}

// A widget that is not a CDeviceSet records a failure naming its object and yields null.
CDeviceSet *sheetOf(QWidget *widget) {
    auto *sheet = qobject_cast<CDeviceSet *>(widget);
    EXPECT_NE(sheet, nullptr) << widget->objectName().toStdString();
    return sheet;
}

// Shows the page by its tree entry, as a click there does.
QWidget *showPage(CDeviceSet *sheet, int index) {
    auto *tree = sheet->findChild<QTreeWidget *>("pageTree");
    tree->setCurrentItem(tree->topLevelItem(index));
    return sheet->page(index);
}

// A non-fatal check: a missing widget is reported by name and the caller gets null.
template <typename Widget> Widget *find(QWidget *parent, const QString &name) {
    auto *widget = parent->findChild<Widget *>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

void press(QWidget *sheet, const char *button) {
    find<QPushButton>(sheet, button)->click();
}

class SettingsSheetTest : public testing::Test {
protected:
    // The demo instrument must be copied before Construct, and the password hash must be set
    // before the application is built from the configuration. processEvents lets the startup work
    // finish, and ClearLog drops its calls so that log() holds only the command's.
    void SetUp() override {
        CopyDemoInstrument(gui.instrument);
        gui.Construct();
        gui.config.passwordHash = Cmd5Capi().HashText(QLatin1String(kPassword));
        app = std::make_unique<CKR3950App>(gui.config, gui.library);
        ASSERT_TRUE(app->InitInstance());
        QApplication::processEvents();
        gui.instrument.ClearLog();
    }
    // Runs the command; the sheet gets `onSheet`, then every later modal window the next action.
    QStringList run(const ModalDriver::Action &onSheet,
                    std::initializer_list<ModalDriver::Action> after = {}) {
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
        // Keeps only clock, write-access, apply and restore calls, so other emulator calls do not
        // disturb the comparisons.
        return gui.instrument.LogLines().filter(QRegularExpression("Clock|Access|Apply|Restore"));
    }
    QByteArray settingsXml() const { return gui.instrument.ReadFile("SETTINGS.XML"); }
    static QByteArray demoSettingsXml() {
        // Read from the source tree, not from the instrument copy; an unreadable file gives empty
        // bytes.
        QFile file(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/SETTINGS.XML"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The file with the stamp of the demo file put back.
    static QByteArray withDemoStamp(QByteArray content) {
        // "Modified=\"" is 10 bytes, so stamp points at the 19-character date-time, for example
        // 02.01.2010 08:12:02, which is overwritten with the demo file's value.
        const qsizetype stamp = content.indexOf("Modified=\"") + 10;
        return content.replace(stamp, 19, "02.01.2010 08:12:02");
    }

    GuiInstrument gui;
    std::unique_ptr<CKR3950App> app;
};

TEST_F(SettingsSheetTest, CancelledPasswordTouchesNothing) {
    ModalDriver modals;
    // Rejecting the password dialog must end the command before the sheet opens or the instrument
    // is contacted.
    modals.Then(ModalDriver::Reject());
    app->mainFrame()->action(32782)->trigger();
    EXPECT_EQ(modals.seen(), QStringList{"dialog322"});
    EXPECT_TRUE(gui.instrument.LogLines().isEmpty());
}

TEST_F(SettingsSheetTest, SheetShowsThePagesAndOpensOnTheFirst) {
    const QStringList seen = run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        EXPECT_EQ(sheet->windowTitle(), "Instrument Settings");
        auto *tree = find<QTreeWidget>(sheet, "pageTree");
        EXPECT_EQ(tree->width(), 100);
        QStringList captions;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            captions << tree->topLevelItem(i)->text(0);
        EXPECT_EQ(captions, (QStringList{"General", "Timeouts", "History", "Power", "Measurement", "Identify",
                                         "Detector CsI", "Detector Neutron"}));
        // Only the first page exists before any tree selection.
        EXPECT_EQ(sheet->page(kTimeoutsPage), nullptr) << "created on first show";
        QWidget *general = sheet->page(kGeneralPage);
        ASSERT_NE(general, nullptr);
        EXPECT_EQ(general->objectName(), "page323");
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(general, "edit1009"));
        // Apply stays disabled until the user edits something, and filling the pages on show does
        // not enable it.
        EXPECT_FALSE(find<QPushButton>(sheet, "buttonApply")->isEnabled());
        QWidget *timeouts = showPage(sheet, kTimeoutsPage);
        EXPECT_EQ(timeouts->objectName(), "page324");
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(timeouts, "edit1010"));

        QWidget *history = showPage(sheet, kHistoryPage);
        EXPECT_EQ(find<QLineEdit>(history, "edit1010")->text(), "600");
        EXPECT_EQ(find<QComboBox>(history, "combo1012")->currentText(), "Enable");
        auto *box = find<QCheckBox>(history, "check1004");
        // In Qt button text "&&" shows a single ampersand rather than marking a shortcut.
        EXPECT_EQ(box->text(), "Synchronize Date && Time");
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(find<QPushButton>(sheet, "buttonApply")->isEnabled()) << "filling does not count";
        // Closing as Cancel leaves the instrument untouched, as the log check below confirms.
        sheet->reject();
    });
    EXPECT_EQ(seen, (QStringList{"dialog322", "sheet178"}));
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(SettingsSheetTest, OkWithoutChangesOnlySetsTheClock) {
    // With the clock box checked, Ok sets the clock even when nothing changed. The file stays
    // byte-identical, stamp included, because nothing is written.
    run([](QWidget *sheet) { press(sheet, "buttonOk"); });
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("SetInstrumentClock ") && lines[0].endsWith(" 1"));
    EXPECT_EQ(settingsXml(), demoSettingsXml());
}

TEST_F(SettingsSheetTest, BothPagesChangedAndOk) {
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        typeInto(find<QLineEdit>(showPage(sheet, kTimeoutsPage), "edit1011"), "7");
        EXPECT_TRUE(find<QPushButton>(sheet, "buttonApply")->isEnabled());
        // The spin box's up button raises ExtPower from 60 to 61.
        find<QToolButton>(find<QWidget>(sheet->page(kTimeoutsPage), "spin1019"), "up")->click();
        QWidget *history = showPage(sheet, kHistoryPage);
        typeInto(find<QLineEdit>(history, "edit1010"), "1200");
        auto *list = find<QComboBox>(history, "combo1012");
        list->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand,
        // as a user's choice would do.
        Q_EMIT list->activated(1);
        press(sheet, "buttonOk");
    });
    QByteArray expected = demoSettingsXml();
    expected.replace("<LabelTimeout>10</LabelTimeout>", "<LabelTimeout>7</LabelTimeout>")
        .replace("<ExtPower>60</ExtPower>", "<ExtPower>61</ExtPower>")
        .replace("<HistTimer>600</HistTimer>", "<HistTimer>1200</HistTimer>")
        .replace("<HistLoop>Enable</HistLoop>", "<HistLoop>Disable</HistLoop>");
    // Besides the four edited values, only the stamp may differ, and the next check proves it was
    // renewed.
    EXPECT_EQ(withDemoStamp(settingsXml()), expected);
    EXPECT_NE(settingsXml(), expected) << "the stamp is new";
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(QRegularExpression("^SetInstrumentClock \\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d 1$")
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    // The clock is set first. Write access then opens and closes around the file write before the
    // file is applied.
    EXPECT_EQ(lines.mid(1), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
}

TEST_F(SettingsSheetTest, ClearedClockBoxLeavesTheClock) {
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        // Clearing the box skips the clock call and stores the choice in the configuration.
        find<QCheckBox>(showPage(sheet, kHistoryPage), "check1004")->click();
        press(sheet, "buttonOk");
    });
    EXPECT_EQ(log(), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
    EXPECT_FALSE(gui.config.syncInstrumentClock);
}

TEST_F(SettingsSheetTest, RefusalsOfTheInstrument) {
    struct Case {
        const char *control;
        bool message157;
        bool written;
    };
    // A refused clock or write access shows message157 and leaves the file unwritten. A refused
    // apply writes the file and shows no message.
    const Case cases[] = {
        {"[instrument]\nsetClock=0\n", true, false},
        {"[instrument]\nwriteAccess=0\n", true, false},
        {"[instrument]\napplySettings=0\n", false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        // The application and its SetUp run once for all cases, so the file is restored before
        // each case.
        gui.instrument.WriteFile("SETTINGS.XML", demoSettingsXml());
        gui.instrument.SetControl(c.control);
        const auto edit = [](QWidget *widget) {
            typeInto(find<QLineEdit>(showPage(sheetOf(widget), kTimeoutsPage), "edit1011"), "7");
            press(widget, "buttonOk");
        };
        // The error message needs its own queued action, otherwise it would count as unexpected.
        const QStringList seen = c.message157 ? run(edit, {ModalDriver::Press(QMessageBox::Ok)}) : run(edit);
        ASSERT_EQ(seen.size(), c.message157 ? 3 : 2);
        if (c.message157) {
            EXPECT_EQ(seen[2],
                      "message157: ERROR! Instrument settings were not written! Check the device connection "
                      "and repeat.\nSETTINGS.XML was not written.");
        }
        EXPECT_EQ(settingsXml().contains("<LabelTimeout>7</LabelTimeout>"), c.written);
    }
}

TEST_F(SettingsSheetTest, ValueOutOfRangeKeepsTheSheetOpenOnItsPage) {
    const QStringList seen = run(
        [](QWidget *widget) {
            CDeviceSet *sheet = sheetOf(widget);
            // 0 is out of range for this field, and switching to another page before Ok checks
            // that validation brings the sheet back to the page of the bad field.
            typeInto(find<QLineEdit>(showPage(sheet, kTimeoutsPage), "edit1011"), "0");
            showPage(sheet, kHistoryPage);
            press(sheet, "buttonOk");
        },
        {ModalDriver::Press(QMessageBox::Ok), [](QWidget *widget) {
             CDeviceSet *sheet = sheetOf(widget);
             EXPECT_TRUE(sheet->isVisible());
             EXPECT_EQ(sheet->activePage(), kTimeoutsPage);
             auto *field = find<QLineEdit>(sheet->page(kTimeoutsPage), "edit1011");
             EXPECT_EQ(sheet->focusWidget(), field);
             // The bad field is marked with a pink base and black text, and typing a valid value
             // does not clear the mark. Only the next Ok validates it again, and this time it
             // writes 5.
             EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 180, 180));
             EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
             typeInto(field, "5");
             EXPECT_EQ(field->palette().color(QPalette::Base), QColor(255, 180, 180))
                 << "typing does not validate";
             press(sheet, "buttonOk");
         }});
    // The sheet is seen a second time because it stays open after the error message and gets the
    // next queued action.
    EXPECT_EQ(seen,
              (QStringList{"dialog322", "sheet178",
                           "message149: ERROR! One or more parameters are out ot range! Check parameters and "
                           "repeat operation.",
                           "sheet178"}));
    EXPECT_TRUE(settingsXml().contains("<LabelTimeout>5</LabelTimeout>"));
}

TEST_F(SettingsSheetTest, ApplyThenCancelWritesNothing) {
    run([this](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        typeInto(find<QLineEdit>(showPage(sheet, kTimeoutsPage), "edit1011"), "7");
        auto *apply = find<QPushButton>(sheet, "buttonApply");
        // Apply stores the value in the document's settings and disables itself, but writes
        // nothing to the instrument.
        apply->click();
        EXPECT_FALSE(apply->isEnabled());
        EXPECT_EQ(
            app->document()->settings().item(kSettingsXmlBit, u"InstrumentParameters/LabelTimeout").value,
            "7");
        press(sheet, "buttonCancel");
    });
    EXPECT_EQ(settingsXml(), demoSettingsXml());
    EXPECT_TRUE(log().isEmpty());
    // Cancel after Apply restores the document's value from before the sheet, so the applied 7 is
    // dropped.
    EXPECT_EQ(app->document()->settings().item(kSettingsXmlBit, u"InstrumentParameters/LabelTimeout").value,
              "10");
}

TEST_F(SettingsSheetTest, KeysMoveBetweenControlsAndNeverActOnTheSheet) {
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        QWidget *timeouts = showPage(sheet, kTimeoutsPage);
        auto *last = find<QLineEdit>(timeouts, "edit1009");
        last->setFocus();
        // Return moves the focus on, wrapping from this field to edit1010, and Up goes back.
        sendKey(last, Qt::Key_Return);
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(timeouts, "edit1010")) << "Enter wraps";
        sendKey(sheet->focusWidget(), Qt::Key_Up);
        EXPECT_EQ(sheet->focusWidget(), last);
        sendKey(last, Qt::Key_Down);
        sendKey(sheet->focusWidget(), Qt::Key_Down);
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(timeouts, "edit1011"));
        auto *field = find<QLineEdit>(timeouts, "edit1013");
        field->setFocus();
        // Escape, Tab and Backtab are swallowed in the field: the focus stays and the sheet does
        // not close.
        for (int key : {int(Qt::Key_Escape), int(Qt::Key_Tab), int(Qt::Key_Backtab)})
            sendKey(field, key);
        EXPECT_EQ(sheet->focusWidget(), field) << "Tab stays in the field";
        // Enter moves the focus into the next group, here edit1008, and does not press the default
        // button.
        sendKey(field, Qt::Key_Enter);
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(timeouts, "edit1008")) << "into the group";
        EXPECT_TRUE(sheet->isVisible()) << "Escape and Enter in a field leave the sheet open";

        // In a closed list Up and Down move the focus and keep the entry.
        QWidget *history = showPage(sheet, kHistoryPage);
        auto *list = find<QComboBox>(history, "combo1012");
        list->setFocus();
        sendKey(list, Qt::Key_Down);
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_EQ(sheet->focusWidget(), find<QCheckBox>(history, "check1004"));
        sendKey(sheet->focusWidget(), Qt::Key_Down);
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(history, "edit1010"));
        sheet->reject();
    });
}

} // namespace
