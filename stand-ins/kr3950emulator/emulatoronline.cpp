/*
 * Fills KR3950OnlineRecord values either from a CSV script or from random counts.
 * ReadScriptedOnlineData rereads the script on every call and skips its header and blank lines. It
 * hands out one row per call, cycling with a cursor kept per script path. SimulateOnlineData draws
 * Poisson counts and switches the gamma mode to alarm for a few seconds of every three minutes.
 * One mutex guards the cursors and the shared random engine.
 */
#include "emulatoronline.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

namespace kr3950emu {

namespace {

// Stored for a blank script coordinate, and always by the simulation, to mark that there is no
// position.
constexpr double kNoCoordinate = 4294967295.0;
constexpr int kModeSearch = 3;
constexpr int kModeAlarm = 10;
constexpr int kColumnCount = 13;

// A simulated alarm lasts this many seconds out of every kAlarmPeriodSeconds.
constexpr long kAlarmPeriodSeconds = 180;
constexpr long kAlarmSeconds = 6;
constexpr double kBackgroundDoseRate = 0.12; // µSv/h
constexpr double kAlarmDoseRate = 2.5;       // µSv/h
constexpr double kCountsPerMicroSievert = 2500.0;
constexpr double kNeutronBackground = 0.5; // cps

std::mutex stateMutex;
// Next row to hand out, keyed by the path as given, so two spellings of one file keep separate
// cursors.
std::map<std::string, std::size_t> nextRowOfScript;
std::mt19937 &generator() {
    // Seeded once from the wall clock at first use; callers hold stateMutex because the engine is
    // shared.
    static std::mt19937 engine(static_cast<unsigned>(std::time(nullptr)));
    return engine;
}

template <typename T> bool parseNumber(const std::string &text, T &value) {
    const char *begin = text.data();
    const char *end = text.data() + text.size();
    // Spaces at both ends, a CR left by CRLF endings and one leading '+' are dropped, and
    // from_chars must use every remaining character: " +12.5\r" reads 12.5, while "12.5x" or a
    // blank field fails.
    while (begin != end && *begin == ' ')
        ++begin;
    while (end != begin && (end[-1] == ' ' || end[-1] == '\r'))
        --end;
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end;
}

bool parseCoordinate(const std::string &text, double &value) {
    if (text.find_first_not_of(" \r") == std::string::npos) {
        value = kNoCoordinate;
        return true;
    }
    return parseNumber(text, value);
}

std::vector<std::string> splitCsv(const std::string &line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    // getline yields no field after a trailing comma, so one is added: "a,b," gives three fields;
    // no quoting is recognised.
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

bool parseRow(const std::string &line, KR3950OnlineRecord &record) {
    const std::vector<std::string> f = splitCsv(line);
    if (f.size() != kColumnCount)
        return false;
    int countRate = 0, gammaError = 0, neutronError = 0, battery = 0, temperature = 0;
    // Narrow columns are read as int first and range-checked below, so an out-of-range value fails
    // instead of wrapping.
    const bool ok = parseNumber(f[0], record.gammaMode) && parseNumber(f[1], record.gammaDoseRate) &&
                    parseNumber(f[2], countRate) && parseNumber(f[3], gammaError) &&
                    parseNumber(f[4], record.neutronMode) && parseNumber(f[5], record.neutronCountRate) &&
                    parseNumber(f[6], neutronError) && parseNumber(f[7], record.modeWord32) &&
                    parseNumber(f[8], record.modeWord44) && parseNumber(f[9], battery) &&
                    parseNumber(f[10], temperature) && parseCoordinate(f[11], record.latitude) &&
                    parseCoordinate(f[12], record.longitude);
    if (!ok || countRate < 0 || countRate > 65535 || gammaError < 0 || gammaError > 255 || neutronError < 0 ||
        neutronError > 255 || battery < 0 || battery > 255 || temperature < -128 || temperature > 127)
        return false;
    record.countRate = static_cast<uint16_t>(countRate);
    record.gammaError = static_cast<uint8_t>(gammaError);
    record.neutronError = static_cast<uint8_t>(neutronError);
    record.battery = static_cast<uint8_t>(battery);
    record.temperature = static_cast<int8_t>(temperature);
    return true;
}

uint8_t statisticalError(double counts) {
    if (counts < 1.0)
        return 100;
    // 100 / sqrt(counts) percent, rounded: 300 counts give 5.77, so 6, and 6250 counts give 1.
    return static_cast<uint8_t>(std::lround(std::min(100.0, 100.0 / std::sqrt(counts))));
}

} // namespace

KR3950DateTime LocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Milliseconds come from the same time point as the seconds, so the two agree.
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    KR3950DateTime time{};
    time.year = static_cast<uint16_t>(local.tm_year + 1900);
    time.month = static_cast<uint16_t>(local.tm_mon + 1);
    time.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    time.day = static_cast<uint16_t>(local.tm_mday);
    time.hour = static_cast<uint16_t>(local.tm_hour);
    time.minute = static_cast<uint16_t>(local.tm_min);
    time.second = static_cast<uint16_t>(local.tm_sec);
    time.milliseconds = static_cast<uint16_t>(milliseconds);
    return time;
}

bool ReadScriptedOnlineData(const std::string &scriptPath, KR3950OnlineRecord &record) {
    std::ifstream script(scriptPath);
    if (!script)
        return false;
    std::vector<std::string> rows;
    std::string line;
    bool header = true;
    while (std::getline(script, line)) {
        if (header) {
            header = false;
            continue;
        }
        // Lines of only spaces or CR are skipped, so a trailing blank line is not a row.
        if (line.find_first_not_of(" \r") != std::string::npos)
            rows.push_back(line);
    }
    if (rows.empty())
        return false;
    std::size_t row = 0;
    {
        const std::lock_guard lock(stateMutex);
        std::size_t &next = nextRowOfScript[scriptPath];
        // The modulo keeps the cursor valid when the script shrinks between calls; with three rows
        // the calls give 0, 1, 2, 0 and so on.
        row = next % rows.size();
        next = row + 1;
    }
    KR3950OnlineRecord filled{};
    // The cursor has already moved on, so a bad row is passed over next time, and record is left
    // untouched.
    if (!parseRow(rows[row], filled))
        return false;
    filled.time = LocalNow();
    record = filled;
    return true;
}

void SimulateOnlineData(KR3950OnlineRecord &record) {
    // The alarm covers seconds 0 to 5 of each 180-second span of the epoch clock.
    const bool alarm = std::time(nullptr) % kAlarmPeriodSeconds < kAlarmSeconds;
    const double meanDose = alarm ? kAlarmDoseRate : kBackgroundDoseRate;
    double counts = 0;
    double neutrons = 0;
    {
        const std::lock_guard lock(stateMutex);
        counts = std::poisson_distribution<int>(meanDose * kCountsPerMicroSievert)(generator());
        // The neutron rate is averaged over ten seconds.
        neutrons = std::poisson_distribution<int>(kNeutronBackground * 10.0)(generator());
    }
    KR3950OnlineRecord filled{};
    filled.time = LocalNow();
    filled.gammaDoseRate = static_cast<float>(counts / kCountsPerMicroSievert);
    filled.countRate = static_cast<uint16_t>(std::min(counts, 65535.0));
    filled.gammaError = statisticalError(counts);
    filled.neutronCountRate = static_cast<float>(neutrons / 10.0);
    filled.neutronError = statisticalError(neutrons);
    filled.gammaMode = alarm ? kModeAlarm : kModeSearch;
    filled.neutronMode = kModeSearch;
    filled.modeWord32 = filled.gammaMode;
    filled.modeWord44 = filled.gammaMode;
    filled.battery = 87;
    filled.temperature = 21;
    filled.latitude = kNoCoordinate;
    filled.longitude = kNoCoordinate;
    record = filled;
}

} // namespace kr3950emu
