#pragma once
// Small text helpers of the standard messages.
#include <cstdint>
#include <string>
#include <string_view>

namespace lrd {

// Unicode simple lower-case mapping per character.
std::string Lower(std::string_view s);

// The leading whole number of a text ("522", " -3x" -> -3), 0 when there is none.
std::int32_t LeadingNumber(std::string_view s);

}  // namespace lrd
