// The detector pages in the instrument settings sheet, through the Instrument Settings command
// (32782) on a copy of the demo instrument, on the offscreen platform.

#include "app/kr3950app.h"
#include "app/md5capi.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "settings/deviceset.h"
#include "settings/settingspage.h"
#include "settings/settingspagetable.h"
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
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Password that run types into the password prompt; Start stores its hash in the config, so the
// two must match for the sheet to open.
constexpr char kPassword[] = "secret";
// Exact Base palette color expected on a field whose value is rejected; it is compared with ==, so
// it must match the sheet's color exactly.
const QColor kInvalidBackground(255, 180, 180);

// sendEvent delivers synchronously, so the widget has handled both the press and the release
// before this returns; text is what a QLineEdit inserts.
void sendKey(QWidget *widget, int key, const QString &text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// EXPECT_NE records a failure naming the missing child but does not stop the test, so callers that
// dereference the result add their own ASSERT.
template <typename Widget> Widget *find(QWidget *parent, const QString &name) {
    auto *widget = parent->findChild<Widget *>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
}

// Replaces the field's text key by key, as a user does.
void typeInto(QWidget *page, int id, const QString &text) {
    // The object name is built from the id, e.g. id 1009 gives "edit1009".
    auto *edit = find<QLineEdit>(page, QStringLiteral("edit%1").arg(id));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // selectAll makes the first typed character replace the old text; Qt letter key codes are
    // upper case, so the key uses toUpper while the text keeps the original character, e.g. "1.25"
    // sends '1', '.', '2', '5'.
    edit->selectAll();
    for (const QChar c : text)
        sendKey(edit, c.toUpper().unicode(), QString(c));
}

// Chooses a list entry as the user does.
void choose(QWidget *page, int id, int index) {
    // setCurrentIndex emits currentIndexChanged but not activated, so activated is emitted by hand
    // to reach handlers that react only to a user's choice.
    auto *list = find<QComboBox>(page, QStringLiteral("combo%1").arg(id));
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

CDeviceSet *sheetOf(QWidget *widget) {
    // qobject_cast gives null when the widget handed to the modal action is not a CDeviceSet; the
    // failure message names that widget's object name.
    auto *sheet = qobject_cast<CDeviceSet *>(widget);
    EXPECT_NE(sheet, nullptr) << widget->objectName().toStdString();
    return sheet;
}

// Shows the page of that class by its tree entry, as a click there does.
QWidget *showPage(CDeviceSet *sheet, const char *className) {
    // The model's index of the page class is used both as the tree row and as the page index, so
    // this relies on the tree listing pages in model order; setCurrentItem switches pages as a
    // click does.
    const int index = sheet->model().IndexOf(QString::fromLatin1(className));
    EXPECT_GE(index, 0) << className;
    auto *tree = sheet->findChild<QTreeWidget *>("pageTree");
    tree->setCurrentItem(tree->topLevelItem(index));
    return sheet->page(index);
}

QStringList treeEntries(CDeviceSet *sheet) {
    QStringList entries;
    auto *tree = find<QTreeWidget>(sheet, "pageTree");
    // Column 0 texts in tree order, so comparisons check the order as well as the captions.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        entries << tree->topLevelItem(i)->text(0);
    return entries;
}

QStringList visibleLabels(QWidget *page) {
    QStringList labels;
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        // isVisibleTo is relative to the page, so the result does not depend on whether the page
        // itself is on screen; hidden labels are left out.
        if (label->isVisibleTo(page))
            labels << label->text();
    }
    return labels;
}

// Start must run first in each test; it fills before with the files as they were after startup,
// and withOldStamp and edited compare against that.
class DetectorSheetTest : public testing::Test {
protected:
    // The demo instrument, as a model with both detectors when `gammaNeutronGm` is set.
    void Start(bool gammaNeutronGm, bool technological) {
        CopyDemoInstrument(gui.instrument);
        // The model line gets a second model, so both detectors are configured; the edit is made
        // before Construct and InitInstance so the application reads the changed file.
        if (gammaNeutronGm) {
            QByteArray settings = gui.instrument.ReadFile("SETTINGS.XML");
            settings.replace("<InstrumentModel>KR3950GN<", "<InstrumentModel>KR3950GN KR3950M<");
            gui.instrument.WriteFile("SETTINGS.XML", settings);
        }
        gui.Construct();
        gui.config.passwordHash = Cmd5Capi().HashText(QLatin1String(kPassword));
        gui.config.technologicalMode = technological ? 1 : 0;
        app = std::make_unique<CKR3950App>(gui.config, gui.library);
        ASSERT_TRUE(app->InitInstance());
        // Pending events are handled before the snapshot, so before and the cleared log reflect
        // only what the command does afterwards.
        QApplication::processEvents();
        for (const char *name : {"SETTINGS.XML", "GAMMA.XML", "NEUTRON.XML", "GM.XML"})
            before[name] = gui.instrument.ReadFile(name);
        gui.instrument.ClearLog();
    }
    QStringList run(const ModalDriver::Action &onSheet,
                    std::initializer_list<ModalDriver::Action> after = {}) {
        // Modal actions run in queue order: the password prompt first, then onSheet for the sheet,
        // then each action in after for later modals; trigger returns once all modals have closed.
        ModalDriver modals;
        modals.Then(ModalDriver::EnterPassword(kPassword)).Then(onSheet);
        for (const ModalDriver::Action &action : after)
            modals.Then(action);
        app->mainFrame()->action(32782)->trigger();
        EXPECT_TRUE(modals.unexpected().isEmpty()) << modals.unexpected().join('|').toStdString();
        EXPECT_TRUE(modals.allUsed());
        // The names of the modals in the order they appeared, e.g. dialog322, sheet178, then any
        // message.
        return modals.seen();
    }
    QStringList log() const {
        // Keeps only lines that contain one of the four words, so other calls to the instrument do
        // not affect the counts.
        return gui.instrument.LogLines().filter(QRegularExpression("Clock|Access|Apply|Restore"));
    }
    // The file as the instrument holds it, with the stamp of the file before the command.
    QByteArray withOldStamp(const char *name) const {
        QByteArray content = gui.instrument.ReadFile(name);
        const QByteArray &old = before.at(name);
        // 10 is the length of Modified=", so the stamp starts right after the quote; its 19
        // characters are replaced with the 19 at the same place in the old file, leaving only real
        // edits as differences.
        const qsizetype stamp = content.indexOf("Modified=\"") + 10;
        return content.replace(stamp, 19, old.mid(old.indexOf("Modified=\"") + 10, 19));
    }
    // The file before the command with each pair of texts replaced.
    QByteArray edited(const char *name,
                      std::initializer_list<std::pair<const char *, const char *>> edits) const {
        QByteArray content = before.at(name);
        for (const auto &[from, to] : edits) {
            // Each from text must occur exactly once, so the replacement touches only the intended
            // field; a different count fails the test but the replacement is still made.
            EXPECT_EQ(content.count(from), 1) << from;
            content.replace(from, to);
        }
        return content;
    }

    GuiInstrument gui;
    std::unique_ptr<CKR3950App> app;
    std::map<std::string, QByteArray> before;
};

TEST_F(DetectorSheetTest, EveryDetectorPageEditedAndOk) {
    // Both detector models, technological mode on.
    Start(true, true);
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        QStringList captions;
        // The expected captions come from the same page table, so the whole tree is checked, and
        // the tail fixes the order of the detector pages.
        for (const SettingsPageInfo *page : BuiltDeviceSetPages(15, true))
            captions << SettingsPageCaption(*page);
        EXPECT_EQ(treeEntries(sheet), captions);
        EXPECT_EQ(captions.mid(captions.indexOf("Detector CsI")),
                  (QStringList{"Detector CsI", "Detector CsI Techno", "Detector CsI Thresholds",
                               "Detector CsI DER Coefficients", "Detector CsI Autocalibration", "Detector GM",
                               "Detector Neutron"}));

        QWidget *csi = showPage(sheet, "CDevSetCsI");
        EXPECT_EQ(csi->objectName(), "page328");
        // Showing a page puts the focus on its first field, which differs per page.
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(csi, "edit1013"));
        EXPECT_TRUE(find<QLineEdit>(csi, "edit1008")->isEnabled());
        EXPECT_EQ(find<QComboBox>(csi, "combo1020")->currentText(), "+20");
        typeInto(csi, 1009, "1.25");
        choose(csi, 1020, 12);
        // Entry 12 shows its own stored value; switching back to entry 11 shows the typed 1.25
        // again, so the page kept the typed value for that entry instead of dropping it.
        EXPECT_EQ(find<QLineEdit>(csi, "edit1009")->text(), "-3.53");
        choose(csi, 1020, 11);
        EXPECT_EQ(find<QLineEdit>(csi, "edit1009")->text(), "1.25");

        QWidget *techno = showPage(sheet, "CDevSetTechnoCsI");
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(techno, "edit1009"));
        typeInto(techno, 1018, "1900");

        QWidget *thresholds = showPage(sheet, "CDevSetThresholdsCsI");
        EXPECT_EQ(sheet->focusWidget(), find<QComboBox>(thresholds, "combo1012"));
        choose(thresholds, 1012, 1);
        typeInto(thresholds, 1010, "18");

        QWidget *coefficients = showPage(sheet, "CDevSetDERCoeffCsI");
        // The coefficient is shown with the same digits the file holds.
        EXPECT_EQ(find<QLineEdit>(coefficients, "edit1010")->text(), "0.0000933");
        typeInto(coefficients, 1010, "0.0000934");

        QWidget *autocal = showPage(sheet, "CDevSetAutoCalCsI");
        EXPECT_EQ(sheet->focusWidget(), find<QCheckBox>(autocal, "check1004"));
        // The click unchecks the box, which the file records as Disable.
        find<QCheckBox>(autocal, "check1004")->click();

        QWidget *gm = showPage(sheet, "CDevSetGM");
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(gm, "edit1013"));
        EXPECT_EQ(find<QComboBox>(gm, "combo1017")->currentText(), "Gamma+GM");
        typeInto(gm, 1011, "430");

        QWidget *neutron = showPage(sheet, "CDevSetNeutron");
        EXPECT_EQ(sheet->focusWidget(), find<QLineEdit>(neutron, "edit1039"));
        // In technological mode this field is visible and editable; the next test checks that it
        // is hidden otherwise.
        EXPECT_TRUE(find<QLineEdit>(neutron, "edit1037")->isVisibleTo(neutron));
        typeInto(neutron, 1037, "31");
        typeInto(neutron, 1038, "31188");
        find<QPushButton>(sheet, "buttonOk")->click();
    });
    // Apart from the stamp, each detector file differs from before only in the listed fields.
    EXPECT_EQ(withOldStamp("GAMMA.XML"),
              edited("GAMMA.XML", {{"<A>-3.58</A>", "<A>1.25</A>"},
                                   {"<ShutdownTimeout>1800<", "<ShutdownTimeout>1900<"},
                                   {"<T2>17</T2>", "<T2>18</T2>"},
                                   {"<C1>0.0000933<", "<C1>0.0000934<"},
                                   {"<AutoCalibration>Enable<", "<AutoCalibration>Disable<"}}));
    EXPECT_EQ(withOldStamp("NEUTRON.XML"), edited("NEUTRON.XML", {{"<LoLevel>30<", "<LoLevel>31<"},
                                                                  {"<Serial>31187<", "<Serial>31188<"}}));
    EXPECT_EQ(withOldStamp("GM.XML"), edited("GM.XML", {{"<HV>420<", "<HV>430<"}}));
    // The stamp itself changed, so a file rewritten without a new stamp fails here.
    for (const char *name : {"GAMMA.XML", "NEUTRON.XML", "GM.XML"})
        EXPECT_NE(gui.instrument.ReadFile(name), before.at(name)) << name << ": the stamp is new";
    EXPECT_EQ(gui.instrument.ReadFile("SETTINGS.XML"), before.at("SETTINGS.XML"));
    const QStringList lines = log();
    // The clock is set first, then each of the three files gets an open and close write access
    // pair, and only after that are the three files applied.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_TRUE(lines[0].startsWith("SetInstrumentClock ") && lines[0].endsWith(" 1"));
    EXPECT_EQ(lines.mid(1),
              (QStringList{"OpenWriteAccess 1", "CloseWriteAccess", "OpenWriteAccess 1", "CloseWriteAccess",
                           "OpenWriteAccess 1", "CloseWriteAccess", "ApplySettingsFile 2 1",
                           "ApplySettingsFile 4 1", "ApplySettingsFile 8 1"}));
}

