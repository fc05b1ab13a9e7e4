#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "online/onlinepoll.h"
#include "online/trendchartgeometry.h"

#include <QRegularExpression>

#include <QRect>
#include <QSize>

#include <chrono>
#include <limits>
#include <optional>
#include <thread>

namespace kr3950::cli {

namespace {

// The on-line windows poll twice a second.
constexpr int kDefaultIntervalMs = 500;
constexpr int kMaxIntervalMs = 3600 * 1000;
// Charts are window controls: a few thousand pixels at most.
constexpr int kMaxChartSide = 10000;

struct OnlineOptions {
    int count = 1;
    int intervalMs = kDefaultIntervalMs;
    bool neutron = false;
    bool state = false;
    std::optional<QSize> chart;
};

void printTexts(QTextStream &out, const OnlinePoll &poll, const OnlineOptions &options) {
    const OnlineTexts &t = poll.texts();
    out << t.gammaState << '\t' << t.gammaValue << '\t' << t.gammaError << '\t' << t.gammaUnit << '\t'
        << t.countRate << '\t' << t.temperature << '\t' << t.date << '\t' << t.time;
    if (options.neutron)
        out << '\t' << t.neutronState << '\t' << t.neutronValue << '\t' << t.neutronError << '\t'
            << t.neutronUnit;
    if (options.state)
        out << '\t' << (poll.alarmShown() ? 1 : 0) << '\t' << poll.failedPolls();
    out << '\n';
    out.flush();
}

// "gammaChart<TAB>x,y x,y ..." for a chart whose client area is the given size.
void printChart(QTextStream &out, const char *name, const TrendBuffer &buffer, QSize size) {
    out << name << '\t';
    bool first = true;
    for (const QPoint &point : TrendChartPoints(buffer, QRect(QPoint(0, 0), size))) {
        out << (first ? "" : " ") << point.x() << ',' << point.y();
        first = false;
    }
    out << '\n';
}

std::optional<int> wholeNumber(const QString &text, int minimum, int maximum) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// Answers an error text, empty when the arguments are good.
QString parseOptions(QStringList arguments, OnlineOptions &options) {
    QString error;
    const QString countText =
        TakeOption(arguments, QStringLiteral("--count"), error).value_or(QStringLiteral("1"));
    const QString intervalText = TakeOption(arguments, QStringLiteral("--interval"), error)
                                     .value_or(QString::number(kDefaultIntervalMs));
    const std::optional<QString> chartText = TakeOption(arguments, QStringLiteral("--chart"), error);
    if (!error.isEmpty())
        return error;
    options.neutron = TakeSwitch(arguments, QStringLiteral("--neutron"));
    options.state = TakeSwitch(arguments, QStringLiteral("--state"));
    if (!arguments.isEmpty())
        return QStringLiteral("unexpected argument: ") + arguments.first();
    const std::optional<int> count = wholeNumber(countText, 1, std::numeric_limits<int>::max());
    if (!count)
        return QStringLiteral("--count takes a whole number of at least 1");
    options.count = *count;
    const std::optional<int> interval = wholeNumber(intervalText, 0, kMaxIntervalMs);
    if (!interval)
        return QStringLiteral("--interval takes milliseconds from 0 to %1").arg(kMaxIntervalMs);
    options.intervalMs = *interval;
    if (chartText) {
        static const QRegularExpression size(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const QRegularExpressionMatch match = size.match(*chartText);
        const std::optional<int> width =
            match.hasMatch() ? wholeNumber(match.captured(1), 0, kMaxChartSide) : std::nullopt;
        const std::optional<int> height =
            match.hasMatch() ? wholeNumber(match.captured(2), 0, kMaxChartSide) : std::nullopt;
        if (!width || !height)
            return QStringLiteral("--chart takes WIDTHxHEIGHT in pixels, each 0 to %1").arg(kMaxChartSide);
        options.chart = QSize(*width, *height);
    }
    return {};
}

} // namespace

// kr3950ctl online [--count N] [--interval MS] [--neutron] [--state] [--chart WxH]: N polls of an
// on-line window, one line of its texts each (with --state also the gamma alarm flag and the
// failed polls in a row), then the points of the trend charts that the run's samples draw.
int RunOnlineCommand(CtlContext &context, QStringList arguments) {
    OnlineOptions options;
    const QString error = parseOptions(std::move(arguments), options);
    if (!error.isEmpty())
        return UsageError(context, error);
    // The search-mode rule and the dose unit come from the instrument's settings, as in the program.
    ReadConnectedSettings(context);

    const OnlinePollSettings settings{options.neutron, context.config.searchModeEnabled,
                                      context.config.sievertUnits, DateTimeStyle::Fixed};
    OnlinePoll poll(settings);
    if (options.chart)
        poll.MakeTrendBuffers(options.chart->width(), options.chart->height(), options.chart->width(),
                              options.chart->height());
    OnlineState state;
    const OnlineReader reader = LibraryOnlineReader(context.library, context.config.instrumentRoot);
    for (int i = 0; i < options.count; ++i) {
        if (i > 0 && options.intervalMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.intervalMs));
        poll.PollOnlineData(state, reader);
        printTexts(context.out, poll, options);
    }
    if (options.chart) {
        printChart(context.out, "gammaChart", poll.gammaTrend(), *options.chart);
        if (options.neutron)
            printChart(context.out, "neutronChart", poll.neutronTrend(), *options.chart);
        context.out.flush();
    }
    return kExitOk;
}

} // namespace kr3950::cli
