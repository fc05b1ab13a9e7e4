#include "cli/ctlcommands.h"

#include "app/appconfig.h"
#include "online/onlinepoll.h"

#include <chrono>
#include <thread>

namespace kr3950::cli {

namespace {

// The on-line windows poll twice a second.
constexpr std::chrono::milliseconds kPollPeriod{500};

void printTexts(QTextStream &out, const OnlineTexts &t, bool neutron) {
    out << t.gammaState << '\t' << t.gammaValue << '\t' << t.gammaError << '\t' << t.gammaUnit << '\t'
        << t.countRate << '\t' << t.temperature << '\t' << t.date << '\t' << t.time;
    if (neutron)
        out << '\t' << t.neutronState << '\t' << t.neutronValue << '\t' << t.neutronError << '\t'
            << t.neutronUnit;
    out << '\n';
    out.flush();
}

} // namespace

// kr3950ctl online [--count N] [--neutron]: N polls of an on-line window, one line of its texts each.
int RunOnlineCommand(CtlContext &context, QStringList arguments) {
    QString error;
    const QString countText =
        TakeOption(arguments, QStringLiteral("--count"), error).value_or(QStringLiteral("1"));
    if (!error.isEmpty())
        return UsageError(context, error);
    const bool neutron = TakeSwitch(arguments, QStringLiteral("--neutron"));
    if (!arguments.isEmpty())
        return UsageError(context, QStringLiteral("unexpected argument: ") + arguments.first());
    bool isNumber = false;
    const int count = countText.toInt(&isNumber);
    if (!isNumber || count < 1)
        return UsageError(context, QStringLiteral("--count takes a whole number of at least 1"));
    // The search-mode rule and the dose unit come from the instrument's settings, as in the program.
    ReadConnectedSettings(context);

    const OnlinePollSettings settings{neutron, context.config.searchModeEnabled, context.config.sievertUnits,
                                      DateTimeStyle::Fixed};
    OnlinePoll poll(settings);
    OnlineState state;
    const OnlineReader reader = LibraryOnlineReader(context.library, context.config.instrumentRoot);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(kPollPeriod);
        poll.PollOnlineData(state, reader);
        printTexts(context.out, poll.texts(), neutron);
    }
    return kExitOk;
}

} // namespace kr3950::cli
