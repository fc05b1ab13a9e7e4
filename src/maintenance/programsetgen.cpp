/*
 * The General page of the settings sheet. Its combo box edits the interface language, and Apply
 * stores that choice. Its four buttons each run a maintenance command behind the password dialog.
 * Software update checks the chosen file, shows both versions, starts the updater and then emits
 * updaterStarted so the sheet can close. Firmware update and restore run under a wait cursor and
 * report with a numbered message. Files are picked through ChooseFile, which a test can replace
 * for every page through one shared static chooser.
 */
#include "maintenance/programsetgen.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "history/numberedmessage.h"
#include "maintenance/fileversion.h"
#include "maintenance/firmwareupdate.h"
#include "maintenance/languagechoice.h"
#include "maintenance/newpassworddialog.h"
#include "maintenance/passworddialog.h"
#include "maintenance/restoresettings.h"
#include "maintenance/softwareupdate.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kr3950 {

namespace {

constexpr int kDialogId = 321;
// The order of these string ids is the order of the combo box items, so a combo index is the
// language index that LanguageListIndex and StoreLanguageChoice use.
constexpr int kLanguageNames[kInterfaceLanguageCount] = {142, 141, 223, 224, 225};
constexpr int kSoftwareVersion = 109;
constexpr int kSoftwareQuestion = 143;
constexpr int kFirmwareQuestion = 144;
constexpr int kRestoreQuestion = 145;
constexpr int kNotAProgramFile = 146;
constexpr int kReplaceQuestion = 147;
constexpr int kMaintenanceFailed = 180;
constexpr int kRestored = 181;
constexpr int kRestartInstrument = 192;

// Program files have no extension here: the dialog lists every file.
const QLatin1String kProgramFilter("(*)");
const QLatin1String kFirmwareFilter("(*.ehx)");

// Each button gets the object name "button" plus its control id, for example "button1014" for
// Software Update.
QPushButton *pageButton(const QString &text, int id, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    return button;
}

// Shows the wait cursor while the instrument works.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

CProgramSetGen::CProgramSetGen(AppConfig &config, const KR3950Library &library, QWidget *parent)
    : QWidget(parent), config_(config), library_(library), language_(new QComboBox(this)) {
    setObjectName(QStringLiteral("page%1").arg(kDialogId));
    language_->setObjectName(QStringLiteral("combo1012"));
    for (int id : kLanguageNames)
        language_->addItem(Text(id));
    // The current item is set before the signal is connected, so the initial selection never emits
    // modified.
    language_->setCurrentIndex(LanguageListIndex(config_));
    connect(language_, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT modified(); });

    auto *changePassword = pageButton(tr("Change Password"), 1013, this);
    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("groupMaintenance"));
    auto *softwareUpdate = pageButton(tr("Software Update"), 1014, group);
    auto *firmwareUpdate = pageButton(tr("Firmware Update"), 1015, group);
    auto *restore = pageButton(tr("Restore Initial Settings"), 1016, group);
    connect(changePassword, &QPushButton::clicked, this, &CProgramSetGen::OnChangePassword);
    connect(softwareUpdate, &QPushButton::clicked, this, &CProgramSetGen::OnSoftwareUpdate);
    connect(firmwareUpdate, &QPushButton::clicked, this, &CProgramSetGen::OnFirmwareUpdate);
    connect(restore, &QPushButton::clicked, this, &CProgramSetGen::OnRestoreInitialSettings);

    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(softwareUpdate);
    groupLayout->addWidget(firmwareUpdate);
    groupLayout->addWidget(restore);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Interface Language:"), this), 0, 0);
    layout->addWidget(language_, 0, 1);
    layout->addWidget(changePassword, 1, 1);
    layout->addWidget(group, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
}

void CProgramSetGen::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Only the first show moves focus to the language box; later shows, such as switching back to
    // this page, leave focus where it was.
    if (!shownOnce_) {
        shownOnce_ = true;
        language_->setFocus(Qt::OtherFocusReason);
    }
}

void CProgramSetGen::Apply() {
    // The index is stored as it stands; the header says it takes effect at the next start.
    StoreLanguageChoice(config_, language_->currentIndex());
}

bool CProgramSetGen::AskPassword() {
    // The dialog checks the entry against the stored digest and accepts only a correct password,
    // so Accepted means the password was right.
    CPasswDlg dialog(config_.passwordHash, this);
    return dialog.exec() == QDialog::Accepted;
}

