/*
 * Turns each poll tick into window texts and trend samples. PollOnlineData reads through the
 * shared OnlineState. On a good read, DecodeRecord fills the texts from the copied record and ends
 * the run of failures. On a failed read, DecodeFailedRead counts the failure and blanks every text
 * once more than five in a row have failed. The gamma and neutron decoders each set their alarm
 * flag, and they append a trend sample only when the mode shows readings and the rate is finite.
 * Default-built buffers have capacity 0, so MakeTrendBuffers must run before any sample is kept.
 */
#include "online/onlinepoll.h"

#include "app/decimalformat.h"
#include "app/stringtable.h"
#include "online/instrumentmode.h"

#include <QDate>
#include <QLocale>

#include <cmath>

namespace kr3950 {

namespace {

constexpr int kNotAvailableText = 134;
constexpr int kCpsText = 113;

// The sixth failed read in a row (three seconds without a reading) blanks the window.
constexpr unsigned kFailedPollsShown = 5;

// Trend samples are whole units, cut toward zero.
float trendSample(float value) {
    // Cutting toward zero means 3.9 gives 3 and -2.7 gives -2, not -3.
    return std::trunc(value);
}

} // namespace

OnlinePoll::OnlinePoll(const OnlinePollSettings &settings) : settings_(settings) {
    // Calling Reset here makes every text start as the not-available text before the first tick.
    Reset();
}

void OnlinePoll::Reset() {
    setAllTexts(Text(kNotAvailableText));
    failedPolls_ = 0;
}

void OnlinePoll::MakeTrendBuffers(int gammaWidth, int gammaHeight, int neutronWidth, int neutronHeight) {
    gammaTrend_ = TrendBuffer(gammaWidth, gammaHeight);
    // Without the neutron channel the buffer is default-built with capacity 0, so any append to it
    // is dropped.
    neutronTrend_ = settings_.neutronChannel ? TrendBuffer(neutronWidth, neutronHeight) : TrendBuffer();
}

bool OnlinePoll::PollOnlineData(OnlineState &state, const OnlineReader &reader) {
    // The record is zero-initialised, and Fill copies into it only on a good read.
    OnlineRecord record{};
    // A reader result of zero is a failed read; the record is then not decoded at all.
    if (state.Fill(reader, record) == 0) {
        DecodeFailedRead();
        return false;
    }
    DecodeRecord(record);
    return true;
}

void OnlinePoll::DecodeFailedRead() {
    ++failedPolls_;
    // The first five failures leave the last reading's texts in place. The sixth (count 6 > 5)
    // blanks them, and every further failure blanks them again.
    if (failedPolls_ > kFailedPollsShown)
        setAllTexts(Text(kNotAvailableText));
}

void OnlinePoll::DecodeRecord(const OnlineRecord &record) {
    // Read as a printf format, 37 gives "0037".
    texts_.countRate = CDecimalFormat::FormatInteger("%04lld", record.countRate);
    // The sign is always printed, so 5 gives "+5" and -12 gives "-12".
    texts_.temperature = CDecimalFormat::FormatInteger("%+02lld", record.temperature);
    decodeDateTime(record.time);
    decodeGamma(record);
    // Without the channel the neutron texts are never touched and keep what Reset or a blanking
    // put there.
    if (settings_.neutronChannel)
        decodeNeutron(record);
    // A good reading ends the failure run, so blanking again needs six new failures in a row.
    failedPolls_ = 0;
}

void OnlinePoll::decodeGamma(const OnlineRecord &record) {
    texts_.gammaState = settings_.searchModeEnabled ? InstrumentModeText(record.gammaMode) : QString();
    // The alarm flag is set before the readings check, so it follows the mode even when no value
    // is shown.
    alarmShown_ = IsAlarmMode(record.gammaMode);
    if (!ShowsReadings(record.gammaMode)) {
        texts_.gammaValue = texts_.gammaError = texts_.gammaUnit = Text(kNotAvailableText);
        return;
    }
    // An error of 12 gives "12 %".
    texts_.gammaError = CDecimalFormat::FormatInteger("%lld %%", record.gammaError);
    // A rate that is no number is no reading: nothing to show or to draw.
    if (!std::isfinite(record.gammaDoseRate)) {
        texts_.gammaValue = texts_.gammaUnit = Text(kNotAvailableText);
        return;
    }
    // An overload ("OL") is the highest reading, not the value -2: it is kept as such.
    if (record.gammaDoseRate == kOverloadValue)
        gammaTrend_.AppendOverload();
    else
        gammaTrend_.Append(trendSample(record.gammaDoseRate));
    // gammaUnit is handed to the formatter; no other line on this path sets the unit text.
    texts_.gammaValue =
        CDecimalFormat::FormatDoseRateNumber(settings_.sievertUnits, record.gammaDoseRate, texts_.gammaUnit);
}

void OnlinePoll::decodeNeutron(const OnlineRecord &record) {
    texts_.neutronState = settings_.searchModeEnabled ? InstrumentModeText(record.neutronMode) : QString();
    neutronAlarmShown_ = IsAlarmMode(record.neutronMode);
    if (!ShowsReadings(record.neutronMode)) {
        texts_.neutronValue = texts_.neutronError = texts_.neutronUnit = Text(kNotAvailableText);
        return;
    }
    texts_.neutronError = CDecimalFormat::FormatInteger("%lld %%", record.neutronError);
    if (!std::isfinite(record.neutronCountRate)) {
        texts_.neutronValue = texts_.neutronUnit = Text(kNotAvailableText);
        return;
    }
    // The neutron channel has no overload case: every finite rate, even a negative one, is
    // appended truncated.
    neutronTrend_.Append(trendSample(record.neutronCountRate));
    // A rate of 1.5 gives "1.50".
    texts_.neutronValue = CDecimalFormat::FormatNumber("%.2f", record.neutronCountRate);
    texts_.neutronUnit = Text(kCpsText);
}

void OnlinePoll::decodeDateTime(const KR3950DateTime &time) {
    const QDate date(time.year, time.month, time.day);
    if (settings_.dateTimeStyle == DateTimeStyle::Fixed) {
        // The fixed style prints the fields as they stand, zero-padded, even when they make no
        // valid date.
        texts_.date = QString::asprintf("%04d-%02d-%02d", time.year, time.month, time.day);
        texts_.time = QString::asprintf("%02d:%02d:%02d", time.hour, time.minute, time.second);
        return;
    }
    // An invalid date, such as month 13, leaves the date text empty while the time text is still
    // formatted.
    texts_.date = date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : QString();
    texts_.time = CDecimalFormat::FormatTimeOfDay(time);
}

void OnlinePoll::setAllTexts(const QString &text) {
    // One copy for each of the twelve OnlineTexts members, in declaration order. The count must
    // change if a member is added.
    texts_ = OnlineTexts{text, text, text, text, text, text, text, text, text, text, text, text};
}

} // namespace kr3950