TEST_F(DetectorSheetTest, OutsideTechnologicalModeSerialNumbersStayAsTheyWere) {
    // One detector model, technological mode off.
    Start(false, false);
    run([](QWidget *widget) {
        CDeviceSet *sheet = sheetOf(widget);
        const QStringList entries = treeEntries(sheet);
        EXPECT_TRUE(entries.contains("Detector CsI"));
        EXPECT_EQ(entries.last(), "Detector Neutron");
        EXPECT_EQ(entries.filter("Detector").size(), 2);

        QWidget *csi = showPage(sheet, "CDevSetCsI");
        auto *serial = find<QLineEdit>(csi, "edit1008");
        // Outside technological mode the serial number is shown but cannot be edited.
        EXPECT_FALSE(serial->isEnabled());
        EXPECT_EQ(serial->text(), "70412");
        typeInto(csi, 1013, "3.6");

        QWidget *neutron = showPage(sheet, "CDevSetNeutron");
        EXPECT_FALSE(find<QLineEdit>(neutron, "edit1038")->isEnabled());
        for (int id : {1033, 1034, 1035, 1036, 1037})
            EXPECT_FALSE(find<QLineEdit>(neutron, QStringLiteral("edit%1").arg(id))->isVisibleTo(neutron))
                << id;
        // Only these two labels remain visible once the hidden fields' labels are gone.
        EXPECT_EQ(visibleLabels(neutron), (QStringList{"Serial Number:", "Coefficient N:"}));
        typeInto(neutron, 1039, "4.1");
        find<QPushButton>(sheet, "buttonOk")->click();
    });
    EXPECT_EQ(withOldStamp("GAMMA.XML"), edited("GAMMA.XML", {{"<Sigma>3.5<", "<Sigma>3.6<"}}));
    EXPECT_EQ(withOldStamp("NEUTRON.XML"), edited("NEUTRON.XML", {{"<Sigma>4.0<", "<Sigma>4.1<"}}));
    EXPECT_EQ(gui.instrument.ReadFile("SETTINGS.XML"), before.at("SETTINGS.XML"));
    // Only the two files that changed are applied.
    EXPECT_EQ(log().filter("ApplySettingsFile"),
              (QStringList{"ApplySettingsFile 2 1", "ApplySettingsFile 4 1"}));
}

