// libgpsdll.so: the GPS receiver library. InitGPSLibrary starts reading NMEA 0183 from a serial port;
// GetGPSLongLatt answers the last valid fix while it is recent.

#include "gpsreceiver.h"
#include "reporting/reportingabi.h"

#include <memory>
#include <mutex>

#define GPS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::mutex receiverMutex;
std::unique_ptr<gps::GpsReceiver> receiver;

} // namespace

GPS_EXPORT uint8_t InitGPSLibrary(const char *port, int32_t baudRate) {
    const std::lock_guard lock(receiverMutex);
    receiver.reset();
    if (port == nullptr || port[0] == '\0')
        return 0;
    receiver = std::make_unique<gps::GpsReceiver>();
    return receiver->Open(port, baudRate) ? 1 : 0;
}

GPS_EXPORT void CloseGPSLibrary(void) {
    const std::lock_guard lock(receiverMutex);
    receiver.reset();
}

GPS_EXPORT uint8_t GetGPSLongLatt(double *longitude, double *latitude) {
    if (longitude == nullptr || latitude == nullptr)
        return 0;
    const std::lock_guard lock(receiverMutex);
    if (!receiver)
        return 0;
    const std::optional<gps::NmeaFix> fix = receiver->Latest();
    if (!fix)
        return 0;
    *longitude = fix->longitude;
    *latitude = fix->latitude;
    return 1;
}
