/*
 * Checks how one online reading becomes display texts, alarm flags and trend samples. Each test
 * builds an OnlineRecord with reading() and decodes it through an OnlinePoll configured by
 * OnlinePollSettings. It then inspects texts(), alarmShown(), neutronAlarmShown() and the gamma
 * and neutron trends. Tests that count samples first size the trends with MakeTrendBuffers.
 * PollOnlineData adds a reader callback and an OnlineState holding the last good record, and it
 * counts failed polls in a row.
 */
#include "app/interfacelanguage.h"
#include "online/instrumentmode.h"
#include "online/onlinepoll.h"

#include "support/qtprinters.h"

#include <gtest/gtest.h>

#include <QString>

#include <limits>

using namespace kr3950;

namespace {

// Text shown wherever a value is not available.
const QString kNA = QStringLiteral("N/A");

// Every other field starts zeroed. Count rate, temperature and a neutron channel in search mode
// (rate 1.456, error 40) are fixed, so each test varies only what it checks.
OnlineRecord reading(int gammaMode, float doseRate, uint8_t gammaError) {
    OnlineRecord record{};
    record.time = {2010, 3, 5, 5, 14, 7, 9, 250};
    record.gammaMode = gammaMode;
    record.gammaDoseRate = doseRate;
    record.gammaError = gammaError;
    record.countRate = 310;
    record.temperature = 21;
    record.neutronMode = 3;
    record.neutronCountRate = 1.456F;
    record.neutronError = 40;
    return record;
}

// The fixed style keeps the date and time texts exact for comparison. The neutron flag turns on
// decoding of the neutron channel.
OnlinePollSettings fixedSettings(bool neutron = false) {
    OnlinePollSettings settings;
    settings.neutronChannel = neutron;
    settings.dateTimeStyle = DateTimeStyle::Fixed;
    return settings;
}

} // namespace

