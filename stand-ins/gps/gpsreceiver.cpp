/*
 * Runs one background thread per Open, which reads the serial descriptor, cuts the bytes into NMEA
 * lines and stores each position fix in fixes_. The thread owns the descriptor. When polling or
 * reading fails it closes the descriptor, and run reopens the port every kReopenInterval until
 * stop_ is set. Close sets stop_ and joins. Each wait in the thread lasts about 100 ms before
 * stop_ is checked again, so Close returns quickly.
 */
#include "gpsreceiver.h"

#include "nmealinereader.h"
#include "serialport.h"

#include <cerrno>

#include <poll.h>
#include <unistd.h>

namespace gps {

namespace {

constexpr int kPollMilliseconds = 100;
constexpr std::chrono::milliseconds kReopenInterval{1000};
constexpr std::chrono::milliseconds kStopCheck{100};
constexpr std::size_t kReadChunk = 256;

void closeFd(int &fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

GpsReceiver::~GpsReceiver() {
    Close();
}

bool GpsReceiver::Open(const std::string &port, int baudRate) {
    // Close comes first so a second Open joins the earlier thread before port_, baudRate_ and
    // stop_ change under it.
    Close();
    port_ = port;
    baudRate_ = baudRate;
    fixes_.Clear();
    stop_ = false;
    const int fd = OpenSerialPort(port_, baudRate_);
    // The thread starts even when the port failed to open; run then keeps retrying with fd -1.
    thread_ = std::thread(&GpsReceiver::run, this, fd);
    return fd >= 0;
}

void GpsReceiver::Close() {
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

bool GpsReceiver::pause(std::chrono::milliseconds duration) const {
    // Sleeps in 100 ms steps so a stop request ends a one-second wait within one step; false means
    // a stop was asked.
    for (auto waited = std::chrono::milliseconds(0); waited < duration && !stop_; waited += kStopCheck)
        std::this_thread::sleep_for(kStopCheck);
    return !stop_;
}

void GpsReceiver::run(int fd) {
    NmeaLineReader reader([this](std::string_view line) {
        const NmeaResult result = ParseNmeaSentence(line);
        // A NoFix or unreadable sentence leaves the stored fix as it is, to age out after
        // kMaxFixAge.
        if (result.status == NmeaStatus::Fix)
            fixes_.Update(result.fix, FixStore::Clock::now());
    });
    while (!stop_) {
        if (fd < 0) {
            if (!pause(kReopenInterval))
                break;
            fd = OpenSerialPort(port_, baudRate_);
            continue;
        }
        readAvailable(fd, reader);
    }
    closeFd(fd);
}

// Waits a little for bytes and feeds what came; a device that hung up or failed is closed.
void GpsReceiver::readAvailable(int &fd, NmeaLineReader &reader) {
    pollfd waitFor{fd, POLLIN, 0};
    const int ready = ::poll(&waitFor, 1, kPollMilliseconds);
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return;
    if (ready < 0 || (waitFor.revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) {
        closeFd(fd);
        return;
    }
    char buffer[kReadChunk];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
        reader.Feed(std::string_view(buffer, static_cast<std::size_t>(count)));
    } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
        closeFd(fd);
        // A hung-up device answers at once; do not spin on it.
        pause(kStopCheck);
    }
}

} // namespace gps
