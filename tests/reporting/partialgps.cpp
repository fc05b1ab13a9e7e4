// A GPS receiver library without InitGPSLibrary: it always knows one position.

#include <stdint.h>

extern "C" __attribute__((visibility("default"))) uint8_t GetGPSLongLatt(double *longitude,
                                                                         double *latitude) {
    *longitude = 7.5;
    *latitude = 53.9;
    return 1;
}

extern "C" __attribute__((visibility("default"))) void CloseGPSLibrary(void) {}
