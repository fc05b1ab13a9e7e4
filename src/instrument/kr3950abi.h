#pragma once
// The C interface of the instrument access library libkr3950.so.
//
// The program loads the library at run time and looks each operation up by the name below. Every
// text is UTF-8; every path or text buffer the program hands over holds kKR3950PathCapacity bytes
// and the library writes a NUL-terminated text into it. All operations but GetInstrumentRoot take
// the instrument's root folder (ending in '/') as their first argument. A zero answer is failure.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { kKR3950PathCapacity = 4096 };

// Date and time as eight 16-bit fields: year, month (1-12), day of week (0 = Sunday), day,
// hour, minute, second, milliseconds.
typedef struct KR3950DateTime {
    uint16_t year;
    uint16_t month;
    uint16_t dayOfWeek;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
    uint16_t milliseconds;
} KR3950DateTime;

// The instrument's live readings: 72 bytes, little-endian, natural alignment.
typedef struct KR3950OnlineRecord {
    KR3950DateTime time;    //  0: time of the reading, instrument's local time
    float gammaDoseRate;    // 16: µSv/h; -2 = overload
    uint16_t countRate;     // 20: gamma counts per second
    uint8_t gammaError;     // 22: statistical error, percent
    uint8_t reserved23;     // 23
    float neutronCountRate; // 24: counts per second
    uint8_t neutronError;   // 28: statistical error, percent
    uint8_t reserved29[3];  // 29
    int32_t modeWord32;     // 32: instrument mode code
    int32_t gammaMode;      // 36: mode of the gamma channel
    int32_t neutronMode;    // 40: mode of the neutron channel
    int32_t modeWord44;     // 44: instrument mode code
    uint8_t battery;        // 48: percent
    int8_t temperature;     // 49: degrees Celsius
    uint8_t reserved50[6];  // 50
    double latitude;        // 56: degrees
    double longitude;       // 64: degrees
} KR3950OnlineRecord;

#ifdef __cplusplus
static_assert(sizeof(KR3950DateTime) == 16);
static_assert(sizeof(KR3950OnlineRecord) == 72);
static_assert(offsetof(KR3950OnlineRecord, gammaDoseRate) == 16);
static_assert(offsetof(KR3950OnlineRecord, countRate) == 20);
static_assert(offsetof(KR3950OnlineRecord, gammaError) == 22);
static_assert(offsetof(KR3950OnlineRecord, neutronCountRate) == 24);
static_assert(offsetof(KR3950OnlineRecord, neutronError) == 28);
static_assert(offsetof(KR3950OnlineRecord, modeWord32) == 32);
static_assert(offsetof(KR3950OnlineRecord, gammaMode) == 36);
static_assert(offsetof(KR3950OnlineRecord, neutronMode) == 40);
static_assert(offsetof(KR3950OnlineRecord, modeWord44) == 44);
static_assert(offsetof(KR3950OnlineRecord, battery) == 48);
static_assert(offsetof(KR3950OnlineRecord, temperature) == 49);
static_assert(offsetof(KR3950OnlineRecord, latitude) == 56);
static_assert(offsetof(KR3950OnlineRecord, longitude) == 64);
#endif

// The nine operations, by exported name.
typedef int (*KR3950GetInstrumentRootFn)(char *rootBuffer);
typedef int (*KR3950GetFirmwareVersionFn)(const char *root, char *versionBuffer);
typedef int (*KR3950ReadOnlineDataFn)(const char *root, KR3950OnlineRecord *record);
typedef int (*KR3950CloseWriteAccessFn)(const char *root);
typedef int (*KR3950OpenWriteAccessFn)(const char *root);
typedef int (*KR3950ApplySettingsFileFn)(const char *root, int settingsFileBit);
typedef int (*KR3950SetInstrumentClockFn)(const char *root, const KR3950DateTime *localTime);
typedef int (*KR3950RestoreInitialSettingsFn)(const char *root);
typedef int (*KR3950StartFirmwareUpdateFn)(const char *root, int firmwarePartCode);

#define KR3950_LIBRARY_NAME "libkr3950.so"

#ifdef __cplusplus
}
#endif
