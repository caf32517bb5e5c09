/*
 * Turns a Value into the type of a bound variable, or returns false and leaves out untouched,
 * which lets VariableBinding pass the variable itself. Text is checked here first, because the
 * text:: conversions would turn unreadable input into 0. Blank text is accepted and gives the
 * empty value.
 */
#include "platform/ui/binding.h"

#include <charconv>
#include <cmath>

#include "platform/text/text.h"

namespace lrd::ui::detail {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text::TrimRight(text);
}

}  // namespace

bool ToInteger(const text::Value& value, long long low, long long high, long long& out) {
  long long n = 0;
  if (const auto* s = std::get_if<std::string>(&value)) {
    std::string_view t = Trimmed(*s);
    if (!t.empty()) {
      // std::from_chars accepts a minus sign but no plus. A lone "+" leaves nothing to parse and
      // is refused.
      if (t.front() == '+') t.remove_prefix(1);
      const char* end = t.data() + t.size();
      auto [p, ec] = std::from_chars(t.data(), end, n);
      if (ec != std::errc{} || p != end) return false;
    }
  } else if (const auto* d = std::get_if<double>(&value)) {
    // Refused here, where text::ToInt would give 0. The cast below cuts the fraction, so 2.9
    // becomes 2.
    if (!std::isfinite(*d) || std::fabs(*d) > 9.2e18) return false;
    n = static_cast<long long>(*d);
  } else {
    n = text::ToInt(value);
  }
  // The limits come from the variable's type: with 0 to 255, both -1 and 256 are refused.
  if (n < low || n > high) return false;
  out = n;
  return true;
}

bool ToReal(const text::Value& value, double& out) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    std::string_view t = Trimmed(*s);
    double d = 0;
    if (!t.empty()) {
      const char* end = t.data() + t.size();
      auto [p, ec] = std::from_chars(t.data(), end, d);
      if (ec != std::errc{} || p != end) return false;
    }
    out = d;
    return true;
  }
  out = text::ToDouble(value);
  return true;
}

bool ToDecimal(const text::Value& value, text::Decimal& out) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    if (text::IsBlank(*s)) {
      out = text::Decimal{};
      return true;
    }
    const auto d = text::Decimal::FromText(*s);
    if (!d) return false;
    out = *d;
    return true;
  }
  out = text::ToDecimal(value);
  return true;
}

}  // namespace lrd::ui::detail
