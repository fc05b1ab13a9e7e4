#pragma once

#include "online/onlinestate.h"
#include "online/trendbuffer.h"

#include <QString>

namespace kr3950 {

// Everything an on-line window shows as text.
struct OnlineTexts {
    QString gammaState;
    QString gammaValue;
    QString gammaError;
    QString gammaUnit;
    QString countRate;
    QString temperature;
    QString date;
    QString time;
    QString neutronState;
    QString neutronValue;
    QString neutronError;
    QString neutronUnit;
};

enum class DateTimeStyle {
    UserLocale, // the user's short date and time with seconds
    Fixed,      // YYYY-MM-DD and HH:MM:SS
};

struct OnlinePollSettings {
    bool neutronChannel = false;
    bool searchModeEnabled = true;
    bool sievertUnits = true;
    DateTimeStyle dateTimeStyle = DateTimeStyle::UserLocale;
};

// The poll of an on-line window: turns each reading of the instrument into the window's texts and
// trend samples. It starts, like the window, with every text "N/A".
class OnlinePoll {
public:
    explicit OnlinePoll(const OnlinePollSettings &settings);

    // Every text "N/A", no failed polls.
    void Reset();
    // New, empty trend buffers from the charts' client sizes (the neutron one only with that channel).
    void MakeTrendBuffers(int gammaWidth, int gammaHeight, int neutronWidth = 0, int neutronHeight = 0);

    // One tick: reads through the shared state and decodes. True when a reading was decoded (the
    // charts then need a repaint).
    bool PollOnlineData(OnlineState &state, const OnlineReader &reader);
    // The decoding of one tick's outcome.
    void DecodeFailedRead();
    void DecodeRecord(const OnlineRecord &record);

    const OnlineTexts &texts() const { return texts_; }
    unsigned failedPolls() const { return failedPolls_; }
    bool alarmShown() const { return alarmShown_; }
    bool neutronAlarmShown() const { return neutronAlarmShown_; }
    const TrendBuffer &gammaTrend() const { return gammaTrend_; }
    const TrendBuffer &neutronTrend() const { return neutronTrend_; }

private:
    void setAllTexts(const QString &text);
    void decodeGamma(const OnlineRecord &record);
    void decodeNeutron(const OnlineRecord &record);
    void decodeDateTime(const KR3950DateTime &time);

    OnlinePollSettings settings_;
    OnlineTexts texts_;
    TrendBuffer gammaTrend_;
    TrendBuffer neutronTrend_;
    unsigned failedPolls_ = 0;
    bool alarmShown_ = false;
    bool neutronAlarmShown_ = false;
};

} // namespace kr3950
