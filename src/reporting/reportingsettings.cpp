/*
 * Converts between AppConfig and the ReportingForm the settings page edits, checks a form before
 * storing it, steps the timer interval, tests an address through the loaded libraries and lists
 * candidate serial ports. A form carries both the values and which groups are enabled; the checks
 * and the store look only at enabled groups, so fields of a disabled group keep their stored
 * values.
 */
#include "reporting/reportingsettings.h"

#include "app/appconfig.h"
#include "reporting/reportinglibraries.h"

#include <QDir>

#include <algorithm>
#include <climits>

namespace kr3950 {

namespace {

// Control characters, line separators and paragraph separators all count.
bool hasControlCharacter(const QString &text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph;
    });
}

bool unusable(const QString &text) {
    return text.isEmpty() || hasControlCharacter(text);
}

// The leading digits of a text as a number (0 when there are none), as the page reads its fields.
int leadingNumber(const QString &text) {
    long long number = 0;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Each step is capped at INT_MAX, so long digit runs cannot overflow: "12a" gives 12,
        // "abc" gives 0, and "99999999999" gives INT_MAX.
        number = std::min<long long>(number * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(number);
}

// The checks run in a fixed order and the first failure's message number is returned, so an empty
// address is reported before a bad password.
int checkForm(const ReportingForm &form) {
    if (form.zenetEnabled && unusable(form.address))
        return kAddressIncorrect;
    if (form.zenetEnabled && unusable(form.password))
        return kPasswordIncorrect;
    // An empty interval reads as 0 and is compared like any other number against
    // kIntervalTypedMin.
    if (form.intervalEnabled && leadingNumber(form.interval) < kIntervalTypedMin)
        return kIntervalIncorrect;
    if (form.gpsEnabled && unusable(form.port))
        return kParameterOutOfRange;
    if (form.gpsEnabled && form.baudRate.isEmpty())
        return kParameterOutOfRange;
    return 0;
}

} // namespace

ReportingForm ReportingFormFromConfig(const AppConfig &config) {
    ReportingForm form;
    form.useZenet = config.useZenet != 0;
    form.sendOnAlarm = config.zenetSendOnAlarm != 0;
    form.sendOnTimer = config.zenetSendOnTimer != 0;
    form.gpsExternal = config.gpsExternal != 0;
    form.address = config.zenetAddress;
    form.password = config.zenetPassword;
    form.port = config.gpsPort;
    form.interval = QString::number(config.zenetInterval);
    // A stored rate not among kGpsBaudRates leaves baudRate empty.
    if (std::find(kGpsBaudRates.begin(), kGpsBaudRates.end(), config.gpsBaudRate) != kGpsBaudRates.end())
        form.baudRate = QString::number(config.gpsBaudRate);
    // The enabled flags are derived from the stored check states, just as the page's handlers
    // derive them after a click.
    EnableReporting(form, form.useZenet);
    EnableGps(form);
    return form;
}

void EnableReporting(ReportingForm &form, bool reporting) {
    form.zenetEnabled = reporting;
    // Example: reporting on with sendOnTimer off gives zenetEnabled true and intervalEnabled
    // false.
    form.intervalEnabled = reporting && form.sendOnTimer;
}

void EnableGps(ReportingForm &form) {
    form.gpsEnabled = form.gpsExternal;
}

int StoreReportingSettings(const ReportingForm &form, AppConfig &config) {
    if (const int refused = checkForm(form))
        return refused;
    // Values are stored only for enabled groups, while the four check states are always stored.
    if (form.intervalEnabled)
        config.zenetInterval = leadingNumber(form.interval);
    if (form.zenetEnabled) {
        config.zenetAddress = form.address;
        config.zenetPassword = form.password;
    }
    config.useZenet = form.useZenet ? 1 : 0;
    config.zenetSendOnAlarm = form.sendOnAlarm ? 1 : 0;
    config.zenetSendOnTimer = form.sendOnTimer ? 1 : 0;
    if (form.gpsEnabled)
        config.gpsPort = form.port;
    config.gpsExternal = form.gpsExternal ? 1 : 0;
    if (form.gpsEnabled)
        config.gpsBaudRate = leadingNumber(form.baudRate);
    return 0;
}

QString StepInterval(const QString &text, int delta) {
    // The sum is formed in long long so that INT_MAX + 1 cannot overflow; example: "5" with delta
    // -1 gives 4, then clamped to the step range.
    const long long next = (long long)leadingNumber(text) + delta;
    return QString::number(std::clamp<long long>(next, kIntervalStepMin, kIntervalStepMax));
}

int TestZenetAddress(ReportingLibraries &libraries, const AppConfig &config, const QString &address) {
    // This answer stands for a control character in the address, a failed verification and a
    // failed connection alike.
    int answer = kAddressIncorrect;
    // Binding can also open the configured GPS port, which is why the unbind below always runs.
    if (!libraries.BindReportingLibraries(config)) {
        answer = kReportingNotInitialised;
    } else if (!hasControlCharacter(address)) {
        const QByteArray text = address.toUtf8();
        if (libraries.VerifyZENETAddress(text.constData()) != 0) {
            // An initialised library is closed before the connection check.
            if (libraries.IsZENETLibraryInit() != 0)
                libraries.CloseZENETLibrary();
            if (libraries.CheckZENETConnection(text.constData()) != 0)
                answer = kServerConnected;
        }
    }
    // Released at once: a GPS port opened by the binding must not stay open after the test.
    libraries.UnbindReportingLibraries();
    return answer;
}

QStringList GpsPortCandidates(const QString &devFolder) {
    QStringList ports;
    // QDir::System is needed because device nodes are not regular files; QDir::Hidden includes
    // names starting with a dot.
    const auto add = [&ports](const QString &folder, const QStringList &patterns) {
        const QDir dir(folder);
        const QStringList names = dir.entryList(
            patterns, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &name : names)
            ports << dir.filePath(name);
    };
    // The by-id links come first, then ttyUSB* and ttyACM*, each group sorted by name; a device
    // may therefore appear both as a link and under its own name.
    add(devFolder + QStringLiteral("/serial/by-id"), {});
    add(devFolder, {QStringLiteral("ttyUSB*")});
    add(devFolder, {QStringLiteral("ttyACM*")});
    return ports;
}

} // namespace kr3950
