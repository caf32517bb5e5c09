#pragma once
// Small text helpers of the standard messages.
#include <cstdint>
#include <string>
#include <string_view>

namespace lrd {

// Without trailing blanks.
std::string_view CutRight(std::string_view s);

// At most `max` UTF-8 characters, never cut inside one.
std::string_view CutToChars(std::string_view s, std::size_t max);

// The leading whole number of a text ("522", " -3x" -> -3), 0 when there is none.
std::int32_t LeadingNumber(std::string_view s);

}  // namespace lrd
