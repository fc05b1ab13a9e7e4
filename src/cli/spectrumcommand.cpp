#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumdump.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spectrumreport.h"
#include "spectrum/spefile.h"

namespace kr3950::cli {

namespace {

constexpr int kSpectrumFormatIncorrect = 32790;
constexpr int kCannotSaveSpectrum = 173;

bool readOrComplain(CtlContext &context, const QString &path, SpectrumRecord &record) {
    if (ReadN42Spectrum(path, record))
        return true;
    context.err << Text(kSpectrumFormatIncorrect) << '\n';
    return false;
}

// The title of the connected instrument, as its settings name it; empty when they cannot be read.
QString connectedInstrumentTitle(CtlContext &context) {
    ReadConnectedSettings(context);
    return context.config.instrumentTitle;
}

} // namespace

// kr3950ctl spectrum info FILE | to-spe FILE OUT [--title TEXT] | dump FILE
int RunSpectrumCommand(CtlContext &context, QStringList arguments) {
    QString error;
    const std::optional<QString> title = TakeOption(arguments, QStringLiteral("--title"), error);
    if (!error.isEmpty())
        return UsageError(context, error);
    const QString action = arguments.value(0);
    const qsizetype expected = action == QLatin1String("to-spe") ? 3 : 2;
    if ((action != QLatin1String("info") && action != QLatin1String("dump") &&
         action != QLatin1String("to-spe")) ||
        arguments.size() != expected || (title && action != QLatin1String("to-spe")))
        return UsageError(context,
                          QStringLiteral("spectrum info FILE | to-spe FILE OUT [--title TEXT] | dump FILE"));

    SpectrumRecord record;
    if (!readOrComplain(context, arguments.at(1), record))
        return kExitError;
    if (action == QLatin1String("info")) {
        context.out << BuildSpectrumReport(record);
    } else if (action == QLatin1String("dump")) {
        context.out << DumpSpectrumRecord(record);
    } else if (!WriteSpeFile(record, title ? *title : connectedInstrumentTitle(context), arguments.at(2))) {
        context.err << Text(kCannotSaveSpectrum) << '\n';
        return kExitError;
    }
    return kExitOk;
}

} // namespace kr3950::cli
