#pragma once

#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;

namespace kr3950 {

class AppConfig;
class CKR3950Doc;
class CKR3950TreeView;
class CKR2840ListView;
class CHistoryOutputCommands;

// The program's main window: menus and toolbar sharing one action per command, the caption bar,
// the date tree and the history table side by side, the list of the selected event's attachments
// and four status panes (progress, connection, filter, network reporting).
class CKR2840MainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Attachment list item data: the event code, the slot (0 spectrum, 1 sound, 2 image) and the file.
    static constexpr int kAttachmentCodeRole = Qt::UserRole;
    static constexpr int kAttachmentSlotRole = Qt::UserRole + 1;
    static constexpr int kAttachmentPathRole = Qt::UserRole + 2;

    CKR2840MainFrame(CKR3950Doc &document, const AppConfig &config, QWidget *parent = nullptr);
    ~CKR2840MainFrame() override;

    // The action of a command id (32772 ...); nullptr for an unknown id.
    QAction *action(int commandId) const;
    CKR3950TreeView *treeView() const { return treeView_; }
    CKR2840ListView *listView() const { return listView_; }
    QListWidget *attachmentList() const { return attachments_; }
    QMenu *attachmentMenu() const { return attachmentMenu_; }
    // File > Print Preview and File > Export Track..., which have no command number.
    QAction *printPreviewAction() const;
    QAction *exportTrackAction() const;
    // Save As, Export Track, Print and Print Preview of the shown table.
    CHistoryOutputCommands &outputCommands() const { return *outputCommands_; }

    // Opens the selected attachment: a spectrum is read as an N42.42 file, sounds and images go to
    // the desktop's default application.
    void OpenAttachment();
    // On-line Measurement: the window of the connected model, modal, while the reporting thread
    // does not poll.
    void OnOnlineMeasurement();
    // View Spectrum: a spectrum file chosen in SPECTRUM/ shown in the spectrum window.
    void OnViewSpectrum();
    // Applies the enabling rules of the commands and the status pane texts.
    void UpdateCommandUi();
    // The attachments of a record of the document (none for -1).
    void ShowAttachments(qint64 recordIndex);
    // How sound and image files are handed to the desktop (replaceable for tests).
    void SetExternalOpener(std::function<void(const QString &path)> opener) {
        externalOpener_ = std::move(opener);
    }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateCentralArea();
    void CreateStatusBar();
    void ConnectCommands();
    void OnUpdateAllViews(int hint);
    void OnAttachmentContextMenu(const QPoint &position);
    void UpdateCaption();
    void RestoreLayout();
    void SaveLayout() const;

    CKR3950Doc &document_;
    const AppConfig &config_;
    std::map<int, QAction *> actions_;
    QToolBar *toolBar_ = nullptr;
    QLabel *caption_ = nullptr;
    QSplitter *splitter_ = nullptr;
    CKR3950TreeView *treeView_ = nullptr;
    CKR2840ListView *listView_ = nullptr;
    QListWidget *attachments_ = nullptr;
    QMenu *attachmentMenu_ = nullptr;
    std::map<int, QLabel *> statusPanes_;
    QTimer *commandUiTimer_ = nullptr;
    CHistoryOutputCommands *outputCommands_ = nullptr;
    std::function<void(const QString &)> externalOpener_;
};

} // namespace kr3950
