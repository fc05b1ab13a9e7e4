/*
 * Carries out the history window's output commands: saving the shown rows as a text export,
 * printing, print preview, and exporting the selected day's located events as a track. Each On
 * command returns at once when the table has no rows, takes its data from the document's records
 * and filter and from the configuration, and reports the outcome in a message box. Print and
 * preview both get their printer from NewPrinter, so the preview is laid out on the same page
 * setup, and both paint with a CHistoryPagePainter built from PrintSource.
 */
#include "history/historyoutputcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "history/historyexport.h"
#include "history/historytablemodel.h"
#include "history/historytablerows.h"
#include "history/historytrackexport.h"
#include "history/kr2840listview.h"
#include "history/kr3950doc.h"
#include "history/kr3950treeview.h"
#include "history/numberedmessage.h"
#include "print/atomicprint.h"
#include "print/historypagepainter.h"
#include "spectrum/spectrumfilechooser.h"
#include "spectrum/spectrumsaveas.h"

#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>

#include <algorithm>
#include <climits>

namespace kr3950 {

namespace {

// String table numbers; 158 to 160 are the messages that HistoryExportResult::message also uses,
// and 57344 titles every message box.
constexpr int kApplicationTitle = 57344;
constexpr int kSavedWithFailuresText = 158;
constexpr int kSavedText = 159;
constexpr int kNotSavedText = 160;
// The entry holding the text file name filters, which NameFiltersOf splits into the chooser's
// list.
constexpr int kTextFileFilter = 32786;
// The progress of a long export shows after this time, so a short one flashes no window.
constexpr int kProgressDelayMs = 500;

// The user's Documents folder, made when it is missing; empty when it cannot be had.
QString documentsFolder() {
    // mkpath also returns true for a folder that exists, so only a location Qt cannot name or
    // create gives an empty result.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder + QLatin1Char('/');
}

// A missing or invalid day leaves year, month and day at zero, for which DefaultHistoryExportName
// returns an empty name, so the chooser then proposes no file name.
KR3950DateTime dateOf(const std::optional<QDate> &day) {
    KR3950DateTime date{};
    if (day && day->isValid()) {
        date.year = static_cast<std::uint16_t>(day->year());
        date.month = static_cast<std::uint16_t>(day->month());
        date.day = static_cast<std::uint16_t>(day->day());
    }
    return date;
}

// A modal box with the application title and the given object name; returns when the user closes
// it.
void showMessage(QWidget *parent, QMessageBox::Icon icon, const QString &name, const QString &text) {
    QMessageBox box(icon, Text(kApplicationTitle), text, QMessageBox::Ok, parent);
    box.setObjectName(name);
    box.exec();
}

// QProgressDialog takes int; past INT_MAX rows the bar stays at its maximum.
int clampedCount(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, INT_MAX));
}

} // namespace

// The window is the QObject parent and deletes this object; the document, configuration, table and
// tree are held by reference and must outlive it.
CHistoryOutputCommands::CHistoryOutputCommands(QWidget &window, CKR3950Doc &document, const AppConfig &config,
                                               const CKR2840ListView &table, const CKR3950TreeView &tree)
    : QObject(&window), window_(window), document_(document), config_(config), table_(table), tree_(tree),
      progressDelayMs_(kProgressDelayMs) {}

CHistoryOutputCommands::~CHistoryOutputCommands() = default;

