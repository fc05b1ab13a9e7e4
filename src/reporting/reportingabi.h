#pragma once
// The C interfaces of the two reporting libraries the program loads at run time: the network
// reporting library libzenetdll.so and the GPS receiver library libgpsdll.so. Operations are looked
// up by the names below; every text is UTF-8 and NUL-terminated; a boolean answer is one byte,
// nonzero meaning yes.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// SendZENETMeasurement writes the service's answer (or the reason it failed) into a caller buffer
// of this many bytes, NUL-terminated.
enum { kZENETAnswerCapacity = 260 };

// Network reporting. The address has the form "host:port/path"; the dose rate is sent in
// hundredths of a microsievert per hour; latitude and longitude are decimal degrees as text with a
// full stop, or "N/A".
typedef uint8_t (*ZENETInitFn)(const char *address, const char *deviceName, const char *password,
                               int32_t intervalSeconds);
typedef uint8_t (*ZENETIsInitFn)(void);
typedef void (*ZENETCloseFn)(void);
typedef uint8_t (*ZENETSendMeasurementFn)(int32_t doseRateHundredths, const char *latitude,
                                          const char *longitude, const char *extra, char *answer,
                                          int32_t answerCapacity);
typedef uint8_t (*ZENETVerifyAddressFn)(const char *address);
typedef uint8_t (*ZENETCheckConnectionFn)(const char *address);

// GPS receiver on a serial port (a device path such as /dev/ttyUSB0).
typedef uint8_t (*GPSInitFn)(const char *port, int32_t baudRate);
typedef void (*GPSCloseFn)(void);
typedef uint8_t (*GPSGetLongLattFn)(double *longitude, double *latitude);

#define ZENET_LIBRARY_NAME "libzenetdll.so"
#define GPS_LIBRARY_NAME "libgpsdll.so"

#ifdef __cplusplus
}
#endif
