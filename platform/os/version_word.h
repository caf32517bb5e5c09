#pragma once
// The version word the program reports as the system's: the program's own version,
// major number in the lowest byte, then minor, patch and tweak.
#include <cstdint>

namespace lrd::os {

std::uint32_t VersionWord();
// Byte 0 (lowest) .. 3 of a version word.
constexpr std::int32_t VersionByte(std::uint32_t word, int byte) { return static_cast<std::int32_t>((word >> (8 * byte)) & 0xFF); }

}  // namespace lrd::os
