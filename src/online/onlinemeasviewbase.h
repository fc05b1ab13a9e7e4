#pragma once

#include "online/onlinepoll.h"
#include "online/onlinewindowlayout.h"

#include <QDialog>

#include <map>
#include <vector>

class QLabel;
class QTimer;

namespace kr3950 {

class AppConfig;
class CTrendChart;

// What the two on-line measurement windows share: the controls of their template at the
// converted positions, the poll of the instrument every 500 ms on the shared on-line state, the
// transfer of its texts with the alarm colour, and the trend charts. The window lives for one
// modal run; nothing of it survives.
class COnlineMeasViewBase : public QDialog {
    Q_OBJECT
public:
    ~COnlineMeasViewBase() override;

    const OnlinePoll &poll() const { return poll_; }
    QTimer *pollTimer() const { return timer_; }

    // One tick of the poll timer: reads the instrument into the shared record, shows the texts
    // and, after a good reading, repaints the charts at once.
    void PollOnlineData();

protected:
    COnlineMeasViewBase(const OnlineWindowLayout &layout, const AppConfig &config, OnlineState &state,
                        OnlineReader reader, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void CreateControls();
    void MakeTrendBuffers();
    void TransferTexts();
    void ApplyAlarmColours();

    const OnlineWindowLayout &layout_;
    const AppConfig &config_;
    OnlineState &state_;
    OnlineReader reader_;
    OnlinePoll poll_;
    QTimer *timer_ = nullptr;
    // Controls by id: the texts, and every control whose colour the alarm may change.
    std::map<int, QLabel *> texts_;
    std::vector<std::pair<int, QWidget *>> colourable_;
    CTrendChart *gammaChart_ = nullptr;
    CTrendChart *neutronChart_ = nullptr;
    int alarmColoured_ = -1; // the alarm state the colours show, -1 before the first transfer
};

} // namespace kr3950
