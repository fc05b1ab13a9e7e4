/*
 * A dialog window that shows one spectrum as a plot above its information text and offers open,
 * save, delete, export and plot commands. The constructor builds the actions from the command
 * table, then the menus and tool bar from those actions, then the plot widget and the report. Only
 * after that does it bind the record and lay everything out, because each step uses what the
 * earlier steps created. BindSpectrum is the one place that points shown_, the plot and the report
 * at a record. shown_ points either at the record given to the constructor, which must outlive its
 * time on screen, or at ownRecord_ once a file has been opened. Plot commands change plot_ and
 * then schedule a repaint through Redraw, and every layout passes the plot widget's size back to
 * the plot.
 */
#include "spectrum/spectrumview.h"

#include "app/appconfig.h"
#include "app/atomicfile.h"
#include "app/dialogunits.h"
#include "app/stringtable.h"
#include "history/commandaction.h"
#include "history/numberedmessage.h"
#include "instrument/targetwriteaccess.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumdelete.h"
#include "spectrum/spectrumfilechooser.h"
#include "spectrum/spectrumplotwidget.h"
#include "spectrum/spectrumreport.h"
#include "spectrum/spectrumsaveas.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QToolBar>

#include <optional>

namespace kr3950 {

namespace {

// Resource numbers: the first group names texts looked up with Text, the second command ids that
// also key actions_.
constexpr int kCaptionText = 177;
constexpr int kCannotSave = 173;
constexpr int kDeleteQuestion = 211;
constexpr int kSaveFilter = 176;
constexpr int kOpenFilter = 32789;
constexpr int kCannotOpen = 32790;

constexpr int kExit = 32798;
constexpr int kSaveAs = 32799;
constexpr int kLinearLog = 32800;
constexpr int kChannelEnergy = 32801;
constexpr int kZoomIn = 32802;
constexpr int kZoomOut = 32803;
constexpr int kZoomReset = 32804;
constexpr int kScrollLeft = 32805;
constexpr int kScrollRight = 32806;
constexpr int kToolBarId = 32807;
constexpr int kOpen = 32808;
constexpr int kDelete = 32821;
// Zero marks a separator in the tool-bar list; it is not a command id.
constexpr int kSeparator = 0;

// Template 333: 457 × 253 dialog units of client area.
constexpr QSize kInitialSizeUnits(457, 253);
// Pixel sizes used by LayOut: the tool-bar height, the plot's top below the menu bar, and the gap
// between the plot and the report.
constexpr int kToolBarHeight = 24;
constexpr int kPlotTop = 29;
constexpr int kReportGap = 5;

// Each entry pairs a command id with two icon names, either of which may be null; NewCommandAction
// builds one action from each entry.
constexpr CommandIcon kCommandIcons[] = {
    {kOpen, "document-open", ":/icons/spectrumopen.png"},
    {kSaveAs, "document-save-as", ":/icons/saveas.png"},
    {kDelete, "edit-delete", ":/icons/spectrumdelete.png"},
    {kExit, "application-exit", nullptr},
    {kLinearLog, nullptr, ":/icons/spectrumscale.png"},
    {kChannelEnergy, nullptr, ":/icons/spectrumaxis.png"},
    {kZoomIn, "zoom-in", ":/icons/zoomin.png"},
    {kZoomOut, "zoom-out", ":/icons/zoomout.png"},
    {kZoomReset, "zoom-original", ":/icons/zoomreset.png"},
    {kScrollLeft, "go-previous", ":/icons/scrollleft.png"},
    {kScrollRight, "go-next", ":/icons/scrollright.png"},
};

// Every id here except the separator must be in kCommandIcons, because CreateToolBar looks it up
// with actions_.at, which throws std::out_of_range otherwise.
constexpr int kToolBarButtons[] = {kOpen,          kSaveAs,     kDelete,     kSeparator, kLinearLog,
                                   kChannelEnergy, kSeparator,  kZoomIn,     kZoomOut,   kZoomReset,
                                   kSeparator,     kScrollLeft, kScrollRight};

} // namespace

CSpectrumView::CSpectrumView(const SpectrumRecord &record, const AppConfig &config,
                             const KR3950Library &library, QWidget *parent)
    : QDialog(parent), config_(config), library_(library) {
    setObjectName(QStringLiteral("dialog333"));
    // A top-level window with minimise, maximise and close buttons, although the class is a
    // QDialog.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icons/spectrum48.png")));
    // Order matters: the menus and tool bar look up the actions made here, and BindSpectrum writes
    // into report_, so report_ must exist first.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    plotWidget_ = new SpectrumPlotWidget(plot_, this);
    report_ = new QPlainTextEdit(this);
    report_->setObjectName(QStringLiteral("edit1023"));
    report_->setReadOnly(true);
    report_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    BindSpectrum(record);
    const QSize client = DialogUnitsToPixels(kInitialSizeUnits);
    // The menu bar is a plain child placed by LayOut, so its height is added on top of the client
    // size.
    resize(client.width(), client.height() + menuBar_->sizeHint().height());
    LayOut();
    FocusReport();
}

CSpectrumView::~CSpectrumView() = default;

QAction *CSpectrumView::action(int commandId) const {
    const auto found = actions_.find(commandId);
    // Returns null for an id that is not in the table, where at would throw.
    return found != actions_.end() ? found->second : nullptr;
}

// Menu texts are the short halves of the command strings, tooltips too; the long halves are the
// status tips ("Zoom in the spectrum relative to marker position\nIn").
void CSpectrumView::CreateActions() {
    for (const CommandIcon &command : kCommandIcons)
        actions_[command.id] = NewCommandAction(command, this);
    // Zoom in answers to both the platform's standard key and Ctrl+=.
    actions_.at(kZoomIn)->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    actions_.at(kZoomOut)->setShortcut(QKeySequence::ZoomOut);
    actions_.at(kZoomReset)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (const auto &[id, action] : actions_) {
        // Adding each action to the dialog with window context keeps its shortcut active while
        // focus is in the report or the plot, not only through the menus.
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    // These two actions are not in the command table, so they have no shortcut and no tool-bar
    // button.
    exportPlot_ = new QAction(tr("Export Plot..."), this);
    exportPlot_->setObjectName(QStringLiteral("actionExportPlot"));
    exportPlot_->setStatusTip(tr("Save the plot as it is shown as a PNG or SVG picture"));
    nuclideLines_ = new QAction(tr("Nuclide Lines"), this);
    nuclideLines_->setObjectName(QStringLiteral("actionNuclideLines"));
    nuclideLines_->setStatusTip(
        tr("Mark the gamma lines of common nuclides where the calibration puts them"));
    nuclideLines_->setCheckable(true);

    // The action is looked up by id, so an id missing from the command table throws here, during
    // construction.
    const auto onTrigger = [this](int id, auto handler) {
        connect(actions_.at(id), &QAction::triggered, this, handler);
    };
    onTrigger(kOpen, [this] { OnOpen(); });
    onTrigger(kSaveAs, [this] { OnSaveAs(); });
    onTrigger(kDelete, [this] { OnDelete(); });
    onTrigger(kExit, [this] { accept(); });
    // Each plot command changes plot_ and then schedules a repaint, through RunPlotCommand.
    onTrigger(kLinearLog, [this] { RunPlotCommand(&SpectrumPlot::FlipScale); });
    onTrigger(kChannelEnergy, [this] { RunPlotCommand(&SpectrumPlot::FlipAxis); });
    onTrigger(kZoomIn, [this] { RunPlotCommand(&SpectrumPlot::ZoomIn); });
    onTrigger(kZoomOut, [this] { RunPlotCommand(&SpectrumPlot::ZoomOut); });
    onTrigger(kZoomReset, [this] { RunPlotCommand(&SpectrumPlot::ResetZoom); });
    onTrigger(kScrollLeft, [this] { RunPlotCommand(&SpectrumPlot::ScrollLeft); });
    onTrigger(kScrollRight, [this] { RunPlotCommand(&SpectrumPlot::ScrollRight); });
    connect(exportPlot_, &QAction::triggered, this, &CSpectrumView::OnExportPlot);
    // Connected to toggled rather than triggered, so the plot follows the checked state even when
    // that state is set from code.
    connect(nuclideLines_, &QAction::toggled, this, [this](bool shown) {
        plot_.SetNuclideLines(shown);
        Redraw();
    });
}

void CSpectrumView::CreateMenus() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menu334"));
    struct MenuLayout {
        const char *name;
        QString title;
        std::vector<QAction *> items; // nullptr: separator
    };
    const MenuLayout menus[] = {
        {"menuFile",
         tr("&File"),
         {actions_.at(kOpen), actions_.at(kSaveAs), actions_.at(kDelete), nullptr, exportPlot_, nullptr,
          actions_.at(kExit)}},
        {"menuView",
         tr("&View"),
         {actions_.at(kChannelEnergy), nullptr, actions_.at(kLinearLog), nullptr, nuclideLines_}},
        {"menuZoom",
         tr("&Zoom"),
         {actions_.at(kZoomIn), actions_.at(kZoomOut), nullptr, actions_.at(kZoomReset), nullptr,
          actions_.at(kScrollLeft), actions_.at(kScrollRight)}},
    };
    for (const MenuLayout &layout : menus) {
        QMenu *menu = menuBar_->addMenu(layout.title);
        menu->setObjectName(QLatin1String(layout.name));
        for (QAction *item : layout.items) {
            if (item == nullptr)
                menu->addSeparator();
            else
                menu->addAction(item);
        }
    }
}

void CSpectrumView::CreateToolBar() {
    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("toolbar%1").arg(kToolBarId));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setFloatable(false);
    // The tool bar is fixed because LayOut places it by geometry, so it must not float or move.
    toolBar_->setMovable(false);
    for (int id : kToolBarButtons) {
        if (id == kSeparator)
            toolBar_->addSeparator();
        else
            toolBar_->addAction(actions_.at(id));
    }
}

