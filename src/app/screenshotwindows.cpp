#include "app/screenshotwindows.h"

#include "app/appconfig.h"
#include "history/kr3950doc.h"
#include "spectrum/spectrumplotscript.h"
#include "spectrum/spectrumplotwidget.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spectrumview.h"

#include <QTimer>

#include <cstdio>

namespace kr3950 {

namespace {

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
    if (name == u"spectrum")
        return OpenSpectrumWindow(context);
    std::fprintf(stderr, "kr3950: no window named \"%s\" to take a picture of\n", qPrintable(name));
    return nullptr;
}

} // namespace kr3950
