#include "history/kr3950doc.h"

#include "app/appconfig.h"
#include "app/programsettings.h"
#include "history/historyfilterdialog.h"
#include "history/numberedmessage.h"
#include "history/settingsstartup.h"
#include "maintenance/libraryeditorrun.h"
#include "maintenance/modalprocesswait.h"
#include "maintenance/passworddialog.h"
#include "maintenance/programset.h"
#include "reporting/reportinglibraries.h"
#include "reporting/zenetthread.h"
#include "settings/deviceset.h"
#include "settings/instrumentsettings.h"
#include "settings/settingsedits.h"
#include "settings/settingssheetclose.h"
#include "settings/settingswritetexts.h"

namespace kr3950 {

namespace {

constexpr int kSettingsNotRead = 148;
constexpr int kSettingsNotWritten = 157;
constexpr int kSettingsChangedOutside = 234;
constexpr int kDeleteHistoryQuestion = 161;
constexpr int kDeleteSpectraQuestion = 162;
constexpr int kHistoryNotRemoved = 179;
constexpr int kEditorNotStarted = 217;
constexpr int kLibraryNotSaved = 218;

} // namespace

CKR3950Doc::CKR3950Doc(AppConfig &config, const KR3950Library &library, QObject *parent)
    : CHistoryDocument(config, library, parent), settings_(std::make_unique<InstrumentSettings>()),
      appConfig_(config), library_(library) {}

CKR3950Doc::~CKR3950Doc() {
    StopReportingThread();
}

// The reporting thread polls the instrument once a second into the document's on-line record and
// connection flag and reports to the network service. It starts once the instrument's settings
// were read, so that it never reads the instrument's identity while the reader writes it.
void CKR3950Doc::StartReportingThread() {
    if (!reportingThread_) {
        reportingThread_ = std::make_unique<CZENETThr>(
            appConfig_, ReportingLibraries::Instance(),
            LibraryOnlineReader(library_, appConfig_.instrumentRoot), onlineState);
    }
    reportingThread_->Start();
}

// Sets the thread's stop flag and waits for its end.
void CKR3950Doc::StopReportingThread() {
    if (reportingThread_)
        reportingThread_->Stop();
}

bool CKR3950Doc::ReportingThreadRunning() const {
    return reportingThread_ && reportingThread_->IsRunning();
}

OnlineReader CKR3950Doc::OnlineDataReader() const {
    return LibraryOnlineReader(library_, appConfig_.instrumentRoot);
}

bool CKR3950Doc::OnNewDocument(QWidget *dialogParent) {
    const SettingsReadResult read = OpenInstrumentSettings(*settings_, appConfig_, library_);
    if (!read.ok) {
        ShowNumberedMessage(dialogParent, kSettingsNotRead, MessageKind::Error, {read.failedFileName});
        return false;
    }
    StartReportingThread();
    return true;
}

bool CKR3950Doc::AskPassword(QWidget *dialogParent) const {
    CPasswDlg dialog(appConfig_.passwordHash, dialogParent);
    return dialog.exec() == QDialog::Accepted;
}

void CKR3950Doc::OnGpsInfo() {
    ToggleGpsInfo();
}

void CKR3950Doc::OnFilter(QWidget *dialogParent) {
    CHistoryFilter dialog(filter() & kFilterMask, dialogParent);
    if (dialog.exec() == QDialog::Accepted)
        SetFilter(dialog.flags());
}

// The reporting thread reads the network and GPS settings without a lock: it stays stopped while
// the sheet can change them. A started updater waits for the program's end, so the main window is
// asked to close and no thread starts again; nothing is written to the ini file then.
void CKR3950Doc::OnProgramSettings(QWidget *dialogParent) {
    StopReportingThread();
    int result = QDialog::Rejected;
    {
        CProgramSet sheet(appConfig_, library_, ReportingLibraries::Instance(), dialogParent);
        result = sheet.exec();
    }
    if (result == CProgramSet::kUpdaterStarted) {
        if (dialogParent != nullptr)
            QMetaObject::invokeMethod(dialogParent->window(), &QWidget::close, Qt::QueuedConnection);
        return;
    }
    if (result == QDialog::Accepted)
        WriteProgramSettings(appConfig_, library_);
    StartReportingThread();
}

void CKR3950Doc::OnInstrumentSettings(QWidget *dialogParent) {
    if (!AskPassword(dialogParent))
        return;
    const SettingsReadResult read = ReadSettingsFiles(*settings_, appConfig_, library_);
    if (!read.ok) {
        ShowNumberedMessage(dialogParent, kSettingsNotRead, MessageKind::Error, {read.failedFileName});
        return;
    }
    const bool sievertUnits = appConfig_.sievertUnits;
    while (RunInstrumentSettingsSheet(dialogParent) == SheetRun::ShowAgain) {
    }
    // The Measurement page switches the dose-rate unit at once; the table follows it after OK
    // (after Cancel the files read again bring the old unit back).
    if (appConfig_.sievertUnits != sievertUnits)
        Q_EMIT updateAllViews(kHintFilter);
}

// One showing of the sheet. When a file changed on the instrument while the sheet was open,
// nothing was written and the user may read the settings again: the sheet then shows the new
// values with the user's own changes put back.
CKR3950Doc::SheetRun CKR3950Doc::RunInstrumentSettingsSheet(QWidget *dialogParent) {
    bool accepted = false;
    {
        CDeviceSet sheet(*settings_, appConfig_, dialogParent);
        accepted = sheet.exec() == QDialog::Accepted;
    }
    if (!accepted) {
        CloseInstrumentSettingsSheet(false, *settings_, appConfig_, library_);
        return SheetRun::Done;
    }
    const SheetWriteResult written = WriteSheetSettings(*settings_, appConfig_, library_);
    if (written.changedOutside == 0) {
        if (!written.write.ok)
            ShowNumberedMessageText(dialogParent, kSettingsNotWritten, MessageKind::Error,
                                    SettingsNotWrittenText(written.write));
        return SheetRun::Done;
    }
    if (AskNumberedQuestion(dialogParent, kSettingsChangedOutside,
                            {SettingsFileNames(written.changedOutside)}) != QuestionAnswer::Yes) {
        // As after Cancel: the values in memory are the instrument's again.
        CloseInstrumentSettingsSheet(false, *settings_, appConfig_, library_);
        return SheetRun::Done;
    }
    const SettingsRereadResult reread = ReadSettingsKeepingEdits(*settings_, appConfig_, library_);
    if (reread.failedFile != 0) {
        ShowNumberedMessage(dialogParent, kSettingsNotRead, MessageKind::Error,
                            {SettingsFileNameOfBit(reread.failedFile)});
        return SheetRun::Done;
    }
    return SheetRun::ShowAgain;
}

void CKR3950Doc::OnClearHistory(QWidget *dialogParent) {
    if (AskNumberedQuestion(dialogParent, kDeleteHistoryQuestion) != QuestionAnswer::Yes)
        return;
    if (!AskPassword(dialogParent))
        return;
    // Escape at the spectra question backs out of the whole command: nothing is deleted.
    const QuestionAnswer clearSpectra = AskNumberedQuestion(dialogParent, kDeleteSpectraQuestion);
    if (clearSpectra == QuestionAnswer::Cancelled)
        return;
    if (!ClearHistory(clearSpectra == QuestionAnswer::Yes))
        ShowNumberedMessage(dialogParent, kHistoryNotRemoved, MessageKind::Error);
}

// The editor runs as a program of its own; the program's windows stay painted but take no input
// until it has ended.
void CKR3950Doc::OnEditNuclidesLibrary(QWidget *dialogParent) {
    switch (RunLibraryEditor(appConfig_, library_, ModalProcessWait::Wait)) {
    case LibraryEditResult::EditorNotStarted:
        ShowNumberedMessage(dialogParent, kEditorNotStarted, MessageKind::Error);
        break;
    case LibraryEditResult::LibraryNotSaved:
        ShowNumberedMessage(dialogParent, kLibraryNotSaved, MessageKind::Error);
        break;
    case LibraryEditResult::NoTempFile:
    case LibraryEditResult::LibraryKept:
    case LibraryEditResult::LibraryReplaced:
        break;
    }
}

} // namespace kr3950