void CSpectrumView::BindSpectrum(const SpectrumRecord &record) {
    // shown_ holds a pointer, not a copy; OnSaveAs, OnDelete and UpdateCaption read the record
    // through it.
    shown_ = &record;
    plot_.BindSpectrum(record);
    // The report ends its lines with CR LF, as the file formats do; the text control wants LF.
    report_->setPlainText(BuildSpectrumReport(record).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    UpdateCaption();
}

void CSpectrumView::UpdateCaption() {
    // The caption is the resource text followed by the file name between slashes, taken from the
    // record BindSpectrum has just set.
    setWindowTitle(Text(kCaptionText) + QStringLiteral("  / ") + shown_->name + QStringLiteral(" /"));
}

// The client area lies below the menu bar: tool bar, plot down to two thirds, report below.
// A new plot size shows the whole spectrum again with the marker at its first channel.
void CSpectrumView::LayOut() {
    const int menuHeight = menuBar_->sizeHint().height();
    const int w = width();
    // The height below the menu bar is clamped at zero, so a very small window gives zero sizes
    // rather than negative ones.
    const int h = std::max(0, height() - menuHeight);
    // Example: h = 300 gives d = 200; the plot starts 29 pixels below the menu and is 171 tall,
    // and the report starts at 205 and is 95 tall.
    const int d = 2 * h / 3;
    menuBar_->setGeometry(0, 0, w, menuHeight);
    toolBar_->setGeometry(0, menuHeight, w, kToolBarHeight);
    plotWidget_->setGeometry(0, menuHeight + kPlotTop, w, std::max(0, d - kPlotTop));
    report_->setGeometry(0, menuHeight + d + kReportGap, w, std::max(0, h - d - kReportGap));
    // The plot works in the widget's own coordinates, so its rectangle starts at 0,0 wherever the
    // widget sits.
    plot_.SetPlotRect({0, 0, plotWidget_->width(), plotWidget_->height()});
    // Remembered so resizeEvent can skip a new layout for a size that has already been laid out.
    laidOutSize_ = size();
    Redraw();
}

void CSpectrumView::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // A resize event carrying the size already laid out, such as the one arriving after the
    // constructor's own layout, is skipped.
    if (event->size() != laidOutSize_)
        LayOut();
}

