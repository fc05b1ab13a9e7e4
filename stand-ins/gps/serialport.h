#pragma once

#include <string>

namespace gps {

// Opens a serial device (or pseudo-terminal) for reading, non-blocking, raw 8N1 at the baud rate.
// Answers the descriptor, or -1 when the device cannot be opened, is not a terminal or the rate is
// not one a serial port offers.
int OpenSerialPort(const std::string &path, int baudRate);

} // namespace gps
