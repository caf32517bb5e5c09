#include "core/calculator/calculator_number.h"

#include <charconv>
#include <cmath>

#include "platform/text/text.h"

namespace lrd {
namespace {

// A double shows at most this many significant digits: the rest is binary noise
// (0.1 + 0.2 shows 0.3).
constexpr int kSignificant = 15;

std::string StripZeros(std::string s) {
  if (s.find('.') == std::string::npos) return s;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::optional<double> Parse(std::string_view display) {
  const std::string_view s = text::Trim(display);
  double value = 0;
  const char* first = s.data();
  if (!s.empty() && s.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Written with a point whatever the C library's locale; the exponent as "E+20".
std::string Printed(std::chars_format format, int precision, double value) {
  char buffer[400];  // a fixed DBL_MAX has 309 whole digits
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (error != std::errc()) return "0";
  std::string s(buffer, end);
  if (const std::size_t e = s.find('e'); e != std::string::npos) s[e] = 'E';
  return s;
}

// "1.25E+20": the mantissa loses digits until the whole fits and still reads back (the
// largest numbers round up beyond the range of a REAL).
std::string Scientific(double value) {
  for (int digits = kSignificant - 1; digits >= 0; --digits) {
    std::string s = Printed(std::chars_format::scientific, digits, value);
    const std::size_t e = s.find('E');
    s = StripZeros(s.substr(0, e)) + s.substr(e);
    if (s.size() <= kCalculatorDisplayChars && Parse(s)) return s;
  }
  return "0";
}

}  // namespace

double DisplayValue(std::string_view display) { return Parse(display).value_or(0); }

std::optional<text::Decimal> DisplayDecimal(std::string_view display) {
  const std::string_view s = text::Trim(display);
  if (s.empty()) return text::Decimal(0);
  return text::Decimal::FromText(s);
}

std::optional<std::string> FormatReal(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return std::string("0");
  const double magnitude = std::fabs(value);
  const int whole = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  const int room = static_cast<int>(kCalculatorDisplayChars) - (value < 0 ? 1 : 0) - whole;
  if (room < 0 || whole > kSignificant) return Scientific(value);
  // Places within the room left after the whole part and the point, and within the
  // significant digits a double holds.
  const int places = std::max(0, std::min(room - 1, kSignificant - (magnitude < 1 ? 0 : whole)));
  std::string s = StripZeros(Printed(std::chars_format::fixed, places, value));
  // A tiny value that rounds away shows in scientific form rather than as 0.
  if (DisplayValue(s) == 0) return Scientific(value);
  if (s.size() > kCalculatorDisplayChars) return Scientific(value);
  return s;
}

std::optional<std::string> FormatDecimal(const text::Decimal& value) {
  if (value.Overflow()) return std::nullopt;
  std::string s = StripZeros(value.ToString());
  if (s.size() <= kCalculatorDisplayChars) return s == "-0" ? std::string("0") : s;
  const int whole = std::max(1, value.IntegerDigits());
  const int room = static_cast<int>(kCalculatorDisplayChars) - (value.IsNegative() ? 1 : 0) - whole - 1;
  if (room > 0) {
    s = StripZeros(value.Rescale(std::min(room, value.Places())).ToString());
    if (s.size() <= kCalculatorDisplayChars && DisplayValue(s) != 0) return s;
  }
  return FormatReal(value.ToDouble());
}

}  // namespace lrd
