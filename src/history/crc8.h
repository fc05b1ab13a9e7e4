#pragma once

#include <cstdint>
#include <string_view>

namespace kr3950 {

// Dallas/Maxim 1-Wire CRC-8: reflected polynomial 0x8C, initial value 0, over the bytes given.
std::uint8_t DallasCrc8(std::string_view bytes);

} // namespace kr3950