void CHistoryOutputCommands::OnSaveAs() {
    const CHistoryTableModel &model = table_.historyModel();
    // Without rows or columns there is nothing to export.
    if (model.rowCount() == 0 || model.columnCount() == 0)
        return;
    // The coordinate cells are exported only when the table shows those columns.
    const bool withCoordinates = model.withCoordinates();
    FileChoiceRequest choose;
    choose.mode = FileChoiceRequest::Mode::Save;
    choose.folder = documentsFolder();
    choose.nameFilters = NameFiltersOf(Text(kTextFileFilter));
    // A name typed without extension is a text file, whichever filter is chosen.
    choose.extensions = QStringList(choose.nameFilters.size(), QStringLiteral("txt"));
    // The day's name with its extension: the attachments folder of an earlier export of the day has
    // the bare name, which the dialog would open instead of offering to replace that export.
    const QString dayName =
        DefaultHistoryExportName(config_.instrumentTitle, dateOf(tree_.SelectedDayDate()));
    // A title T and day D.M.Y give T_DD_MM_YYYY.txt, with two-digit day and month and four-digit
    // year.
    choose.fileName = dayName.isEmpty() ? QString() : dayName + QStringLiteral(".txt");
    const FileChoice choice = ChooseSpectrumFile(&window_, choose);
    // An empty path means the chooser was cancelled.
    if (choice.path.isEmpty())
        return;

    // The rows the table shows, with its time format.
    const std::vector<HistoryTableRow> rows =
        BuildHistoryTableRows(document_.records(), document_.filter(), config_.sievertUnits, withCoordinates);
    HistoryExportRequest request;
    request.targetPath = choice.path;
    request.instrumentTitle = config_.instrumentTitle;
    request.language = config_.language;
    request.withCoordinates = withCoordinates;
    // The time cell is written in the table's user time format, not as fixed hh:mm:ss.
    request.time = HistoryTimeStyle::UserFormat;
    request.instrumentRoot = config_.instrumentRoot;
    // With a library set, the export first asks TargetWriteAccess for the target and writes
    // nothing when it is not granted.
    request.library = &document_.library();

    HistoryExportResult result;
    {
        // The dialog lives only in this block, so it is gone before any result message opens.
        QProgressDialog progress(&window_);
        progress.setObjectName(QStringLiteral("progressSaveAs"));
        progress.setWindowTitle(Text(kApplicationTitle));
        progress.setLabelText(tr("Saving the history..."));
        progress.setWindowModality(Qt::WindowModal);
        // An export shorter than this delay never shows the progress window.
        progress.setMinimumDuration(progressDelayMs_);
        progress.setRange(0, clampedCount(rows.size()));
        result =
            ExportHistoryText(rows, document_.records(), request, [&progress](std::size_t done, std::size_t) {
                // For a window-modal dialog setValue also processes events, which lets a click on
                // Cancel register; returning false makes the export cancel the file.
                progress.setValue(clampedCount(done));
                return !progress.wasCanceled();
            });
    }
    // Cancelled shows no message.
    switch (result.status) {
    case HistoryExportStatus::Saved:
        ShowNumberedMessage(&window_, kSavedText, MessageKind::Information,
                            {result.textPath, result.attachmentsFolder});
        break;
    case HistoryExportStatus::SavedWithFailures:
        ShowNumberedMessage(
            &window_, kSavedWithFailuresText, MessageKind::Warning,
            {result.textPath, result.attachmentsFolder, QString::number(result.failedCopies())});
        break;
    case HistoryExportStatus::NotSaved:
        ShowNumberedMessage(&window_, kNotSavedText, MessageKind::Error);
        break;
    case HistoryExportStatus::Cancelled:
        break;
    }
}

// The cells callback holds the model by reference, reading the table when pages are painted, so it
// must not outlive the table.
HistoryPrintSource CHistoryOutputCommands::PrintSource() const {
    const CHistoryTableModel &model = table_.historyModel();
    HistoryPrintSource source;
    source.day = tree_.SelectedDayDate();
    source.withCoordinates = model.withCoordinates();
    source.rowCount = static_cast<std::size_t>(model.rowCount());
    // The cell texts the table shows.
    source.cells = [&model](std::size_t row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(static_cast<int>(row), column).data().toString();
        return cells;
    };
    return source;
}

// printerFactory_, when set, supplies the printer instead of a high-resolution QPrinter; either
// way the history page margins are set.
std::unique_ptr<QPrinter> CHistoryOutputCommands::NewPrinter() const {
    std::unique_ptr<QPrinter> printer =
        printerFactory_ ? printerFactory_() : std::make_unique<QPrinter>(QPrinter::HighResolution);
    SetHistoryPageMargins(*printer);
    return printer;
}