// Esc and Enter end the run as in any dialog, also from the report.
void CSpectrumView::keyPressEvent(QKeyEvent *event) {
    // Both Return and keypad Enter are caught here; every other key, Esc included, goes to
    // QDialog's handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CSpectrumView::FocusReport() {
    // After each command that opens a dialog, focus returns to the report with the cursor at the
    // start and nothing selected.
    report_->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = report_->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::Start);
    report_->setTextCursor(cursor);
}

void CSpectrumView::Redraw() {
    plotWidget_->update();
}

void CSpectrumView::RunPlotCommand(void (SpectrumPlot::*command)()) {
    (plot_.*command)();
    Redraw();
}

void CSpectrumView::OnOpen() {
    FileChoiceRequest request;
    request.mode = FileChoiceRequest::Mode::Open;
    // The open dialog starts in the spectrum folder under the instrument root, with the two
    // strings simply joined.
    request.folder = config_.instrumentRoot + config_.spectrumFolder;
    request.nameFilters = NameFiltersOf(Text(kOpenFilter));
    request.extensions = FilterExtensionsOf(Text(kOpenFilter));
    const FileChoice choice = ChooseSpectrumFile(this, request);
    // An empty path ends quietly, with no message; only a chosen file that cannot be read shows
    // the error.
    if (!choice.path.isEmpty() && !OpenSpectrumFile(choice.path))
        ShowNumberedMessage(this, kCannotOpen, MessageKind::Error);
    FocusReport();
}

