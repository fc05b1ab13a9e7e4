/*
 * Drives a SpectrumPlot from a text script and reports what a drawing of it shows. ApplyPlotSteps
 * splits the script on commas and hands each step to ApplyStep, which splits it on colons, calls
 * the matching plot method and then refreshes the marker. FixedTextMeasure gives text sizes
 * without a font, and DescribePlot turns a plot and one of its pictures into tab-separated lines.
 */
#include "spectrum/spectrumplotscript.h"

#include <QStringList>
#include <QTextStream>

namespace kr3950 {

namespace {

constexpr int kFixedCharWidth = 7;
constexpr int kFixedLineHeight = 13;

// "press:10:20" → the numbers after the name; false when their count or form is wrong.
bool NumbersOf(const QStringList &parts, qsizetype count, int *values) {
    // The name is part one, so a step with N numbers needs N + 1 parts: "marker:5:6" fails.
    // Numbers before a bad one are already written to values.
    if (parts.size() != count + 1)
        return false;
    for (qsizetype i = 0; i < count; ++i) {
        bool ok = false;
        values[i] = parts[i + 1].toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

bool ApplyStep(SpectrumPlot &plot, const QString &step) {
    // An empty or blank step becomes one empty part, which matches no name and so fails.
    const QStringList parts = step.trimmed().split(QLatin1Char(':'));
    const QString name = parts.first();
    // Room for the two numbers of press, move, dbl and wheel; marker reads only v[0].
    int v[2] = {0, 0};
    // A word step given numbers, such as "in:3", has more than one part, matches no numbered name
    // below and fails.
    if (parts.size() == 1) {
        if (name == QLatin1String("in"))
            plot.ZoomIn();
        else if (name == QLatin1String("out"))
            plot.ZoomOut();
        else if (name == QLatin1String("reset"))
            plot.ResetZoom();
        else if (name == QLatin1String("left"))
            plot.ScrollLeft();
        else if (name == QLatin1String("right"))
            plot.ScrollRight();
        else if (name == QLatin1String("axis"))
            plot.FlipAxis();
        else if (name == QLatin1String("scale"))
            plot.FlipScale();
        else if (name == QLatin1String("nuclides"))
            plot.SetNuclideLines(!plot.nuclideLines());
        else if (name == QLatin1String("release"))
            plot.MouseRelease();
        else
            return false;
    } else if (name == QLatin1String("marker") && NumbersOf(parts, 1, v)) {
        plot.SetMarkerChannel(v[0]);
    } else if (name == QLatin1String("press") && NumbersOf(parts, 2, v)) {
        plot.MousePress(v[0], v[1]);
    } else if (name == QLatin1String("move") && NumbersOf(parts, 2, v)) {
        plot.MouseMove(v[0], v[1]);
    } else if (name == QLatin1String("dbl") && NumbersOf(parts, 2, v)) {
        plot.DoubleClick(v[0], v[1]);
    } else if (name == QLatin1String("wheel") && NumbersOf(parts, 2, v)) {
        plot.Wheel(v[0], v[1]);
    } else {
        return false;
    }
    // A step sees the marker where the previous one left it, as the window's redraws do.
    plot.UpdateMarker();
    return true;
}

QString TicksText(const std::vector<PlotTick> &ticks) {
    QStringList pairs;
    for (const PlotTick &tick : ticks)
        pairs << QString::asprintf("%.17g:%d", tick.value, tick.pixel);
    return pairs.join(QLatin1Char('\t'));
}

} // namespace

bool ApplyPlotSteps(SpectrumPlot &plot, const QString &steps, QString &error) {
    // A blank script is no steps. An empty step inside a script, as in "in,,out", still fails and
    // is reported as "(empty step)".
    if (steps.trimmed().isEmpty())
        return true;
    for (const QString &step : steps.split(QLatin1Char(','))) {
        if (!ApplyStep(plot, step)) {
            error = step.trimmed().isEmpty() ? QStringLiteral("(empty step)") : step.trimmed();
            return false;
        }
    }
    return true;
}

TextSize FixedTextMeasure(const QString &text) {
    // Width grows with the character count: "1234" measures 28 by 13.
    return {static_cast<int>(text.size()) * kFixedCharWidth, kFixedLineHeight};
}

QString DescribePlot(const SpectrumPlot &plot, const PlotPicture &picture) {
    QString text;
    QTextStream out(&text);
    const PixelRect &r = picture.plotRect;
    out << "plotRect\t" << r.left << '\t' << r.top << '\t' << r.right << '\t' << r.bottom << '\n';
    out << "window\t" << plot.firstChannel() << '\t' << plot.lastChannel() << '\n';
    out << "xScale\t" << QString::asprintf("%.17g", plot.xScale()) << '\n';
    out << "yScale\t" << QString::asprintf("%.17g", plot.yScale()) << '\n';
    out << "minimum\t" << plot.minimum() << '\n';
    out << "maximum\t" << plot.maximum() << '\n';
    out << "markerChannel\t" << plot.markerChannel() << '\n';
    out << "markerX\t" << plot.markerX() << '\n';
    // Labels print in this order, with the marker labels first, not in the order PlotPicture
    // declares them.
    const std::pair<const char *, const PlotLabel *> labels[] = {
        {"markerLabel", &picture.markerLabel}, {"countLabel", &picture.countLabel},
        {"firstLabel", &picture.firstLabel},   {"lastLabel", &picture.lastLabel},
        {"maxLabel", &picture.maxLabel},       {"minLabel", &picture.minLabel},
    };
    for (const auto &[name, label] : labels)
        out << name << '\t' << label->text << '\t' << label->x << '\t' << label->y << '\n';
    out << "xTicks\t" << TicksText(picture.xTicks) << '\n';
    out << "yTicks\t" << TicksText(picture.yTicks) << '\n';
    out << "points\t" << picture.trace.size() << '\n';
    for (const TracePoint &point : picture.trace)
        out << point.x << '\t' << point.y << '\t' << point.value << '\n';
    return text;
}

} // namespace kr3950
