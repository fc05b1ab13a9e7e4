/*
 * Runs the spectrum subcommands of kr3950ctl on one N42 file. The file is looked up, read into a
 * SpectrumRecord, and then reported, dumped, plotted, deleted, saved or converted to SPE. The
 * command line is checked before the file is read, so bad arguments never reach the file. The plot
 * options that follow FILE are parsed separately in RunPlot. Where a title is needed and --title
 * is absent, the connected instrument's settings are read for it.
 */
#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "app/stringtable.h"
#include "instrument/kr3950library.h"
#include "spectrum/n42reader.h"
#include "spectrum/spectrumdelete.h"
#include "spectrum/spectrumdump.h"
#include "spectrum/spectrumplot.h"
#include "spectrum/spectrumplotscript.h"
#include "spectrum/spectrumrecord.h"
#include "spectrum/spectrumreport.h"
#include "spectrum/spectrumsaveas.h"
#include "spectrum/spefile.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace kr3950::cli {

namespace {

constexpr int kSpectrumFormatIncorrect = 32790;
constexpr int kCannotSaveSpectrum = 173;

constexpr char kUsage[] =
    "spectrum info FILE | to-spe FILE OUT [--title TEXT] | dump FILE | plot FILE [--size WxH] "
    "[--energy] [--log] [--do STEPS] | save FILE OUT [--title TEXT] | delete FILE";
constexpr int kDefaultPlotWidth = 640;
constexpr int kDefaultPlotHeight = 320;

// A relative FILE that does not exist as given is looked for under the instrument's root
// ("SPECTRUM/A.xml").
QString ResolveSpectrumPath(const CtlContext &context, const QString &path) {
    // A path that exists, an absolute path, or an empty root leaves the path unchanged.
    if (QFileInfo::exists(path) || QFileInfo(path).isAbsolute() || context.config.instrumentRoot.isEmpty())
        return path;
    // The root is joined without adding a separator: root "/media/k/" and "SPECTRUM/A.xml" give
    // "/media/k/SPECTRUM/A.xml". If that path does not exist either, the path as given is returned
    // for the reader to fail on.
    const QString underRoot = context.config.instrumentRoot + path;
    return QFileInfo::exists(underRoot) ? underRoot : path;
}

bool readOrComplain(CtlContext &context, const QString &path, SpectrumRecord &record) {
    // Any failure to read is reported as an incorrect spectrum format.
    if (ReadN42Spectrum(ResolveSpectrumPath(context, path), record))
        return true;
    context.err << Text(kSpectrumFormatIncorrect) << '\n';
    return false;
}

// The title of the connected instrument, as its settings name it; empty when they cannot be read.
QString connectedInstrumentTitle(CtlContext &context) {
    ReadConnectedSettings(context);
    return context.config.instrumentTitle;
}

int RunPlot(CtlContext &context, const SpectrumRecord &record, QStringList options) {
    QString error;
    const std::optional<QString> size = TakeOption(options, QStringLiteral("--size"), error);
    // Both options share one error string, so a fault in either one stops the command below.
    const std::optional<QString> steps = TakeOption(options, QStringLiteral("--do"), error);
    const bool energy = TakeSwitch(options, QStringLiteral("--energy"));
    const bool logarithmic = TakeSwitch(options, QStringLiteral("--log"));
    // Anything left after the known options is refused, and the first leftover is named in the
    // message.
    if (!error.isEmpty() || !options.isEmpty())
        return UsageError(context,
                          error.isEmpty() ? QStringLiteral("unknown argument ") + options.first() : error);
    int width = kDefaultPlotWidth;
    int height = kDefaultPlotHeight;
    if (size) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$")).match(*size);
        if (!match.hasMatch())
            return UsageError(context, QStringLiteral("--size takes WIDTHxHEIGHT, e.g. 640x320"));
        width = match.captured(1).toInt();
        height = match.captured(2).toInt();
    }
    SpectrumPlot plot;
    plot.BindSpectrum(record);
    plot.SetPlotRect({0, 0, width, height});
    // The axis and scale flips come before the steps, so --do works on the flipped plot.
    if (energy)
        plot.FlipAxis();
    if (logarithmic)
        plot.FlipScale();
    if (steps && !ApplyPlotSteps(plot, *steps, error))
        return UsageError(context, QStringLiteral("unknown step ") + error);
    // The picture is drawn with fixed text measuring and printed as a text description.
    const PlotPicture picture = plot.Draw(FixedTextMeasure);
    context.out << DescribePlot(plot, picture);
    return kExitOk;
}

} // namespace

// kr3950ctl spectrum info FILE | to-spe FILE OUT [--title TEXT] | dump FILE | plot FILE [...] |
//                    save FILE OUT [--title TEXT] | delete FILE
int RunSpectrumCommand(CtlContext &context, QStringList arguments) {
    const QString action = arguments.value(0);
    // Only to-spe and save take --title, and it is removed from the arguments before their count
    // is checked.
    const bool takesTitle = action == QLatin1String("to-spe") || action == QLatin1String("save");
    QString error;
    const std::optional<QString> title =
        takesTitle ? TakeOption(arguments, QStringLiteral("--title"), error) : std::nullopt;
    if (!error.isEmpty())
        return UsageError(context, error);
    const bool known = action == QLatin1String("info") || action == QLatin1String("dump") ||
                       action == QLatin1String("delete") || action == QLatin1String("plot") || takesTitle;
    // The count is ACTION FILE, plus OUT for to-spe and save: "save a.xml b.spe --title T" leaves
    // three arguments. Plot may have more, since its options follow FILE.
    const qsizetype expected = takesTitle ? 3 : 2;
    if (!known || arguments.size() < 2 || (action != QLatin1String("plot") && arguments.size() != expected))
        return UsageError(context, QLatin1String(kUsage));

    SpectrumRecord record;
    // Every action, delete included, first needs a spectrum that can be read.
    if (!readOrComplain(context, arguments.at(1), record))
        return kExitError;
    if (action == QLatin1String("info")) {
        context.out << BuildSpectrumReport(record);
    } else if (action == QLatin1String("dump")) {
        context.out << DumpSpectrumRecord(record);
    } else if (action == QLatin1String("plot")) {
        return RunPlot(context, record, arguments.mid(2));
    } else if (action == QLatin1String("delete")) {
        // The file deleted is the one named by the path the record carries.
        const bool deleted = DeleteSpectrumFile(context.library, context.config.instrumentRoot,
                                                record.path) == SpectrumDeleteResult::Deleted;
        context.out << (deleted ? "deleted" : "not deleted") << '\n';
        return deleted ? kExitOk : kExitError;
    } else if (action == QLatin1String("save")) {
        const SpectrumSaveResult saved =
            SaveSpectrumAs(record, title ? *title : connectedInstrumentTitle(context), arguments.at(2),
                           context.library, context.config.instrumentRoot);
        if (!saved.saved) {
            context.err << Text(kCannotSaveSpectrum) << '\n';
            return kExitError;
        }
        // The format that SaveSpectrumAs chose is printed as "spe" or "n42".
        context.out << (saved.format == SpectrumSaveFormat::Spe ? "spe" : "n42") << '\n';
    } else if (!WriteSpeFile(record, title ? *title : connectedInstrumentTitle(context), arguments.at(2))) {
        context.err << Text(kCannotSaveSpectrum) << '\n';
        return kExitError;
    }
    return kExitOk;
}

} // namespace kr3950::cli