// A function-local static holds one chooser for all pages; it starts empty, and while it is empty
// ChooseFile shows the real dialog.
CProgramSetGen::FileChooser &replacedChooser() {
    static CProgramSetGen::FileChooser chooser;
    return chooser;
}

void CProgramSetGen::SetFileChooser(FileChooser chooser) {
    replacedChooser() = std::move(chooser);
}

QString CProgramSetGen::ChooseFile(const QString &filter) {
    if (replacedChooser())
        return replacedChooser()(this, filter);
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("fileDialog"));
    // The Qt dialog is used instead of the native one so that the filter flags set below apply.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilter(filter);
    // "*.ehx" matches in any letter case.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    // A cancelled dialog, or an accepted one with nothing selected, gives empty text, and every
    // caller treats empty text as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The new digest stays in memory; it reaches the ini file when the sheet closes with OK.
void CProgramSetGen::OnChangePassword() {
    // Change Password has no extra question: after the password it goes straight to the
    // new-password dialog, which works on the stored digest.
    if (!AskPassword())
        return;
    CNewPasswDlg dialog(config_.passwordHash, this);
    dialog.exec();
}

void CProgramSetGen::OnSoftwareUpdate() {
    // Password first, then question 143; a failed password or any answer other than Yes ends the
    // command without a message.
    if (!AskPassword() || AskNumberedQuestion(this, kSoftwareQuestion) != QuestionAnswer::Yes)
        return;
    const QString newProgram = ChooseFile(kProgramFilter);
    if (newProgram.isEmpty())
        return;
    // The plan pairs the chosen file with the program file found in the configured program folder
    // and with the updater beside that file.
    const SoftwareUpdatePlan plan =
        MakeSoftwareUpdatePlan(newProgram, CurrentProgramPath(config_), config_.updaterName);
    // A refused pack and a program folder that cannot be replaced both show message 146, so the
    // user sees one message for either case.
    if (CheckSoftwarePack(plan) != UpdateRefusal::None || !ProgramReplaceable(plan)) {
        ShowNumberedMessage(this, kNotAProgramFile, MessageKind::Error);
        return;
    }
    const std::optional<QString> currentVersion =
        FormatFileVersion(plan.currentProgram, Text(kSoftwareVersion));
    const std::optional<QString> newVersion = FormatFileVersion(plan.newProgram, Text(kSoftwareVersion));
    // When either file has no readable version the command ends without asking and without a
    // message.
    if (!currentVersion || !newVersion)
        return;
    // Question 147 receives the current version text first and the new one second.
    if (AskNumberedQuestion(this, kReplaceQuestion, {*currentVersion, *newVersion}) != QuestionAnswer::Yes)
        return;
    // A failure here also shows message 146; StartSoftwareUpdate has already closed the write
    // period again.
    if (!StartSoftwareUpdate(plan, config_, library_)) {
        ShowNumberedMessage(this, kNotAProgramFile, MessageKind::Error);
        return;
    }
    // The updater is running; the sheet answers this signal by closing with kUpdaterStarted.
    Q_EMIT updaterStarted();
}

void CProgramSetGen::OnFirmwareUpdate() {
    if (!AskPassword() || AskNumberedQuestion(this, kFirmwareQuestion) != QuestionAnswer::Yes)
        return;
    const QString source = ChooseFile(kFirmwareFilter);
    if (source.isEmpty())
        return;
    bool installed = false;
    {
        // The inner block ends the WaitCursor before the message box appears, so the message shows
        // with the normal cursor.
        const WaitCursor wait;
        installed = InstallFirmwareFile(source, config_, library_).ok;
    }
    // Message 192 asks for the instrument to be restarted after the firmware has been installed.
    if (installed)
        ShowNumberedMessage(this, kRestartInstrument, MessageKind::Information);
    else
        ShowNumberedMessage(this, kMaintenanceFailed, MessageKind::Error);
}

void CProgramSetGen::OnRestoreInitialSettings() {
    if (!AskPassword() || AskNumberedQuestion(this, kRestoreQuestion) != QuestionAnswer::Yes)
        return;
    RestoreResult result;
    {
        const WaitCursor wait;
        result = RestoreInstrumentSettings(config_, library_);
    }
    // Message 181 appears only when both the restore and every settings file succeeded; a restore
    // that worked but whose files were refused still shows 180.
    if (result.restored && result.applied)
        ShowNumberedMessage(this, kRestored, MessageKind::Information);
    else
        ShowNumberedMessage(this, kMaintenanceFailed, MessageKind::Error);
}

} // namespace kr3950