TEST_F(DetectorSheetTest, ListChangeWithAnInvalidValueShowsMessage149AndKeepsTheEntry) {
    Start(false, true);
    const QStringList seen = run(
        [](QWidget *widget) {
            CDeviceSet *sheet = sheetOf(widget);
            QWidget *thresholds = showPage(sheet, "CDevSetThresholdsCsI");
            // 100000 is out of range, so switching to entry 1 shows message 149, which the Ok
            // action passed in after answers.
            typeInto(thresholds, 1010, "100000");
            choose(thresholds, 1012, 1);
            // Message 149 was answered meanwhile.
            auto *field = find<QLineEdit>(thresholds, "edit1010");
            // The switch was refused: the list stays on T1, and the rejected text stays in the
            // field, highlighted and focused.
            EXPECT_EQ(find<QComboBox>(thresholds, "combo1012")->currentText(), "T1");
            EXPECT_EQ(field->text(), "100000");
            EXPECT_EQ(field->palette().color(QPalette::Base), kInvalidBackground);
            EXPECT_EQ(sheet->focusWidget(), field);
            EXPECT_TRUE(sheet->isVisible());

            typeInto(thresholds, 1010, "9");
            choose(thresholds, 1012, 1);
            // With a valid value the switch goes through and the field shows entry 1's stored
            // value, 17, from the file.
            EXPECT_EQ(field->text(), "17");
            EXPECT_NE(field->palette().color(QPalette::Base), kInvalidBackground);
            find<QPushButton>(sheet, "buttonOk")->click();
        },
        {ModalDriver::Press(QMessageBox::Ok)});
    // The password dialog, the sheet and the message, each once, in that order.
    EXPECT_EQ(seen,
              (QStringList{"dialog322", "sheet178",
                           "message149: ERROR! One or more parameters are out ot range! Check parameters and "
                           "repeat operation."}));
    // The valid T1 value typed before the second switch is the only change saved.
    EXPECT_EQ(withOldStamp("GAMMA.XML"), edited("GAMMA.XML", {{"<T1>8</T1>", "<T1>9</T1>"}}));
}

} // namespace
