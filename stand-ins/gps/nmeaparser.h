#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gps {

// Position of a valid fix, in degrees; south and west are negative.
struct NmeaFix {
    double latitude = 0;
    double longitude = 0;
};

enum class NmeaStatus {
    Fix,         // a sentence that carries a valid position
    NoFix,       // a well-formed position sentence without a valid position (void RMC, GGA quality 0)
    Unsupported, // a well-formed sentence of another type
    BadChecksum, // framing fine, checksum wrong or missing
    Malformed,   // not a sentence, or fields that cannot be read
};

struct NmeaResult {
    NmeaStatus status = NmeaStatus::Malformed;
    NmeaFix fix;
};

// XOR of every character between '$' and '*' (the body), as NMEA 0183 checksums it.
uint8_t NmeaChecksum(std::string_view body);

// The body of "$<body>*HH" when the two hex digits (either case) match its checksum; trailing CR and
// LF are ignored. Nothing for a missing or wrong checksum or a body with non-printable characters.
std::optional<std::string_view> VerifiedBody(std::string_view sentence);

// Reads one sentence of any talker (GP, GN, GL, ...); RMC and GGA give positions.
NmeaResult ParseNmeaSentence(std::string_view sentence);

} // namespace gps
