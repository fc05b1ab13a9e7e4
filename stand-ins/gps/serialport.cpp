/*
 * Maps a numeric baud rate to its termios constant and opens the device raw and non-blocking at
 * that speed.
 */
#include "serialport.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace gps {

namespace {

struct BaudRate {
    int rate;
    speed_t constant;
};

constexpr BaudRate kBaudRates[] = {
    {1200, B1200},     {2400, B2400},     {4800, B4800},     {9600, B9600},
    {19200, B19200},   {38400, B38400},   {57600, B57600},   {115200, B115200},
    {230400, B230400}, {460800, B460800}, {921600, B921600},
};

bool baudConstant(int rate, speed_t &constant) {
    for (const BaudRate &entry : kBaudRates) {
        if (entry.rate == rate) {
            constant = entry.constant;
            return true;
        }
    }
    return false;
}

} // namespace

int OpenSerialPort(const std::string &path, int baudRate) {
    speed_t speed = B0;
    // An unlisted rate such as 14400 fails before the device is touched.
    if (path.empty() || !baudConstant(baudRate, speed))
        return -1;
    // O_NOCTTY keeps the device from becoming the controlling terminal; O_NONBLOCK keeps open and
    // read from waiting.
    const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    termios settings{};
    // tcgetattr fails for a file that is not a terminal, which is how such paths are refused.
    if (tcgetattr(fd, &settings) != 0) {
        close(fd);
        return -1;
    }
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    // With VMIN and VTIME both zero, a read never waits for bytes.
    settings.c_cc[VMIN] = 0;
    settings.c_cc[VTIME] = 0;
    if (cfsetispeed(&settings, speed) != 0 || cfsetospeed(&settings, speed) != 0 ||
        tcsetattr(fd, TCSANOW, &settings) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace gps
