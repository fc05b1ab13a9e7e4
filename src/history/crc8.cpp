#include "history/crc8.h"

#include <array>

namespace kr3950 {

namespace {

constexpr std::uint8_t kReflectedPolynomial = 0x8C;

constexpr std::array<std::uint8_t, 256> makeTable() {
    std::array<std::uint8_t, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned value = byte;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1U) != 0 ? (value >> 1) ^ kReflectedPolynomial : value >> 1;
        table[byte] = static_cast<std::uint8_t>(value);
    }
    return table;
}

// The bitwise step folded into a table: crc' = table[(byte XOR crc)].
constexpr std::array<std::uint8_t, 256> kTable = makeTable();

} // namespace

std::uint8_t DallasCrc8(std::string_view bytes) {
    std::uint8_t crc = 0;
    for (const char c : bytes)
        crc = kTable[static_cast<std::uint8_t>(static_cast<unsigned char>(c) ^ crc)];
    return crc;
}

} // namespace kr3950