// Only codes 1, 2, 3, 4, 10 and 14 have names. Codes 10 and 14 raise the alarm, and only 3 and 10
// show readings. Codes 7, 0 and -1 check that unnamed codes give N/A with neither flag.
TEST(InstrumentModeTest, DecodesEveryModeAndTreatsOtherCodesAsNotAvailable) {
    struct Case {
        int code;
        const char *text;
        bool alarm;
        bool readings;
    };
    const Case cases[] = {
        {1, "MODE  TEST", false, false},  {2, "MODE  CALIBRATION", false, false},
        {3, "MODE  SEARCH", false, true}, {4, "MODE  SPECTRUM ACCUMULATION", false, false},
        {10, "MODE  ALARM", true, true},  {14, "MODE  ERROR", true, false},
        {7, "N/A", false, false},         {0, "N/A", false, false},
        {-1, "N/A", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(InstrumentModeText(c.code), QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(IsAlarmMode(c.code), c.alarm) << c.code;
        EXPECT_EQ(ShowsReadings(c.code), c.readings) << c.code;
    }
}

TEST(OnlinePollTest, DecodesTheGammaChannelByMode) {
    struct Case {
        const char *name;
        int mode;
        float dose;
        bool sievert;
        bool searchModeEnabled;
        const char *state;
        const char *value;
        const char *error;
        const char *unit;
        bool alarm;
        int samples;
        TrendSample sample;
    };
    // Values show two decimals in µSv/h, so 0.137 shows 0.14; with roentgen units 2.9 shows as 290
    // µR/h. The trend sample is the dose as given with its fraction dropped, whatever the unit:
    // 2.9 gives 2 and 12.7 gives 12. A negative dose is an overload: OL, no unit, and a sample of
    // 0 marked as overload. With search mode off the state text is empty while readings still
    // show.
    const Case cases[] = {
        {"search, sievert", 3, 0.137F, true, true, "MODE  SEARCH", "0.14", "25 %", "µSv/h", false, 1, {0.0F}},
        {"alarm, roentgen", 10, 2.9F, false, true, "MODE  ALARM", "290", "25 %", "µR/h", true, 1, {2.0F}},
        {"overload: marked sample, no unit",
         10,
         -2.0F,
         true,
         true,
         "MODE  ALARM",
         "OL",
         "25 %",
         "N/A",
         true,
         1,
         {0.0F, true}},
        {"accumulation",
         4,
         5.0F,
         true,
         true,
         "MODE  SPECTRUM ACCUMULATION",
         "N/A",
         "N/A",
         "N/A",
         false,
         0,
         {}},
        {"error", 14, 5.0F, true, true, "MODE  ERROR", "N/A", "N/A", "N/A", true, 0, {}},
        {"unknown mode", 7, 5.0F, true, true, "N/A", "N/A", "N/A", "N/A", false, 0, {}},
        {"search mode off", 3, 12.7F, true, false, "", "12.70", "25 %", "µSv/h", false, 1, {12.0F}},
        {"alarm, search mode off", 10, 1.0F, true, false, "", "1.00", "25 %", "µSv/h", true, 1, {1.0F}},
    };
    for (const Case &c : cases) {
        // Each case gets a fresh poll, so no sample or alarm carries over from the one before.
        OnlinePollSettings settings = fixedSettings();
        settings.sievertUnits = c.sievert;
        settings.searchModeEnabled = c.searchModeEnabled;
        OnlinePoll poll(settings);
        poll.MakeTrendBuffers(204, 36);
        // The gamma error byte 25 becomes the "25 %" error text.
        poll.DecodeRecord(reading(c.mode, c.dose, 25));
        const OnlineTexts &t = poll.texts();
        EXPECT_EQ(t.gammaState, QString::fromUtf8(c.state)) << c.name;
        EXPECT_EQ(t.gammaValue, QString::fromUtf8(c.value)) << c.name;
        EXPECT_EQ(t.gammaError, QString::fromUtf8(c.error)) << c.name;
        EXPECT_EQ(t.gammaUnit, QString::fromUtf8(c.unit)) << c.name;
        EXPECT_EQ(poll.alarmShown(), c.alarm) << c.name;
        ASSERT_EQ(poll.gammaTrend().count(), static_cast<unsigned>(c.samples)) << c.name;
        // The last sample is compared only when the case expects one.
        if (c.samples > 0) {
            EXPECT_EQ(poll.gammaTrend().samples().back(), c.sample) << c.name;
        }
    }
}

// A rate that is not a number is no reading: "N/A" and no sample, while the error still shows.
TEST(OnlinePollTest, ARateThatIsNoNumberShowsNotAvailableAndAddsNoSample) {
    // NaN and both infinities each count as a rate that is not a number.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char *name;
        float dose;
        float neutrons;
        const char *gammaValue;
        const char *gammaUnit;
        unsigned gammaSamples;
        const char *neutronValue;
        const char *neutronUnit;
        unsigned neutronSamples;
    };
    const Case cases[] = {
        {"gamma nan", nan, 1.5F, "N/A", "N/A", 0, "1.50", "cps", 1},
        {"gamma inf", inf, 1.5F, "N/A", "N/A", 0, "1.50", "cps", 1},
        {"gamma -inf", -inf, 1.5F, "N/A", "N/A", 0, "1.50", "cps", 1},
        {"neutron nan", 0.2F, nan, "0.20", "µSv/h", 1, "N/A", "N/A", 0},
        {"neutron inf", 0.2F, inf, "0.20", "µSv/h", 1, "N/A", "N/A", 0},
    };
    // Mode 10 is alarm, so the alarm stays shown even when the gamma rate is not a number. Each
    // channel's error text still comes from its own error byte, 25 and 40.
    for (const Case &c : cases) {
        OnlinePoll poll(fixedSettings(true));
        // Four arguments size a gamma trend and a neutron trend, so both sample counts can be
        // checked.
        poll.MakeTrendBuffers(204, 36, 204, 36);
        OnlineRecord record = reading(10, c.dose, 25);
        record.neutronCountRate = c.neutrons;
        poll.DecodeRecord(record);
        const OnlineTexts &t = poll.texts();
        EXPECT_EQ(t.gammaValue, QString::fromUtf8(c.gammaValue)) << c.name;
        EXPECT_EQ(t.gammaUnit, QString::fromUtf8(c.gammaUnit)) << c.name;
        EXPECT_EQ(t.gammaError, "25 %") << c.name;
        EXPECT_EQ(poll.gammaTrend().count(), c.gammaSamples) << c.name;
        EXPECT_EQ(t.neutronValue, QString::fromUtf8(c.neutronValue)) << c.name;
        EXPECT_EQ(t.neutronUnit, QString::fromUtf8(c.neutronUnit)) << c.name;
        EXPECT_EQ(t.neutronError, "40 %") << c.name;
        EXPECT_EQ(poll.neutronTrend().count(), c.neutronSamples) << c.name;
        EXPECT_TRUE(poll.alarmShown()) << c.name;
    }
}

TEST(OnlinePollTest, FormatsCountRateTemperatureDateAndTime) {
    struct Case {
        uint16_t countRate;
        int8_t temperature;
        const char *countText;
        const char *temperatureText;
    };
    // The count rate is zero-padded to four digits and never cut, so 12345 keeps all five. The
    // temperature carries a sign even at zero (+0) and reaches -128 at the int8_t floor.
    const Case cases[] = {
        {7, -3, "0007", "-3"},
        {12345, 0, "12345", "+0"},
        {0, 5, "0000", "+5"},
        {65535, -128, "65535", "-128"},
    };
    for (const Case &c : cases) {
        OnlinePoll poll(fixedSettings());
        OnlineRecord record = reading(3, 0.1F, 1);
        record.countRate = c.countRate;
        record.temperature = c.temperature;
        poll.DecodeRecord(record);
        EXPECT_EQ(poll.texts().countRate, QString::fromLatin1(c.countText));
        EXPECT_EQ(poll.texts().temperature, QString::fromLatin1(c.temperatureText));
        // The fixed style renders the record's date as year-month-day with dashes and its time on
        // a 24-hour clock.
        EXPECT_EQ(poll.texts().date, "2010-03-05");
        EXPECT_EQ(poll.texts().time, "14:07:09");
    }
}

TEST(OnlinePollTest, UserLocaleDateAndTimeAreFilledAndAnImpossibleTimeIsEmpty) {
    // Default settings follow the user locale, so only loose checks are possible: some date text
    // is present and the seconds 09 appear.
    OnlinePoll poll(OnlinePollSettings{});
    poll.DecodeRecord(reading(3, 0.1F, 1));
    EXPECT_FALSE(poll.texts().date.isEmpty());
    EXPECT_TRUE(poll.texts().time.contains("09"));

    // Month 13 and hour 25 form no real date or time, and both texts come back empty rather than
    // N/A.
    OnlineRecord broken = reading(3, 0.1F, 1);
    broken.time.month = 13;
    broken.time.hour = 25;
    poll.DecodeRecord(broken);
    EXPECT_EQ(poll.texts().date, "");
    EXPECT_EQ(poll.texts().time, "");
}

TEST(OnlinePollTest, DecodesTheNeutronChannelOnlyInSearchAndAlarm) {
    struct Case {
        int mode;
        const char *state;
        const char *value;
        const char *error;
        const char *unit;
        bool alarm;
        unsigned samples;
    };
    // The neutron value also shows two decimals (1.456 gives 1.46) in cps, only in search and
    // alarm modes. Error mode 14 raises the neutron alarm without readings, and calibration shows
    // neither.
    const Case cases[] = {
        {3, "MODE  SEARCH", "1.46", "40 %", "cps", false, 1},
        {10, "MODE  ALARM", "1.46", "40 %", "cps", true, 1},
        {2, "MODE  CALIBRATION", "N/A", "N/A", "N/A", false, 0},
        {14, "MODE  ERROR", "N/A", "N/A", "N/A", true, 0},
    };
    for (const Case &c : cases) {
        OnlinePoll poll(fixedSettings(true));
        poll.MakeTrendBuffers(204, 36, 204, 36);
        OnlineRecord record = reading(3, 0.2F, 5);
        record.neutronMode = c.mode;
        poll.DecodeRecord(record);
        const OnlineTexts &t = poll.texts();
        EXPECT_EQ(t.neutronState, QString::fromLatin1(c.state)) << c.mode;
        EXPECT_EQ(t.neutronValue, QString::fromLatin1(c.value)) << c.mode;
        EXPECT_EQ(t.neutronError, QString::fromLatin1(c.error)) << c.mode;
        EXPECT_EQ(t.neutronUnit, QString::fromLatin1(c.unit)) << c.mode;
        EXPECT_EQ(poll.neutronAlarmShown(), c.alarm) << c.mode;
        EXPECT_EQ(poll.neutronTrend().count(), c.samples) << c.mode;
        EXPECT_EQ(t.gammaValue, "0.20") << "the gamma channel is decoded apart";
        // Gamma mode 3 is search, so the gamma alarm stays off whatever the neutron mode is.
        EXPECT_FALSE(poll.alarmShown());
    }
}

TEST(OnlinePollTest, TheSixthFailedPollInARowBlanksTheTextsButKeepsTraceAndColour) {
    OnlineState state;
    int answer = 1;
    OnlineRecord next = reading(10, 3.5F, 9);
    // The return value tells success. On a nonzero answer the reader copies next into the record;
    // on zero it leaves the record untouched.
    const OnlineReader reader = [&](OnlineRecord &record) {
        if (answer != 0)
            record = next;
        return answer;
    };
    OnlinePoll poll(fixedSettings());
    poll.MakeTrendBuffers(204, 36);
    // A good poll returns true, fills the texts and adds one trend sample.
    ASSERT_TRUE(poll.PollOnlineData(state, reader));
    const OnlineTexts shown = poll.texts();
    ASSERT_EQ(shown.gammaValue, "3.50");

    answer = 0;
    // Up to five failures in a row keep the last shown texts unchanged.
    for (int failure = 1; failure <= 5; ++failure) {
        EXPECT_FALSE(poll.PollOnlineData(state, reader));
        EXPECT_EQ(poll.texts().gammaValue, shown.gammaValue) << failure;
        EXPECT_EQ(poll.texts().date, shown.date) << failure;
    }
    // The sixth failure in a row blanks all eight texts to N/A. It leaves the one trend sample and
    // the alarm colour in place.
    EXPECT_FALSE(poll.PollOnlineData(state, reader));
    EXPECT_EQ(poll.failedPolls(), 6U);
    for (const QString &text :
         {poll.texts().gammaState, poll.texts().gammaValue, poll.texts().gammaError, poll.texts().gammaUnit,
          poll.texts().countRate, poll.texts().temperature, poll.texts().date, poll.texts().time})
        EXPECT_EQ(text, kNA);
    EXPECT_EQ(poll.gammaTrend().count(), 1U);
    EXPECT_TRUE(poll.alarmShown());
    EXPECT_EQ(state.Record().gammaDoseRate, 3.5F) << "a failed read leaves the shared record alone";

    // One good read resets the failure count and redraws from the new record. That record is mode
    // 3 search, so the alarm clears and the shared state takes the new dose.
    answer = 1;
    next = reading(3, 0.25F, 4);
    ASSERT_TRUE(poll.PollOnlineData(state, reader));
    EXPECT_EQ(poll.failedPolls(), 0U);
    EXPECT_EQ(poll.texts().gammaValue, "0.25");
    EXPECT_EQ(poll.texts().gammaState, "MODE  SEARCH");
    EXPECT_FALSE(poll.alarmShown());
    EXPECT_EQ(state.Record().gammaDoseRate, 0.25F);
}

TEST(OnlinePollTest, NumbersUseTheInterfaceLanguageDecimalPoint) {
    // Select is static, so the choice outlives this test. English is restored before the checks,
    // so a failing expectation cannot leave German decimals for later tests.
    InterfaceLanguage::Select(InterfaceLanguage::German);
    OnlinePoll poll(fixedSettings(true));
    poll.DecodeRecord(reading(3, 0.137F, 25));
    const QString gamma = poll.texts().gammaValue;
    const QString neutron = poll.texts().neutronValue;
    InterfaceLanguage::Select(InterfaceLanguage::English);
    EXPECT_EQ(gamma, "0,14");
    EXPECT_EQ(neutron, "1,46");
}
