/*
 * Converts a Value by visiting the alternative it holds. Text becomes a number by way of Decimal
 * whichever numeric type is asked for, and a REAL passes through Decimal for its exact value and
 * its text, with PlacesFor setting the places. Failure is not reported: text that spells no number
 * simply counts as 0.
 */
#include "platform/text/value.h"

#include <charconv>
#include <cmath>

namespace lrd::text {

namespace {

// Joins the lambdas into one object whose call operators overload, so std::visit picks the one for
// the type held.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

Decimal TextNumber(const std::string& s) {
  const auto d = Decimal::FromText(s);
  return d ? *d : Decimal(0);
}

// Places enough to keep the double's 15 significant digits.
int PlacesFor(double d) {
  // Zero and non-finite values have no usable logarithm to turn into an int.
  if (d == 0 || !std::isfinite(d)) return 0;
  // Digits before the point: 123.45 gives 3, leaving 12 places; 0.00123 gives -2, so 17 places
  // before the cap.
  const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(d)))) + 1;
  const int places = 15 - magnitude;
  return places < 0 ? 0 : (places > Decimal::MaxDigits ? Decimal::MaxDigits : places);
}

// Cuts trailing fraction zeros and a bare point.
std::string Trimmed(std::string s) {
  // Without a point the zeros belong to the number: "100" must stay, while "3.000" becomes "3".
  if (s.find('.') == std::string::npos) return s;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

Decimal ToDecimal(const Value& v) {
  return std::visit(Overloaded{[](std::monostate) { return Decimal(0); },
                               [](int64_t i) { return Decimal(i); },
                               [](double d) { return Decimal::FromDouble(d, PlacesFor(d)); },
                               [](const Decimal& d) { return d; },
                               [](const std::string& s) { return TextNumber(s); }},
                    v);
}

int64_t ToInt(const Value& v) {
  return std::visit(Overloaded{[](std::monostate) { return int64_t{0}; },
                               [](int64_t i) { return i; },
                               [](double d) {
                                 // Casting a double outside int64_t's range is undefined, and
                                 // 9.2e18 lies just under 2^63; larger values and NaN give 0. The
                                 // cast works on the double itself, so 28.999999999999996 gives
                                 // 28.
                                 return std::isfinite(d) && std::fabs(d) < 9.2e18
                                            ? static_cast<int64_t>(d)
                                            : int64_t{0};
                               },
                               [](const Decimal& d) { return d.ToInt(); },
                               [](const std::string& s) { return TextNumber(s).ToInt(); }},
                    v);
}

double ToDouble(const Value& v) {
  return std::visit(Overloaded{[](std::monostate) { return 0.0; },
                               [](int64_t i) { return static_cast<double>(i); },
                               [](double d) { return d; },
                               [](const Decimal& d) { return d.ToDouble(); },
                               [](const std::string& s) { return TextNumber(s).ToDouble(); }},
                    v);
}

std::string ToText(const Value& v) {
  return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                               [](int64_t i) { return std::to_string(i); },
                               [](double d) {
                                 const Decimal dec = Decimal::FromDouble(d, PlacesFor(d));
                                 // What Decimal cannot hold is written from the double, possibly
                                 // with an exponent, as in "1e+300". to_chars adds no NUL, hence
                                 // the end pointer.
                                 if (!dec.Overflow()) return Trimmed(dec.ToString());
                                 char buf[32];
                                 const auto end = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15).ptr;
                                 return std::string(buf, end);
                               },
                               [](const Decimal& d) { return d.ToString(); },
                               [](const std::string& s) { return s; }},
                    v);
}

}  // namespace lrd::text
