// The filter, password and About dialogs, driven through their controls.

#include "app/appconfig.h"
#include "app/md5capi.h"
#include "guitestsupport.h"
#include "history/aboutdialog.h"
#include "history/historyfilterdialog.h"
#include "maintenance/newpassworddialog.h"
#include "maintenance/passworddialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace kr3950;
using namespace kr3950::test;

namespace {

// Check box names in the order Alarm, Background, System, CPS values.
const char *const kBoxes[] = {"check1004", "check1005", "check1006", "check1007"};

// Gives one '1' or '0' per box in kBoxes order, so a case compares all four check states in one
// string; it needs every named box to exist in the dialog.
QString checkStates(const QDialog &dialog) {
    QString states;
    for (const char *name : kBoxes)
        states += dialog.findChild<QCheckBox *>(name)->isChecked() ? '1' : '0';
    return states;
}

TEST(HistoryFilterDialog, ClicksKeepTheChoiceConsistent) {
    struct Case {
        const char *name;
        int startFlags;
        std::vector<int> clicks; // indexes into kBoxes
        const char *checks;      // Alarm, Background, System, CPS values
        int flags;
    };
    // As the cases read, the flag bits are Alarm 2, Background 4, System 8 and CPS values 1. For
    // example, "1011" is 2 + 8 + 1 = 11, and the start value -2 & 15 is 14, which is every class
    // without CPS values.
    const Case cases[] = {
        {"start filter", -2 & 15, {}, "1110", 14},
        {"the last shown class stays", 14, {0, 1, 2}, "0010", 8},
        {"CPS values need alarm or background", 8, {3}, "0010", 8},
        {"alarm removed takes CPS values along", 2 | 1 | 8, {0}, "0010", 8},
        {"only alarm kept, CPS values dropped", 2 | 1, {0}, "1000", 2},
        {"CPS values with background", 14, {3}, "1111", 15},
        {"background removed while alarm shown keeps CPS", 15, {1}, "1011", 11},
    };
    // Each case builds a fresh dialog from its start flags, so one case's clicks never carry over
    // to the next; SCOPED_TRACE adds the case name to any failure.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CHistoryFilter dialog(c.startFlags);
        dialog.show();
        for (int click : c.clicks)
            dialog.findChild<QCheckBox *>(kBoxes[click])->click();
        EXPECT_EQ(checkStates(dialog), QLatin1String(c.checks));
        EXPECT_EQ(dialog.flags(), c.flags);
        EXPECT_EQ(dialog.windowTitle(), "History Filter");
    }
}

TEST(PasswordDialog, AcceptsOnlyTheStrippedCorrectPassword) {
    struct Case {
        const char *entry;
        bool upperCaseDigest;
        bool accepted;
    };
    const Case cases[] = {
        {"secret", false, true}, {"  secret\t", false, true}, {"Secret", false, false},
        {"   ", false, false},   {"", false, false},          {"secret", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // Only "secret" is hashed. The upper-case variant expects the correct entry to be refused,
        // so the stored digest text is compared case-sensitively.
        QString digest = Cmd5Capi().HashText("secret");
        if (c.upperCaseDigest)
            digest = digest.toUpper();
        CPasswDlg dialog(digest);
        dialog.show();
        auto *edit = dialog.findChild<QLineEdit *>("edit1008");
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog.focusWidget(), edit);
        edit->setText(QString::fromLatin1(c.entry));
        // A refused entry opens a message box from inside accept(). The driver's timer runs during
        // that box's modal loop and presses Ok, which lets accept() return.
        ModalDriver modals;
        if (!c.accepted)
            modals.Then(ModalDriver::Press(QMessageBox::Ok));
        dialog.accept();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        // A refused password leaves the dialog open for another try; an accepted one closes it.
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        EXPECT_EQ(modals.seen(),
                  c.accepted ? QStringList() : QStringList{"message140: ERROR! Incorrect password!"});
    }
}

TEST(NewPasswordDialog, ShowPasswordsSwitchesTheMaskOfBothEdits) {
    QString digest = "old";
    CNewPasswDlg dialog(digest);
    dialog.show();
    auto *entry = dialog.findChild<QLineEdit *>("edit1008");
    auto *confirmation = dialog.findChild<QLineEdit *>("edit1009");
    auto *show = dialog.findChild<QCheckBox *>("check1010");
    EXPECT_EQ(dialog.focusWidget(), entry);
    // The first click unmasks both edits and the second masks them again; after each click, focus
    // is expected on the confirmation edit.
    for (bool shown : {true, false}) {
        show->click();
        const QLineEdit::EchoMode mode = shown ? QLineEdit::Normal : QLineEdit::Password;
        EXPECT_EQ(entry->echoMode(), mode);
        EXPECT_EQ(confirmation->echoMode(), mode);
        EXPECT_EQ(dialog.focusWidget(), confirmation);
    }
}

TEST(NewPasswordDialog, StoresTheDigestOnlyOfAConfirmedNonBlankPassword) {
    struct Case {
        const char *entry;
        const char *confirmation;
        bool accepted;
    };
    // Both entries are stripped before they are compared, so " new pass " matches "new pass".
    // Different case, blank entries and an empty confirmation are refused, and the digest then
    // stays "old".
    const Case cases[] = {
        {" new pass ", "new pass", true},
        {"new", "New", false},
        {"  ", "  ", false},
        {"new", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        QString digest = "old";
        CNewPasswDlg dialog(digest);
        dialog.show();
        dialog.findChild<QLineEdit *>("edit1008")->setText(QString::fromLatin1(c.entry));
        dialog.findChild<QLineEdit *>("edit1009")->setText(QString::fromLatin1(c.confirmation));
        ModalDriver modals;
        if (!c.accepted)
            modals.Then(ModalDriver::Press(QMessageBox::Ok));
        dialog.accept();
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        // The stored digest is that of the stripped text, not of the padded entry.
        EXPECT_EQ(digest, c.accepted ? Cmd5Capi().HashText("new pass") : QString("old"));
        EXPECT_EQ(modals.seen().size(), c.accepted ? 0 : 1);
    }
    // Cancel with matching entries must leave the caller's digest untouched.
    QString digest = "old";
    CNewPasswDlg dialog(digest);
    dialog.show();
    dialog.findChild<QLineEdit *>("edit1008")->setText("abc");
    dialog.findChild<QLineEdit *>("edit1009")->setText("abc");
    dialog.reject();
    EXPECT_EQ(digest, "old");
}

TEST(AboutDialog, ShowsProgramAndFirmwareVersions) {
    AppConfig config;
    config.firmwareVersion = "3.12";
    CAboutDlg dialog(config);
    EXPECT_EQ(dialog.windowTitle(), "About...");
    // The expected version label is built from the same build macros, so this check does not
    // change when the version number changes.
    EXPECT_EQ(dialog.findChild<QLabel *>("static1001")->text(),
              QStringLiteral("Software version: %1.%2.%3.%4")
                  .arg(KR3950_VERSION_MAJOR)
                  .arg(KR3950_VERSION_MINOR)
                  .arg(KR3950_VERSION_PATCH)
                  .arg(KR3950_VERSION_TWEAK));
    EXPECT_EQ(dialog.findChild<QLabel *>("static1002")->text(), "KR3950 Built-In Software");
    EXPECT_EQ(dialog.findChild<QLabel *>("static1003")->text(), "Firmware version: 3.12");
}

} // namespace
