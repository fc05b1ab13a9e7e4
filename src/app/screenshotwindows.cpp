#include "app/screenshotwindows.h"

#include "app/appconfig.h"
#include "history/historyoutputcommands.h"
#include "history/kr2840mainframe.h"
#include "history/kr3950doc.h"
#include "instrument/kr3950library.h"
#include "maintenance/programset.h"
#include "online/createonlinemeasview.h"
#include "online/onlinemeasview.h"
#include "reporting/reportinglibraries.h"
#include "settings/deviceset.h"
#include "spectrum/spectrumplotscript.h"
#include "spectrum/spectrumplotwidget.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spectrumview.h"

#include <QPrintPreviewDialog>
#include <QTimer>

#include <cstdio>

namespace kr3950 {

namespace {

// An on-line window polls the shared record itself, with the reporting thread paused, as the
// On-line Measurement command runs it.
std::unique_ptr<QWidget> OpenOnlineWindow(ScreenshotContext &context, bool gammaOnly) {
    CKR3950Doc &document = context.document;
    document.onlineState.readOnline = false;
    if (gammaOnly)
        return std::make_unique<COnlineMeasView>(context.config, document.onlineState,
                                                 document.OnlineDataReader(), &context.mainFrame);
    return CreateOnlineMeasView(context.config, document.onlineState, document.OnlineDataReader(),
                                &context.mainFrame);
}

// spectrum:RELATIVE/PATH: the spectrum window on a file under the instrument's root, with the
// plot steps of kr3950ctl spectrum plot applied once the window has its size.
std::unique_ptr<QWidget> OpenSpectrumWindow(ScreenshotContext &context) {
    static const SpectrumRecord noSpectrum;
    auto view = std::make_unique<CSpectrumView>(noSpectrum, context.config, context.document.library());
    if (!view->OpenSpectrumFile(context.config.instrumentRoot + context.argument)) {
        std::fprintf(stderr, "kr3950: %s is not a spectrum file\n", qPrintable(context.argument));
        return nullptr;
    }
    QTimer::singleShot(0, view.get(), [window = view.get(), steps = context.steps] {
        QString error;
        if (!ApplyPlotSteps(window->plot(), steps, error))
            std::fprintf(stderr, "kr3950: unknown plot step %s\n", qPrintable(error));
        window->plotWidget()->update();
    });
    return view;
}

} // namespace

std::unique_ptr<QWidget> OpenScreenshotWindow(const QString &name, ScreenshotContext &context) {
    // "online": the window of the connected model; "online-gamma": the gamma window whatever the
    // model; "online-alarm": the model's window, for a reading in alarm.
    if (name == u"online" || name == u"online-alarm")
        return OpenOnlineWindow(context, false);
    if (name == u"online-gamma")
        return OpenOnlineWindow(context, true);
    // settings[:CLASS]: the instrument settings sheet on the page of that class (else the first).
    if (name == u"settings") {
        auto sheet = std::make_unique<CDeviceSet>(context.document.settings(), context.config);
        const int index = context.argument.isEmpty() ? 0 : sheet->model().IndexOf(context.argument);
        if (index < 0) {
            std::fprintf(stderr, "kr3950: the settings sheet has no page \"%s\"\n",
                         qPrintable(context.argument));
            return nullptr;
        }
        sheet->SetActivePage(index);
        return sheet;
    }
    if (name == u"spectrum")
        return OpenSpectrumWindow(context);
    // program-settings[:ZENET]: the program settings sheet on General, or on the ZENET page.
    if (name == u"program-settings") {
        auto sheet = std::make_unique<CProgramSet>(context.config, KR3950Library::Instance(),
                                                   ReportingLibraries::Instance());
        if (context.argument.compare(u"ZENET", Qt::CaseInsensitive) == 0)
            sheet->SetActivePage(CProgramSet::kZenetPage);
        else if (!context.argument.isEmpty() &&
                 context.argument.compare(u"General", Qt::CaseInsensitive) != 0) {
            std::fprintf(stderr, "kr3950: the program settings sheet has no page \"%s\"\n",
                         qPrintable(context.argument));
            return nullptr;
        }
        return sheet;
    }
    // print-preview: the pages of the table as the main window shows it (the newest day).
    if (name == u"print-preview") {
        std::unique_ptr<QPrintPreviewDialog> preview =
            context.mainFrame.outputCommands().CreatePrintPreview(&context.mainFrame);
        preview->resize(900, 760);
        return preview;
    }
    std::fprintf(stderr, "kr3950: no window named \"%s\" to take a picture of\n", qPrintable(name));
    return nullptr;
}

} // namespace kr3950
