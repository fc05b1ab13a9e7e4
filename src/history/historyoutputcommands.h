#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace kr3950 {

class AppConfig;
class CKR2840ListView;
class CKR3950Doc;
class CKR3950TreeView;
struct HistoryPrintSource;

// The commands that take the history table out of the program as it is shown (the selected day,
// the filter, the columns): Save As text with the attachments, Print, Print Preview and Export
// Track. Their dialogs and messages open over `window`.
class CHistoryOutputCommands : public QObject {
    Q_OBJECT
public:
    using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

    CHistoryOutputCommands(QWidget &window, CKR3950Doc &document, const AppConfig &config,
                           const CKR2840ListView &table, const CKR3950TreeView &tree);
    ~CHistoryOutputCommands() override;

    void OnSaveAs();       // 32783
    void OnPrint();        // 32785
    void OnPrintPreview(); // File > Print Preview
    void OnExportTrack();  // File > Export Track...

    // The preview of the shown table, not yet opened (also for a screenshot of it).
    std::unique_ptr<QPrintPreviewDialog> CreatePrintPreview(QWidget *parent) const;
    // Where Print and Print Preview print to (tests hand in a PDF printer); the default is the
    // system's printer at high resolution.
    void SetPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }
    // How long Save As works before its progress shows (tests show it at once).
    void SetProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }

private:
    HistoryPrintSource PrintSource() const;
    std::unique_ptr<QPrinter> NewPrinter() const;

    QWidget &window_;
    CKR3950Doc &document_;
    const AppConfig &config_;
    const CKR2840ListView &table_;
    const CKR3950TreeView &tree_;
    PrinterFactory printerFactory_;
    int progressDelayMs_;
};

} // namespace kr3950