void CHistoryOutputCommands::OnPrint() {
    if (table_.historyModel().rowCount() == 0)
        return;
    const std::unique_ptr<QPrinter> printer = NewPrinter();
    // Each print starts the dialog at one copy.
    printer->setCopyCount(1);
    {
        QPrintDialog dialog(printer.get(), &window_);
        dialog.setObjectName(QStringLiteral("printDialog"));
        // All pages, without a choice of selection or page range.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        // Closing the dialog without accepting prints nothing.
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    // Set after the dialog, which offers no range choice, so the whole history is printed.
    printer->setPrintRange(QPrinter::AllPages);
    // Only a false result from PrintAtomically is reported; a successful print shows no message.
    if (!PrintAtomically(CHistoryPagePainter(PrintSource()), *printer)) {
        showMessage(&window_, QMessageBox::Critical, QStringLiteral("messagePrintFailed"),
                    tr("ERROR! The printer could not start printing."));
    }
}

std::unique_ptr<QPrintPreviewDialog> CHistoryOutputCommands::CreatePrintPreview(QWidget *parent) const {
    // The preview lays its pages out on the printer Print uses, with that printer's page and
    // resolution, so that they are the printed pages. The printer lives as long as the dialog.
    std::shared_ptr<QPrinter> printer = NewPrinter();
    // The dialog gets the bare pointer; the shared pointer below keeps the printer alive.
    auto preview = std::make_unique<QPrintPreviewDialog>(printer.get(), parent);
    preview->setObjectName(QStringLiteral("printPreview"));
    // The empty lambda holds a copy of the shared pointer; the connection, and with it that copy,
    // goes when the dialog is destroyed, which then deletes the printer.
    connect(preview.get(), &QObject::destroyed, [printer] {});
    connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
            [painter = CHistoryPagePainter(PrintSource())](QPrinter *printer) { painter.Print(*printer); });
    return preview;
}

void CHistoryOutputCommands::OnPrintPreview() {
    if (table_.historyModel().rowCount() == 0)
        return;
    // Destroyed on return, which also releases the preview's printer.
    const std::unique_ptr<QPrintPreviewDialog> preview = CreatePrintPreview(&window_);
    preview->exec();
}

void CHistoryOutputCommands::OnExportTrack() {
    if (table_.historyModel().rowCount() == 0)
        return;
    // The selected day gives both the proposed file name, without extension here, and the date
    // whose points are exported.
    const std::optional<QDate> day = tree_.SelectedDayDate();
    FileChoiceRequest choose;
    choose.mode = FileChoiceRequest::Mode::Save;
    choose.folder = documentsFolder();
    choose.nameFilters = QStringList{tr("GPX Track (*.gpx)"), tr("GeoJSON Points (*.geojson)")};
    choose.extensions = QStringList{QStringLiteral("gpx"), QStringLiteral("geojson")};
    choose.fileName = DefaultHistoryExportName(config_.instrumentTitle, dateOf(day));
    // The filters are listed GPX then GeoJSON, so index 1 is GeoJSON; the index decides only when
    // the path's extension names no track format.
    const FileChoice choice = ChooseSpectrumFile(&window_, choose);
    if (choice.path.isEmpty())
        return;
    // A name with another extension is written in the format of the filter chosen.
    const TrackFormat format =
        TrackFormatForPath(choice.path)
            .value_or(choice.filterIndex == 1 ? TrackFormat::GeoJson : TrackFormat::Gpx);
    // The points are those of the selected date that pass the document filter, built with the
    // configured units.
    const std::vector<TrackPoint> points =
        TrackPointsOfDay(document_.records(), dateOf(day), document_.filter(), config_.sievertUnits);
    // The library and instrument root are passed so the writer can get write access for a target
    // inside the instrument.
    if (!WriteTrack(points, format, choice.path, document_.library(), config_.instrumentRoot)) {
        showMessage(&window_, QMessageBox::Critical, QStringLiteral("messageTrackNotSaved"),
                    tr("ERROR! Cannot save the track into %1 file!").arg(choice.path));
        return;
    }
    // The message counts the points written to the track, not the table rows.
    showMessage(&window_, QMessageBox::Information, QStringLiteral("messageTrackSaved"),
                tr("The track of %1 located events was saved into %2 file.")
                    .arg(QString::number(points.size()), choice.path));
}

} // namespace kr3950
