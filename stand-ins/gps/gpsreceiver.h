#pragma once

#include "fixstore.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

namespace gps {

class NmeaLineReader;

// Reads NMEA 0183 from a serial port in a background thread and keeps the last valid fix. When
// the device goes away the thread closes it and tries to open it again once a second.
class GpsReceiver {
public:
    GpsReceiver() = default;
    ~GpsReceiver();
    GpsReceiver(const GpsReceiver &) = delete;
    GpsReceiver &operator=(const GpsReceiver &) = delete;

    // Starts reading; true when the port opened at once (otherwise the thread keeps trying).
    bool Open(const std::string &port, int baudRate);
    // Stops the thread and closes the port.
    void Close();

    std::optional<NmeaFix> Latest() const { return fixes_.Latest(FixStore::Clock::now()); }

private:
    void run(int fd);
    int reopen();
    void readAvailable(int &fd, NmeaLineReader &reader);
    bool pause(std::chrono::milliseconds duration) const;

    std::string port_;
    int baudRate_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    FixStore fixes_;
};

} // namespace gps
