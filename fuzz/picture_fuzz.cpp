// The picture formatter and deformatter: the first line is the picture, the rest the
// typed text. What a picture shows of a value must read back without fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t line = input.find('\n');
  const std::string_view picture = input.substr(0, line);
  const std::string_view typed = line == std::string_view::npos ? std::string_view() : input.substr(line + 1);
  using lrd::text::Value;
  if (auto value = lrd::text::Deformat(typed, picture)) lrd::text::Deformat(lrd::text::Format(*value, picture), picture);
  lrd::text::Format(Value{std::string(typed)}, picture);
  // The typed bytes read as a number too, to reach every value's formatting.
  std::string raw(typed);
  raw.resize(std::max(raw.size(), sizeof(double)));
  std::int64_t number = 0;
  double real = 0;
  std::memcpy(&number, raw.data(), sizeof number);
  std::memcpy(&real, raw.data(), sizeof real);
  for (const Value& v : {Value{number}, Value{real}}) lrd::text::Deformat(lrd::text::Format(v, picture), picture);
  return 0;
}
