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

// Eight bytes at a time: the CRC is linear, so the CRC of eight bytes is the XOR of each byte's
// CRC followed by the zero bytes after it; table k holds a byte followed by k zero bytes.
constexpr std::size_t kSlice = 8;
constexpr std::array<std::array<std::uint8_t, 256>, kSlice> makeSliceTables() {
    std::array<std::array<std::uint8_t, 256>, kSlice> tables{};
    tables[0] = makeTable();
    for (std::size_t k = 1; k < kSlice; ++k) {
        for (unsigned byte = 0; byte < 256; ++byte)
            tables[k][byte] = tables[0][tables[k - 1][byte]];
    }
    return tables;
}
constexpr std::array<std::array<std::uint8_t, 256>, kSlice> kSliceTables = makeSliceTables();

std::uint8_t byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<std::uint8_t>(static_cast<unsigned char>(bytes[index]));
}

} // namespace

std::uint8_t DallasCrc8(std::string_view bytes) {
    std::uint8_t crc = 0;
    std::size_t i = 0;
    for (; i + kSlice <= bytes.size(); i += kSlice) {
        crc = kSliceTables[7][byteAt(bytes, i) ^ crc] ^ kSliceTables[6][byteAt(bytes, i + 1)] ^
              kSliceTables[5][byteAt(bytes, i + 2)] ^ kSliceTables[4][byteAt(bytes, i + 3)] ^
              kSliceTables[3][byteAt(bytes, i + 4)] ^ kSliceTables[2][byteAt(bytes, i + 5)] ^
              kSliceTables[1][byteAt(bytes, i + 6)] ^ kSliceTables[0][byteAt(bytes, i + 7)];
    }
    for (; i < bytes.size(); ++i)
        crc = kTable[static_cast<std::uint8_t>(byteAt(bytes, i) ^ crc)];
    return crc;
}

} // namespace kr3950
