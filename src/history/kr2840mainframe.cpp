/*
 * Builds the main window of the history viewer and routes its commands. The constructor creates
 * the actions, lays them into menus and toolbar, builds the caption, the tree and table splitter
 * and the attachment list, then wires triggers to the document, the output commands or local
 * handlers; the order matters because later steps use the widgets and actions made by earlier
 * ones. Document updates go to the tree, then the table; the table's refill and selection signals
 * drive the caption and the attachment list. A timer keeps command states and status panes in step
 * with the document.
 */
#include "history/kr2840mainframe.h"

#include "app/appconfig.h"
#include "app/applicationicon.h"
#include "app/stringtable.h"
#include "history/aboutdialog.h"
#include "history/commandaction.h"
#include "history/historycolumns.h"
#include "history/historyoutputcommands.h"
#include "history/historytablemodel.h"
#include "history/kr2840listview.h"
#include "history/kr3950doc.h"
#include "history/kr3950treeview.h"
#include "history/numberedmessage.h"
#include "online/createonlinemeasview.h"
#include "online/onlinemeasviewbase.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumfilechooser.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spectrumsaveas.h"
#include "spectrum/spectrumview.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

// The bundled icons live in a static library: their resources are registered by hand.
static void InitIconResources() {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why this helper sits above
    // namespace kr3950.
    Q_INIT_RESOURCE(kr3950);
}