// Read into a record of its own first: a file that fails leaves everything shown as it was.
bool CSpectrumView::OpenSpectrumFile(const QString &path) {
    SpectrumRecord read;
    if (!ReadN42Spectrum(path, read))
        return false;
    // The opened spectrum replaces any earlier one in ownRecord_, and shown_ then points at
    // ownRecord_ rather than at the constructor's record.
    ownRecord_ = std::move(read);
    BindSpectrum(ownRecord_);
    plot_.ResetZoom();
    Redraw();
    return true;
}

void CSpectrumView::OnSaveAs() {
    FileChoiceRequest request;
    request.mode = FileChoiceRequest::Mode::Save;
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is created if it is missing, so the dialog can start in it.
    QDir().mkpath(request.folder);
    request.nameFilters = NameFiltersOf(Text(kSaveFilter));
    request.extensions = FilterExtensionsOf(Text(kSaveFilter));
    const FileChoice choice = ChooseSpectrumFile(this, request);
    if (!choice.path.isEmpty()) {
        // The chosen filter only decides the extension added to a bare name; the saved form still
        // follows the final extension: "a" under the .spe filter becomes "a.spe", while "a.xml"
        // under it stays N42. An index outside the list gives an empty string and so N42.
        const SpectrumSaveFormat filterFormat =
            request.extensions.value(choice.filterIndex).compare(QLatin1String("spe"), Qt::CaseInsensitive) ==
                    0
                ? SpectrumSaveFormat::Spe
                : SpectrumSaveFormat::N42;
        const QString target = PathWithFilterExtension(choice.path, filterFormat);
        if (!SaveSpectrumAs(*shown_, config_.instrumentTitle, target, library_, config_.instrumentRoot).saved)
            ShowNumberedMessage(this, kCannotSave, MessageKind::Error);
    }
    FocusReport();
}

void CSpectrumView::OnDelete() {
    // Nothing happens unless the question is confirmed, and the window closes only when the file
    // was actually deleted.
    if (!ShowNumberedMessage(this, kDeleteQuestion, MessageKind::Question))
        return;
    if (DeleteSpectrumFile(library_, config_.instrumentRoot, shown_->path) == SpectrumDeleteResult::Deleted)
        accept();
}

bool CSpectrumView::WritePlotPicture(const QString &target) const {
    // Drawn into memory and written through one checked file, so a full disk keeps the earlier
    // picture of the same name.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    // The format follows the target's extension: "svg" in any letter case gives SVG and anything
    // else gives PNG, whichever filter was chosen.
    if (QFileInfo(target).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator generator;
        generator.setOutputDevice(&picture);
        // The size and view box equal the widget's size, so SVG units match the pixel coordinates
        // Paint uses.
        generator.setSize(plotWidget_->size());
        generator.setViewBox(QRect(QPoint(0, 0), plotWidget_->size()));
        generator.setTitle(windowTitle());
        QPainter painter;
        // If begin or end fails, nothing is written to disk.
        if (!painter.begin(&generator))
            return false;
        plotWidget_->Paint(painter);
        if (!painter.end())
            return false;
    } else {
        // The image has the widget's current size, so the picture matches what is on screen.
        QImage image(plotWidget_->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        plotWidget_->Paint(painter);
        // The painter is ended before the image is encoded, so the saved picture holds the
        // finished drawing.
        painter.end();
        if (!image.save(&picture, "PNG"))
            return false;
    }
    // An empty buffer counts as a failure, so a zero-byte file never replaces an earlier picture.
    return !picture.data().isEmpty() && WriteFileAtomically(target, picture.data());
}

void CSpectrumView::OnExportPlot() {
    FileChoiceRequest request;
    request.mode = FileChoiceRequest::Mode::Save;
    request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(request.folder);
    request.nameFilters = {tr("PNG Image (*.png)"), tr("SVG Image (*.svg)")};
    request.extensions = {QStringLiteral("png"), QStringLiteral("svg")};
    const FileChoice choice = ChooseSpectrumFile(this, request);
    if (choice.path.isEmpty()) {
        FocusReport();
        return;
    }
    QString target = choice.path;
    // Only a name typed without an extension gets the chosen filter's extension.
    if (!QFileInfo(target).fileName().contains(QLatin1Char('.')))
        target += QLatin1Char('.') + request.extensions.value(choice.filterIndex);
    // A picture put on the instrument is written inside a write period like any other file there.
    const TargetWriteAccess access(library_, config_.instrumentRoot, target);
    // Because of the short-circuit, nothing is drawn or written when access is refused, and a
    // refusal and a failed write show the same message.
    const bool written = access.granted() && WritePlotPicture(target);
    if (!written)
        ShowNumberedMessage(this, kCannotSave, MessageKind::Error);
    FocusReport();
}

} // namespace kr3950
