#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace kr3950 {

class AppConfig;
class ReportingLibraries;

// The baud rates the network reporting page offers for the GPS receiver, in list order.
inline constexpr std::array<int, 6> kGpsBaudRates = {4800, 9600, 19200, 38400, 57600, 115200};
// The up-down range of the timer interval, in seconds; typed values down to 5 are taken.
inline constexpr int kIntervalStepMin = 10;
inline constexpr int kIntervalStepMax = 999;
inline constexpr int kIntervalTypedMin = 5;

// Message numbers of the network reporting page.
inline constexpr int kAddressIncorrect = 193;
inline constexpr int kPasswordIncorrect = 194;
inline constexpr int kIntervalIncorrect = 195;
inline constexpr int kServerConnected = 196;
inline constexpr int kReportingNotInitialised = 197;
inline constexpr int kParameterOutOfRange = 149;

// What the network reporting page's controls hold: texts, ticks and which controls are enabled.
struct ReportingForm {
    bool useZenet = false;        // 1046
    QString address;              // 1052
    QString password;             // 1053
    bool sendOnAlarm = false;     // 1047
    bool sendOnTimer = false;     // 1050
    QString interval;             // 1055
    bool gpsExternal = false;     // 1059
    QString port;                 // 1057
    QString baudRate;             // 1058, the selected entry's text (empty: none selected)
    bool zenetEnabled = false;    // 1052, 1053, 1051, 1056, 1047, 1050
    bool intervalEnabled = false; // 1055 and its up-down
    bool gpsEnabled = false;      // 1057, 1058
};

// The page as it opens: the configuration's values, the baud rate only when it is one of the list,
// and the controls enabled by the ticks.
ReportingForm ReportingFormFromConfig(const AppConfig &config);

// Enables the reporting controls when `reporting` is on (the interval only with Send on timer
// ticked too), and the GPS controls by the External GPS tick.
void EnableReporting(ReportingForm &form, bool reporting);
void EnableGps(ReportingForm &form);

// Apply of the page: every check first (address 193, password 194, interval 195, port 149, baud
// rate 149; a disabled control is not checked), then every value stored. A refused Apply stores
// nothing. A control character in the address, password or port is refused like an empty one: it
// would break the ini file's line. Answers 0 or the message number.
int StoreReportingSettings(const ReportingForm &form, AppConfig &config);

// The interval text after one click on the up-down: the number read from the text, moved by
// `delta` and kept within kIntervalStepMin..kIntervalStepMax.
QString StepInterval(const QString &text, int delta);

// "Test": binds the reporting libraries, checks `address` and whether its server answers, and
// releases the libraries again. Answers 196 (connected), 197 (no reporting library) or 193.
int TestZenetAddress(ReportingLibraries &libraries, const AppConfig &config, const QString &address);

// Serial ports offered for the GPS receiver: /dev/serial/by-id/*, /dev/ttyUSB*, /dev/ttyACM* under
// `devFolder`, each group sorted.
QStringList GpsPortCandidates(const QString &devFolder = QStringLiteral("/dev"));

} // namespace kr3950