namespace kr3950 {

namespace {

constexpr int kApplicationTitle = 57344;
constexpr int kAttachmentMenuTitle = 315;
// Starting pixel width of the tree in the splitter; the table takes the rest.
constexpr int kTreeWidth = 250;
constexpr int kAttachmentAreaHeight = 100;
// Attachment icons are drawn at 48 by 48 pixels inside a list fixed at 100 pixels high.
constexpr int kAttachmentIconSize = 48;
// The reporting thread changes the connection flag about once a second; the panes and the
// command states follow it at this period.
constexpr int kCommandUiPeriodMs = 250;

constexpr int kOpenAttachment = 32772;
constexpr int kGpsInfo = 32776;
constexpr int kFilter = 32778;
constexpr int kProgramSettings = 32780;
constexpr int kInstrumentSettings = 32782;
constexpr int kSaveAs = 32783;
constexpr int kPrint = 32785;
constexpr int kOnlineMeasurement = 32787;
constexpr int kClearHistory = 32788;
constexpr int kViewSpectrum = 32809;
constexpr int kEditNuclidesLibrary = 32824;
constexpr int kAbout = 57664;
constexpr int kExit = 57665;
// Zero marks a separator in kToolBarButtons and the menu layouts, so a command with id 0 could
// never be placed in either.
constexpr int kSeparator = 0;
// The two File commands without a number of their own, keyed apart from the numbered ones.
constexpr int kPrintPreview = -1;
constexpr int kExportTrack = -2;

// The pane ids also end the pane labels' object names, such as indicator136 for the connection
// pane.
constexpr int kProgressPane = 135;
constexpr int kConnectionPane = 136;
constexpr int kFilterPane = 137;
constexpr int kReportingPane = 138;
constexpr int kStatusPanes[] = {kProgressPane, kConnectionPane, kFilterPane, kReportingPane};

// Each entry becomes an action stored under its id in actions_; the order here sets nothing, as
// menus and toolbar take their order from their own lists.
constexpr CommandIcon kCommandIcons[] = {
    {kSaveAs, "document-save-as", ":/icons/saveas.png"},
    {kPrint, "document-print", ":/icons/print.png"},
    {kProgramSettings, "preferences-system", ":/icons/programsettings.png"},
    {kOpenAttachment, "document-open", ":/icons/openinfo.png"},
    {kGpsInfo, nullptr, nullptr},
    {kFilter, "view-filter", ":/icons/filter.png"},
    {kClearHistory, "edit-clear", ":/icons/clearhistory.png"},
    {kInstrumentSettings, "preferences-other", ":/icons/instrumentsettings.png"},
    {kViewSpectrum, "applications-science", ":/icons/viewspectrum.png"},
    {kOnlineMeasurement, "media-record", ":/icons/online.png"},
    {kEditNuclidesLibrary, nullptr, nullptr},
    {kAbout, "help-about", ":/icons/about.png"},
    {kExit, "application-exit", nullptr},
};

// Icons of the attachment slots: spectrum (icon 314), sound (312), image (313).
constexpr CommandIcon kAttachmentIcons[] = {
    {0, nullptr, ":/icons/spectrum48.png"},
    {1, "audio-x-generic", ":/icons/sound48.png"},
    {2, "image-x-generic", ":/icons/image48.png"},
};

// Every id but kSeparator must have an action made by CreateActions, since actions_.at fails for a
// missing id.
constexpr int kToolBarButtons[] = {
    kSaveAs,         kPrint,        kSeparator,         kProgramSettings,    kSeparator,
    kOpenAttachment, kFilter,       kSeparator,         kInstrumentSettings, kSeparator,
    kViewSpectrum,   kClearHistory, kOnlineMeasurement, kSeparator,          kAbout};

// Titles are untranslated literals marked with QT_TR_NOOP and translated by tr when the menu is
// made.
struct MenuLayout {
    const char *title;
    std::vector<int> items;
};

} // namespace

// Attachments other than spectra go through externalOpener_; by default it asks the desktop to
// open the local file with its usual application.
CKR2840MainFrame::CKR2840MainFrame(CKR3950Doc &document, const AppConfig &config, QWidget *parent)
    : QMainWindow(parent), document_(document), config_(config),
      externalOpener_([](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }) {
    InitIconResources();
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(Text(kApplicationTitle));
    setWindowIcon(ApplicationIcon());
    resize(1024, 700);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    CreateStatusBar();
    // The output commands are given the table and tree views, so they are made only after
    // CreateCentralArea.
    outputCommands_ = new CHistoryOutputCommands(*this, document_, config_, *listView_, *treeView_);
    ConnectCommands();
    RestoreLayout();
    commandUiTimer_ = new QTimer(this);
    // Polling is the only way the panes follow the connection flag; the document emits nothing for
    // it here.
    connect(commandUiTimer_, &QTimer::timeout, this, &CKR2840MainFrame::UpdateCommandUi);
    commandUiTimer_->start(kCommandUiPeriodMs);
    connect(&document_, &CHistoryDocument::updateAllViews, this, &CKR2840MainFrame::OnUpdateAllViews);
    // The first update of the views: the tree scans the day files and loads the newest day.
    OnUpdateAllViews(CHistoryDocument::kHintEverything);
}

CKR2840MainFrame::~CKR2840MainFrame() = default;

QAction *CKR2840MainFrame::action(int commandId) const {
    const auto found = actions_.find(commandId);
    // Returns null for an id with no action, unlike the at() lookups elsewhere that fail instead.
    return found != actions_.end() ? found->second : nullptr;
}

void CKR2840MainFrame::CreateActions() {
    for (const CommandIcon &command : kCommandIcons) {
        QAction *action = NewCommandAction(command, this);
        action->setIconVisibleInMenu(false);
        actions_[command.id] = action;
    }
    // The check mark is not left to the user's click: UpdateCommandUi sets it from
    // config_.showGpsInfo on every tick.
    actions_[kGpsInfo]->setCheckable(true);

    auto *preview =
        new QAction(QIcon::fromTheme(QStringLiteral("document-print-preview")), tr("Print Preview"), this);
    preview->setObjectName(QStringLiteral("actionPrintPreview"));
    preview->setStatusTip(tr("Show the pages of the history table as they will be printed"));
    preview->setIconVisibleInMenu(false);
    // Print Preview and Export Track have no numbered command, so they are made by hand and kept
    // under the negative keys.
    actions_[kPrintPreview] = preview;
    auto *track = new QAction(tr("Export Track..."), this);
    track->setObjectName(QStringLiteral("actionExportTrack"));
    track->setStatusTip(tr("Save the located events of the day as a GPX or GeoJSON file for maps"));
    actions_[kExportTrack] = track;
}

QAction *CKR2840MainFrame::printPreviewAction() const {
    // Needs CreateActions to have run; the constructor calls it before anything else can ask.
    return actions_.at(kPrintPreview);
}

QAction *CKR2840MainFrame::exportTrackAction() const {
    return actions_.at(kExportTrack);
}

void CKR2840MainFrame::CreateMenus() {
    const MenuLayout menus[] = {
        {QT_TR_NOOP("&File"),
         {kSaveAs, kExportTrack, kPrint, kPrintPreview, kSeparator, kProgramSettings, kSeparator, kExit}},
        {QT_TR_NOOP("&History"),
         {kOpenAttachment, kSeparator, kGpsInfo, kSeparator, kFilter, kSeparator, kClearHistory}},
        {QT_TR_NOOP("&Instrument"),
         {kInstrumentSettings, kSeparator, kViewSpectrum, kOnlineMeasurement, kSeparator,
          kEditNuclidesLibrary}},
        {QT_TR_NOOP("H&elp"), {kAbout}},
    };
    for (const MenuLayout &layout : menus) {
        // tr() on the stored literal finds the translation that the QT_TR_NOOP marker registered
        // for this class.
        QMenu *menu = menuBar()->addMenu(tr(layout.title));
        // The object name uses the untranslated title without its ampersand: "&History" gives
        // menuHistory.
        menu->setObjectName(QStringLiteral("menu") +
                            QString::fromLatin1(layout.title).remove(QLatin1Char('&')));
        for (int id : layout.items) {
            if (id == kSeparator)
                menu->addSeparator();
            else
                menu->addAction(actions_.at(id));
        }
    }
    // The attachment context menu holds only Open; OnAttachmentContextMenu pops it up over a
    // selected item.
    attachmentMenu_ = new QMenu(Text(kAttachmentMenuTitle), this);
    attachmentMenu_->setObjectName(QStringLiteral("menu315"));
    attachmentMenu_->addAction(actions_.at(kOpenAttachment));
}

void CKR2840MainFrame::CreateToolBar() {
    toolBar_ = addToolBar(tr("Standard"));
    toolBar_->setObjectName(QStringLiteral("toolbar128"));
    for (int id : kToolBarButtons) {
        if (id == kSeparator)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(actions_.at(id));
    }
}

void CKR2840MainFrame::CreateCentralArea() {
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    caption_ = new QLabel(central);
    caption_->setObjectName(QStringLiteral("caption331"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::StyledPanel);
    caption_->setAutoFillBackground(true);
    caption_->setMargin(4);
    layout->addWidget(caption_);
    splitter_ = new QSplitter(Qt::Horizontal, central);
    splitter_->setObjectName(QStringLiteral("splitter"));
    treeView_ = new CKR3950TreeView(document_, splitter_);
    listView_ = new CKR2840ListView(document_, splitter_);
    splitter_->addWidget(treeView_);
    splitter_->addWidget(listView_);
    splitter_->setStretchFactor(1, 1);
    // width() is still the window's 1024 pixels from resize(), so the table starts near 774; with
    // the only stretch factor on the table, later growth goes to the table alone.
    splitter_->setSizes({kTreeWidth, width() - kTreeWidth});
    layout->addWidget(splitter_, 1);
    attachments_ = new QListWidget(central);
    attachments_->setObjectName(QStringLiteral("list1000"));
    attachments_->setViewMode(QListView::IconMode);
    attachments_->setMovement(QListView::Static);
    attachments_->setFlow(QListView::LeftToRight);
    attachments_->setWrapping(true);
    attachments_->setIconSize(QSize(kAttachmentIconSize, kAttachmentIconSize));
    attachments_->setSelectionMode(QAbstractItemView::SingleSelection);
    attachments_->setFixedHeight(kAttachmentAreaHeight);
    attachments_->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(attachments_);
    setCentralWidget(central);
}

void CKR2840MainFrame::CreateStatusBar() {
    for (int id : kStatusPanes) {
        auto *pane = new QLabel(statusBar());
        // The same id keys statusPanes_, which event() and UpdateCommandUi use to reach each pane.
        pane->setObjectName(QStringLiteral("indicator%1").arg(id));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        // Equal stretch and no size preference: each pane gets a quarter of the width, at every size.
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Panes 2 to 4 are permanent, so nothing that shows a message in the bar hides them.
        if (id == kProgressPane)
            statusBar()->addWidget(pane, 1);
        else
            statusBar()->addPermanentWidget(pane, 1);
        statusPanes_[id] = pane;
    }
    statusBar()->setSizeGripEnabled(false);
}

// Menu and toolbar prompts go to the first pane only; the connection, filter and reporting panes
// stay in view (the status bar's own message would cover all four).
bool CKR2840MainFrame::event(QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        // Returning true stops QMainWindow from handling the tip, which would show it across the
        // whole status bar.
        statusPanes_.at(kProgressPane)->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void CKR2840MainFrame::ConnectCommands() {
    const auto onTrigger = [this](int id, auto handler) {
        // The window is the context of every connection, so each handler is disconnected when the
        // window is destroyed.
        connect(actions_.at(id), &QAction::triggered, this, handler);
    };
    onTrigger(kOpenAttachment, [this] { OpenAttachment(); });
    onTrigger(kGpsInfo, [this] { document_.OnGpsInfo(); });
    onTrigger(kFilter, [this] { document_.OnFilter(this); });
    onTrigger(kClearHistory, [this] { document_.OnClearHistory(this); });
    onTrigger(kProgramSettings, [this] { document_.OnProgramSettings(this); });
    onTrigger(kInstrumentSettings, [this] { document_.OnInstrumentSettings(this); });
    onTrigger(kEditNuclidesLibrary, [this] { document_.OnEditNuclidesLibrary(this); });
    onTrigger(kOnlineMeasurement, [this] { OnOnlineMeasurement(); });
    onTrigger(kViewSpectrum, [this] { OnViewSpectrum(); });
    onTrigger(kSaveAs, [this] { outputCommands_->OnSaveAs(); });
    onTrigger(kExportTrack, [this] { outputCommands_->OnExportTrack(); });
    onTrigger(kPrint, [this] { outputCommands_->OnPrint(); });
    onTrigger(kPrintPreview, [this] { outputCommands_->OnPrintPreview(); });
    onTrigger(kAbout, [this] {
        CAboutDlg dialog(config_, this);
        dialog.exec();
    });
    // close() goes through closeEvent, so leaving by the menu also saves the layout.
    onTrigger(kExit, [this] { close(); });
    connect(listView_, &CKR2840ListView::rowsFilled, this, &CKR2840MainFrame::UpdateCaption);
    // A change of the selected table row rebuilds the attachment list for that row's record.
    connect(listView_, &CKR2840ListView::selectedRecordChanged, this, &CKR2840MainFrame::ShowAttachments);
    connect(attachments_, &QListWidget::itemDoubleClicked, this, [this] { OpenAttachment(); });
    // Selecting an attachment updates the Open command at once instead of at the next timer tick.
    connect(attachments_, &QListWidget::itemSelectionChanged, this, &CKR2840MainFrame::UpdateCommandUi);
    connect(attachments_, &QWidget::customContextMenuRequested, this,
            &CKR2840MainFrame::OnAttachmentContextMenu);
}

// The tree first: its rebuild loads the newest day, which the table then shows.
void CKR2840MainFrame::OnUpdateAllViews(int hint) {
    treeView_->OnUpdate(hint);
    listView_->OnUpdate(hint);
    // The row count may have changed, so the output commands are enabled or disabled right away.
    UpdateCommandUi();
}

void CKR2840MainFrame::UpdateCaption() {
    caption_->setText(HistoryCaptionText(treeView_->SelectedDayDate(), config_.instrumentTitle));
}

void CKR2840MainFrame::ShowAttachments(qint64 recordIndex) {
    attachments_->clear();
    const auto &records = document_.records();
    // An index of -1 from an empty or unselected table, or one past the records, leaves the list
    // empty.
    if (recordIndex < 0 || static_cast<std::size_t>(recordIndex) >= records.size())
        return;
    const HistoryRecord &record = records[static_cast<std::size_t>(recordIndex)];
    for (const CommandIcon &icon : kAttachmentIcons) {
        // The icon id doubles as the AttachmentSlot value, 0 to 2 in kAttachmentIcons.
        const auto slot = static_cast<AttachmentSlot>(icon.id);
        const QString name = record.attachmentName(slot);
        // Slots without a name get no item, so a record without attachments shows an empty list.
        if (name.isEmpty())
            continue;
        auto *item = new QListWidgetItem(IconOfCommand(icon), name, attachments_);
        // Code, slot and path are stored on the item so that OpenAttachment needs nothing but the
        // selection.
        item->setData(kAttachmentCodeRole, QString(QChar(record.code)));
        item->setData(kAttachmentSlotRole, icon.id);
        item->setData(kAttachmentPathRole, record.attachmentPath(slot));
    }
    // Clearing the list dropped any selection, so Open is disabled again at once.
    UpdateCommandUi();
}

void CKR2840MainFrame::OpenAttachment() {
    const QList<QListWidgetItem *> selected = attachments_->selectedItems();
    // Only the first selected item counts, as the list allows one; an item with empty text opens
    // nothing.
    if (selected.isEmpty() || selected.first()->text().isEmpty())
        return;
    const QListWidgetItem *item = selected.first();
    const QString path = item->data(kAttachmentPathRole).toString();
    // Spectra open in the program's own viewer as a modal dialog; every other slot goes to
    // externalOpener_.
    if (item->data(kAttachmentSlotRole).toInt() == static_cast<int>(AttachmentSlot::Spectrum)) {
        SpectrumRecord spectrum;
        // A file that is not a spectrum opens nothing and shows nothing.
        if (ReadN42Spectrum(path, spectrum)) {
            CSpectrumView view(spectrum, config_, document_.library(), this);
            view.exec();
        }
        return;
    }
    externalOpener_(path);
}

// The window polls the shared record itself; the reporting thread pauses meanwhile, so the
// connection pane keeps its last state.
void CKR2840MainFrame::OnOnlineMeasurement() {
    // Online reading is paused only while the reporting thread runs, and resumed afterwards only
    // if it still runs.
    if (document_.ReportingThreadRunning())
        document_.onlineState.readOnline = false;
    {
        // The inner scope destroys the window before reading resumes below.
        const std::unique_ptr<COnlineMeasViewBase> window =
            CreateOnlineMeasView(config_, document_.onlineState, document_.OnlineDataReader(), this);
        window->exec();
    }
    if (document_.ReportingThreadRunning())
        document_.onlineState.readOnline = true;
}

void CKR2840MainFrame::OnViewSpectrum() {
    // Text id of the file-dialog filter string, parsed into both name filters and extensions.
    constexpr int kSpectrumFilter = 32789;
    constexpr int kCannotOpenSpectrum = 32790;
    FileChoiceRequest request;
    // The folder is the two config strings joined as they stand, with nothing added between them.
    request.folder = config_.instrumentRoot + config_.spectrumFolder;
    request.nameFilters = NameFiltersOf(Text(kSpectrumFilter));
    request.extensions = FilterExtensionsOf(Text(kSpectrumFilter));
    const FileChoice choice = ChooseSpectrumFile(this, request);
    // An empty path means the choice was cancelled, which is not an error.
    if (choice.path.isEmpty())
        return;
    SpectrumRecord spectrum;
    if (!ReadN42Spectrum(choice.path, spectrum)) {
        // Unlike an attachment, a chosen file that cannot be read is reported with a numbered
        // error message.
        ShowNumberedMessage(this, kCannotOpenSpectrum, MessageKind::Error);
        return;
    }
    CSpectrumView view(spectrum, config_, document_.library(), this);
    view.exec();
}

// A right click on the selected item offers its menu; anywhere else it clears the selection.
void CKR2840MainFrame::OnAttachmentContextMenu(const QPoint &position) {
    QListWidgetItem *item = attachments_->itemAt(position);
    // A right click on an unselected item clears the selection just as a click on empty space
    // does.
    if (item == nullptr || !item->isSelected()) {
        attachments_->clearSelection();
        attachments_->setCurrentItem(nullptr);
        UpdateCommandUi();
        return;
    }
    // The position is in viewport coordinates, as customContextMenuRequested gives for a scroll
    // area, so it is mapped from the viewport.
    attachmentMenu_->popup(attachments_->viewport()->mapToGlobal(position));
}

void CKR2840MainFrame::UpdateCommandUi() {
    actions_.at(kOpenAttachment)->setEnabled(!attachments_->selectedItems().isEmpty());
    // Only the value 1 checks the command; any other value leaves it unchecked.
    actions_.at(kGpsInfo)->setChecked(config_.showGpsInfo == 1);
    // Save As, Export Track, Print and Print Preview need at least one row in the table.
    const bool hasRows = listView_->model()->rowCount() > 0;
    for (int id : {kSaveAs, kExportTrack, kPrint, kPrintPreview})
        actions_.at(id)->setEnabled(hasRows);
    // Instrument commands follow the document's connection state on every tick.
    const bool connected = document_.InstrumentCommandsEnabled();
    for (int id : {kInstrumentSettings, kOnlineMeasurement, kClearHistory, kEditNuclidesLibrary})
        actions_.at(id)->setEnabled(connected);
    statusPanes_.at(kConnectionPane)->setText(document_.ConnectionStatusText());
    statusPanes_.at(kFilterPane)->setText(document_.FilterStatusText());
    statusPanes_.at(kReportingPane)->setText(document_.ZenetStatusText());
}

// Window and toolbar layout are kept per user under the application title.
void CKR2840MainFrame::RestoreLayout() {
    // The application name is the title text, so a different title text reads a different set of
    // saved values.
    QSettings settings(QStringLiteral("kr3950"), Text(kApplicationTitle));
    restoreGeometry(settings.value(QStringLiteral("window/geometry")).toByteArray());
    // restoreState finds the toolbar by its object name, set in CreateToolBar.
    restoreState(settings.value(QStringLiteral("window/state")).toByteArray());
}

void CKR2840MainFrame::SaveLayout() const {
    QSettings settings(QStringLiteral("kr3950"), Text(kApplicationTitle));
    settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
    settings.setValue(QStringLiteral("window/state"), saveState());
}

void CKR2840MainFrame::closeEvent(QCloseEvent *event) {
    // The layout is saved before the base handler runs, on every close request.
    SaveLayout();
    QMainWindow::closeEvent(event);
}

} // namespace kr3950
