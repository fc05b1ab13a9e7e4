// The General, Power, Measurement and Identify pages in the instrument settings sheet, run through
// the Instrument Settings command (32782) on a copy of the demo instrument, on the offscreen
// platform.

#include "app/kr3950app.h"
#include "app/md5capi.h"
#include "history/historytablemodel.h"
#include "history/kr2840listview.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "settings/deviceset.h"
#include "settings/settingspage.h"
#include "ui/guitestsupport.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// The plain password typed into the password dialog; SetUp stores its hash in the config, so each
// run can get past that dialog.
constexpr char kPassword[] = "secret";

// Both events go through sendEvent synchronously, so the widget has handled the press and the
// release before this returns; text is what the key types, and stays empty for keys such as
// Delete.
void sendKey(QWidget *widget, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// Searches children at any depth; a missing one is reported by name as a non-fatal failure and the
// test goes on with null.
template <typename Widget> Widget *find(QWidget *parent, const QString &name) {
    auto *widget = parent->findChild<Widget *>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Replaces the field's text key by key, as a user does.
void typeInto(QLineEdit *edit, const QString &text) {
    // ASSERT in a void helper returns only from this helper, not from the test.
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting everything and deleting it empties the field first, so the field ends up holding
    // exactly text rather than text added to the old value.
    edit->selectAll();
    sendKey(edit, Qt::Key_Delete);
    // Each character goes as its upper-case code for the key and itself for the text, e.g. 'a' is
    // sent as Key_A with text "a".
    for (const QChar c : text)
        sendKey(edit, c.toUpper().unicode(), QString(c));
}

// Chooses a list entry as the user does.
void choose(QComboBox *list, const QString &text) {
    ASSERT_NE(list, nullptr);
    // findText needs an exact match; a missing entry fails here with the text.
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which only follows a user choice, so it is emitted
    // by hand to run the slots tied to that choice.
    Q_EMIT list->activated(index);
}

// The widget is whatever the modal driver hands over; anything that is not a CDeviceSet gives a
// failure naming it and null.
CDeviceSet *sheetOf(QWidget *widget) {
    auto *sheet = qobject_cast<CDeviceSet *>(widget);
    EXPECT_NE(sheet, nullptr) << widget->objectName().toStdString();
    return sheet;
}

// Shows the page of that class by its tree entry, as a click there does.
QWidget *showPage(CDeviceSet *sheet, const char *className) {
    // The model's index of the page class is also used as the tree row, so this needs the tree's
    // top-level items in the model's order.
    const int index = sheet->model().IndexOf(QString::fromLatin1(className));
    EXPECT_GE(index, 0) << className;
    auto *tree = sheet->findChild<QTreeWidget *>("pageTree");
    // Making the item current is what switches the visible page; the page at the same index is
    // then returned for inspection.
    tree->setCurrentItem(tree->topLevelItem(index));
    return sheet->page(index);
}

void press(QWidget *sheet, const char *button) {
    find<QPushButton>(sheet, button)->click();
}

class UserPagesSheetTest : public testing::Test {
protected:
    // Order matters: the instrument and material file are copied before Construct, the password
    // hash is set before the app is built from the config, and the log is cleared last so log()
    // sees only what the test itself causes.
    void SetUp() override {
        CopyDemoInstrument(gui.instrument);
        QFile::copy(QStringLiteral(KR3950_SOURCE_DIR "/resources/material.dat"),
                    gui.program.folder() + "/material.dat");
        gui.Construct();
        gui.config.passwordHash = Cmd5Capi().HashText(QLatin1String(kPassword));
        app = std::make_unique<CKR3950App>(gui.config, gui.library);
        ASSERT_TRUE(app->InitInstance());
        // Lets queued start-up work finish before the log is cleared.
        QApplication::processEvents();
        gui.instrument.ClearLog();
    }
    // Queues the handlers in the order the modals must appear: password, the sheet, then any
    // after; trigger blocks until the modal loops end, and the names of the modals seen come back
    // in order.
    QStringList run(const ModalDriver::Action &onSheet,
                    std::initializer_list<ModalDriver::Action> after = {}) {
        ModalDriver modals;
        modals.Then(ModalDriver::EnterPassword(kPassword)).Then(onSheet);
        for (const ModalDriver::Action &action : after)
            modals.Then(action);
        app->mainFrame()->action(32782)->trigger();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join('|').toStdString();
        // Every queued handler must have been consumed, so a sheet that closed early fails here.
        EXPECT_TRUE(modals.allUsed());
        return modals.seen();
    }
    QStringList log() const {
        // Keeps only lines about the clock, write access, applying and restoring, so an empty list
        // means nothing was written to the instrument.
        return gui.instrument.LogLines().filter(QRegularExpression("Clock|Access|Apply|Restore"));
    }
    QByteArray settingsXml() const { return gui.instrument.ReadFile("SETTINGS.XML"); }
    static QByteArray demoSettingsXml() {
        QFile file(QStringLiteral(KR3950_SOURCE_DIR "/demo/instrument/SETTINGS.XML"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray withDemoStamp(QByteArray content) {
        // The 10 skips the characters of Modified=" so stamp points at the 19-character date and
        // time, which is replaced by the demo file's own so a freshly written file compares byte
        // for byte.
        const qsizetype stamp = content.indexOf("Modified=\"") + 10;
        return content.replace(stamp, 19, "02.01.2010 08:12:02");
    }
    // The history table's VALUE cells of dose rates.
    QStringList doseRateCells() const {
        CHistoryTableModel &model = app->mainFrame()->listView()->historyModel();
        QStringList cells;
        for (int row = 0; row < model.rowCount(); ++row) {
            // Column 2 holds the values; only those ending in "/h" are taken as dose rates.
            const QString value = model.index(row, 2).data().toString();
            if (value.endsWith("/h"))
                cells << value;
        }
        return cells;
    }

    GuiInstrument gui;
    std::unique_ptr<CKR3950App> app;
};

// Only looks and then rejects; the empty log shows that filling the pages and cancelling writes
// nothing.
TEST_F(UserPagesSheetTest, PagesShowTheirValues) {
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        QWidget *general = sheet->page(0);
        EXPECT_EQ(general->objectName(), "page323");
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(general, "edit1009"));
        auto *information = find<QLineEdit>(general, "edit1008");
        EXPECT_EQ(information->text(), "KR3950GN S/N:100234");
        EXPECT_FALSE(information->isEnabled()) << "only in technological mode";
        EXPECT_EQ(find<QComboBox>(general, "combo1012")->currentText(), "English");
        EXPECT_EQ(find<QCheckBox>(general, "check1010")->text(), "Audio");

        QWidget *power = showPage(sheet, "CDevSetPower");
        EXPECT_EQ(sheet->focusWidget(), find<QComboBox>(power, "combo1012"));
        EXPECT_EQ(find<QComboBox>(power, "combo1012")->currentText(), "NiMH");
        EXPECT_EQ(find<QProgressBar>(power, "progress1016")->value(), 87);
        EXPECT_EQ(find<QLabel>(power, "text1017")->text(), "87 %");
        // On the Power page the contrast edit and spin box are hidden, and of the labels only
        // Contrast: is.
        EXPECT_FALSE(find<QLineEdit>(power, "edit1011")->isVisibleTo(power));
        EXPECT_FALSE(find<QWidget>(power, "spin1015")->isVisibleTo(power));
        for (const QLabel *label : power->findChildren<QLabel *>())
            EXPECT_EQ(label->isVisibleTo(power), label->text() != "Contrast:") << label->text().toStdString();

        QWidget *measure = showPage(sheet, "CDevSetMeasure");
        EXPECT_EQ(find<QLabel>(measure, "text1018")->text(), "Lo Threshold, mSv/h");
        EXPECT_EQ(find<QLineEdit>(measure, "edit1010")->text(), "0.00030");
        EXPECT_EQ(find<QLineEdit>(measure, "edit1011")->text(), "0.00120");

        QWidget *identify = showPage(sheet, "CDevSetIdentify");
        EXPECT_EQ(find<QComboBox>(identify, "combo1012")->currentText(), "ansi");
        EXPECT_EQ(find<QComboBox>(identify, "combo1020")->currentText(), "Steel");
        EXPECT_EQ(find<QComboBox>(identify, "combo1021")->currentText(), "none");
        EXPECT_EQ(find<QComboBox>(identify, "combo1021")->count(), 22);
        EXPECT_FALSE(find<QPushButton>(sheet, "buttonApply")->isEnabled()) << "filling does not count";
        sheet->reject();
    });
    EXPECT_TRUE(log().isEmpty());
}

// One change on each page then OK; the written file must equal the demo file with exactly these
// five elements changed once the stamp is reset.
TEST_F(UserPagesSheetTest, ValueChangedOnEachPageAndOk) {
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        typeInto(find<QLineEdit>(sheet->page(0), "edit1009"), "Harbour Police");
        QWidget *power = showPage(sheet, "CDevSetPower");
        find<QToolButton>(find<QWidget>(power, "spin1014"), "up")->click();
        QWidget *measure = showPage(sheet, "CDevSetMeasure");
        typeInto(find<QLineEdit>(measure, "edit1011"), "0.002");
        QWidget *identify = showPage(sheet, "CDevSetIdentify");
        choose(find<QComboBox>(identify, "combo1021"), "Lead");
        press(sheet, "buttonOk");
    });
    QByteArray expected = demoSettingsXml();
    expected.replace("<Owner>Port Authority, St. John's</Owner>", "<Owner>Harbour Police</Owner>")
        .replace("<Brightness>6</Brightness>", "<Brightness>7</Brightness>")
        .replace("<DER>µSv/h</DER>", "<DER>Sv/h</DER>") // the page writes the unit in its own form
        .replace("<DER2>1.20</DER2>", "<DER2>2.00</DER2>")
        .replace("<MatrixMaterial>none</MatrixMaterial>", "<MatrixMaterial>Lead</MatrixMaterial>");
    EXPECT_EQ(withDemoStamp(settingsXml()), expected);
    // Without the stamp reset the files differ, so a new stamp was written.
    EXPECT_NE(settingsXml(), expected) << "the stamp is new";
    const QStringList lines = log();
    // Four lines in this order: the clock set (ending in " 1"), write access opened and closed,
    // then the settings applied.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("SetInstrumentClock ") && lines[0].endsWith(" 1"))
        << lines[0].toStdString();
    EXPECT_EQ(lines.mid(1), (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 1 1"}));
    EXPECT_TRUE(gui.config.sievertUnits);
}

TEST_F(UserPagesSheetTest, UnitSwitchShowsAtOnceCancelRestoresAndOkRefillsTheTable) {
    const QStringList sievertCells = doseRateCells();
    ASSERT_FALSE(sievertCells.isEmpty());
    for (const QString &cell : sievertCells)
        EXPECT_TRUE(cell.endsWith("Sv/h")) << cell.toStdString();

    // Typed 0.0009 is discarded when the unit changes: the page refills both thresholds from the
    // stored values in the new unit, 0.00030 and 0.00120 becoming 0.030 and 0.120, a factor of
    // 100.
    const auto switchToRoentgen = [this](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        QWidget *measure = showPage(sheet, "CDevSetMeasure");
        typeInto(find<QLineEdit>(measure, "edit1010"), "0.0009");
        choose(find<QComboBox>(measure, "combo1012"), "R/h");
        // The config flag flips as soon as the unit is chosen, before OK or Cancel.
        EXPECT_FALSE(gui.config.sievertUnits);
        EXPECT_EQ(find<QLabel>(measure, "text1018")->text(), "Lo Threshold, mR/h");
        EXPECT_EQ(find<QLabel>(measure, "text1019")->text(), "Hi Threshold, mR/h");
        EXPECT_EQ(find<QLineEdit>(measure, "edit1010")->text(), "0.030") << "typed, not applied: replaced";
        EXPECT_EQ(find<QLineEdit>(measure, "edit1011")->text(), "0.120");
    };
    // The table shows what its rows were filled with until it is refilled.
    int refills = 0;
    // Counts model resets to tell whether the table was refilled.
    QObject::connect(&app->mainFrame()->listView()->historyModel(), &QAbstractItemModel::modelReset,
                     [&refills] { ++refills; });
    run([&](QWidget *widget) {
        switchToRoentgen(widget);
        press(widget, "buttonCancel");
    });
    // After Cancel the flag is back, the table was not reset, its cells are as before and nothing
    // reached the instrument.
    EXPECT_TRUE(gui.config.sievertUnits) << "Cancel reads the files again";
    EXPECT_EQ(refills, 0);
    EXPECT_EQ(doseRateCells(), sievertCells);
    EXPECT_TRUE(log().isEmpty());

    run([&](QWidget *widget) {
        switchToRoentgen(widget);
        press(widget, "buttonOk");
    });
    // OK resets the table exactly once and every rate row, the same count as before, now ends in
    // R/h.
    EXPECT_FALSE(gui.config.sievertUnits);
    EXPECT_EQ(refills, 1);
    const QStringList roentgenCells = doseRateCells();
    ASSERT_EQ(roentgenCells.size(), sievertCells.size());
    for (const QString &cell : roentgenCells)
        EXPECT_TRUE(cell.endsWith("R/h")) << cell.toStdString();
    QByteArray expected = demoSettingsXml();
    expected.replace("<DER>µSv/h</DER>", "<DER>R/h</DER>");
    // Only the unit element differs; the typed low threshold was dropped by the unit switch.
    EXPECT_EQ(withDemoStamp(settingsXml()), expected) << "the thresholds are stored unchanged";
}

// An owner with & is refused on OK with a message; the sheet then stays open on the General page
// with the field focused and tinted, and a corrected value is written.
TEST_F(UserPagesSheetTest, OwnerWithAnAmpersandKeepsTheSheetOpenOnIt) {
    const QStringList seen = run(
        [](QWidget *widget) {
            CDeviceSet *sheet = sheetOf(widget);
            typeInto(find<QLineEdit>(sheet->page(0), "edit1009"), "A&B");
            showPage(sheet, "CDevSetIdentify");
            press(sheet, "buttonOk");
        },
        {ModalDriver::Press(QMessageBox::Ok), [](QWidget *widget) {
             CDeviceSet *sheet = sheetOf(widget);
             EXPECT_TRUE(sheet->isVisible());
             EXPECT_EQ(sheet->activePage(), 0);
             auto *owner = find<QLineEdit>(sheet->page(0), "edit1009");
             EXPECT_EQ(sheet->focusWidget(), owner);
             EXPECT_EQ(owner->palette().color(QPalette::Base), QColor(255, 180, 180));
             typeInto(owner, "A and B");
             press(sheet, "buttonOk");
         }});
    EXPECT_EQ(seen,
              (QStringList{"dialog322", "sheet178",
                           "message149: ERROR! One or more parameters are out ot range! Check parameters and "
                           "repeat operation.",
                           "sheet178"}));
    EXPECT_TRUE(settingsXml().contains("<Owner>A and B</Owner>"));
}

// The three alarm boxes keep at least one checked: with Audio cleared and Vibro off, Visual
// refuses both Space and a click.
TEST_F(UserPagesSheetTest, LastAlarmBoxCannotBeCleared) {
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        QWidget *general = sheet->page(0);
        auto *audio = find<QCheckBox>(general, "check1010");
        auto *vibro = find<QCheckBox>(general, "check1004");
        auto *visual = find<QCheckBox>(general, "check1005");
        EXPECT_TRUE(audio->isChecked());
        EXPECT_FALSE(vibro->isChecked());
        audio->click();
        EXPECT_FALSE(audio->isChecked());
        visual->setFocus();
        sendKey(visual, Qt::Key_Space, " ");
        EXPECT_TRUE(visual->isChecked()) << "the last one stays";
        visual->click();
        EXPECT_TRUE(visual->isChecked());
        // Clearing Audio counts as a change, so Apply is enabled.
        EXPECT_TRUE(find<QPushButton>(sheet, "buttonApply")->isEnabled());
        press(sheet, "buttonOk");
    });
    // The written file carries the state the boxes ended in: sound off, visual on, vibration off.
    const QByteArray written = settingsXml();
    EXPECT_TRUE(written.contains("<Sound>Disable</Sound>"));
    EXPECT_TRUE(written.contains("<Visual>Enable</Visual>"));
    EXPECT_TRUE(written.contains("<Vibro>Disable</Vibro>"));
}

} // namespace
