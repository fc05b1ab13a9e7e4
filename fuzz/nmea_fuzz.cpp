// Feeds arbitrary bytes through the GPS receiver's line reader and sentence parser, as a serial
// port full of noise would.

#include "nmealinereader.h"
#include "nmeaparser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
    gps::NmeaLineReader reader([](std::string_view line) { (void)gps::ParseNmeaSentence(line); });
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    // Split the input in two feeds so that lines crossing a read are exercised too.
    reader.Feed(bytes.substr(0, size / 2));
    reader.Feed(bytes.substr(size / 2));
    return 0;
}
