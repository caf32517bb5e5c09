#include "platform/text/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "platform/text/text.h"

namespace lrd::text {

namespace {

constexpr Int128 Pow10(int n) {
  Int128 r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

const Int128 kLimit = Pow10(Decimal::MaxDigits);  // |scaled| must stay below

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

bool InRange(Int128 v) { return Abs(v) < kLimit; }

// Scales up by 10^n; false on leaving the representable range.
bool ScaleUp(Int128& v, int n) {
  // `v` has been changed even when the answer is false, so a caller must then discard it.
  for (int i = 0; i < n; ++i) {
    if (__builtin_mul_overflow(v, Int128{10}, &v)) return false;
  }
  return InRange(v);
}

// num / den rounded half away from zero; den != 0, |num| and |den| far below the
// 128-bit limit.
Int128 DivideRounded(Int128 num, Int128 den) {
  const bool negative = (num < 0) != (den < 0);
  const Int128 n = Abs(num), d = Abs(den);
  Int128 q = n / d;
  // Comparing twice the remainder avoids fractions: 25 / 10 leaves 5 and goes up to 3, 24 / 10
  // stays 2. As the sign was taken off before, -25 / 10 gives -3.
  if ((n % d) * 2 >= d) ++q;
  return negative ? -q : q;
}

}  // namespace

Decimal Decimal::FromScaled(Int128 scaled, int places) {
  Decimal d;
  d.scaled_ = scaled;
  d.places_ = places;
  // The number is kept even when flagged, so scaled_ has a meaning only while overflow_ is false.
  d.overflow_ = places < 0 || places > MaxDigits || !InRange(scaled);
  return d;
}

Decimal Decimal::Overflowed() {
  Decimal d;
  d.overflow_ = true;
  return d;
}

// The places come from the text: "1.50" keeps two, ".5" is 5 with one place and "5." is 5 with
// none. One sign is allowed, directly before the number.
std::optional<Decimal> Decimal::FromText(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  Int128 scaled = 0;
  int places = 0, digits = 0, significant = 0;
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      ++digits;
      // Leading zeros do not count, so a number padded with them is not refused for its length.
      if (scaled != 0 || c != '0') ++significant;
      if (point) ++places;
      // Checked before the digit is taken in, so `scaled` stays below 10^MaxDigits.
      if (significant > MaxDigits || places > MaxDigits) return std::nullopt;
      scaled = scaled * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  // Refuses a lone sign or a lone point.
  if (digits == 0) return std::nullopt;
  return FromScaled(negative ? -scaled : scaled, places);
}

Decimal Decimal::FromDouble(double value, int places) {
  if (!std::isfinite(value) || places < 0 || places > MaxDigits) return Overflowed();
  if (value == 0) return FromScaled(0, places);
  // Amounts are mostly the double nearest a number of `places` decimals: scaled up, they
  // lie close to a whole number. Below 10^12 the 15 significant digits taken below differ
  // from the scaled value by less than 0.001, so they round to that same whole number.
  constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
  if (places < static_cast<int>(std::size(kScale))) {
    const double scaled = value * kScale[places];
    const double whole = std::round(scaled);
    if (std::fabs(scaled) < 1e12 && std::fabs(scaled - whole) < 0.25)
      return FromScaled(static_cast<Int128>(static_cast<std::int64_t>(whole)), places);
  }
  // 15 significant digits: d.dddddddddddddde+XX, whatever the C library's locale
  char buf[40];
  const char* const end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
  const char* p = buf;
  const bool negative = *p == '-';
  if (negative) ++p;
  Int128 mantissa = 0;
  for (; *p != 'e'; ++p) {
    if (*p != '.') mantissa = mantissa * 10 + (*p - '0');
  }
  ++p;
  if (*p == '+') ++p;
  int power = 0;
  std::from_chars(p, end, power);
  const int exponent = power - 14 + places;  // value*10^places = mantissa*10^exponent
  Int128 scaled = mantissa;
  if (exponent >= 0) {
    if (!ScaleUp(scaled, exponent)) return Overflowed();
  } else {
    scaled = exponent < -38 ? 0 : DivideRounded(mantissa, Pow10(-exponent));
  }
  return FromScaled(negative ? -scaled : scaled, places);
}

// Zeros before the point do not count: 12.50 has 2 and 0.05 has none.
int Decimal::IntegerDigits() const {
  Int128 whole = Abs(scaled_) / Pow10(places_);
  int n = 0;
  for (; whole != 0; whole /= 10) ++n;
  return n;
}

bool Decimal::Fits(int digits, int places) const {
  // Rounding comes before the measuring, because it can add a digit: 99.995 to 2 places becomes
  // 100.00, which does not fit 4 digits. `digits` includes the decimal places.
  const Decimal r = Rescale(places);
  return !r.overflow_ && Abs(r.scaled_) < Pow10(digits);
}

Decimal Decimal::Rescale(int places) const {
  if (overflow_ || places < 0 || places > MaxDigits) return Overflowed();
  Int128 v = scaled_;
  if (places >= places_) {
    if (!ScaleUp(v, places - places_)) return Overflowed();
  } else {
    // Losing places rounds, so 1.25 to one place is 1.3; gaining them can overflow instead.
    v = DivideRounded(v, Pow10(places_ - places));
  }
  return FromScaled(v, places);
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int places = a.places_ > b.places_ ? a.places_ : b.places_;
  // Both sides come back below the limit, so their sum cannot leave 128 bits, and FromScaled tests
  // it against the limit.
  const Decimal x = a.Rescale(places), y = b.Rescale(places);
  if (x.overflow_ || y.overflow_) return Decimal::Overflowed();
  return Decimal::FromScaled(x.scaled_ + y.scaled_, places);
}

Decimal Decimal::operator-() const {
  return overflow_ ? Overflowed() : FromScaled(-scaled_, places_);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }

Decimal operator*(const Decimal& a, const Decimal& b) {
  if (a.overflow_ || b.overflow_) return Decimal::Overflowed();
  Int128 product;
  if (__builtin_mul_overflow(a.scaled_, b.scaled_, &product)) return Decimal::Overflowed();
  // Places add up under multiplication: 1.5 * 0.25 is 15 * 25 = 375 with 3 places, 0.375.
  int places = a.places_ + b.places_;
  if (places > Decimal::MaxDigits) {
    product = DivideRounded(product, Pow10(places - Decimal::MaxDigits));
    places = Decimal::MaxDigits;
  }
  return Decimal::FromScaled(product, places);
}

// 1 / 8 to 2 places has exponent 2: the digits 1 and 2 come out with remainder 4, twice that
// reaches 8, and 12 goes up to 13, which is 0.13. Signs are set aside so that this rounding is the
// same for negative values. Division by zero gives an overflowed value.
Decimal Decimal::Divide(const Decimal& by, int places) const {
  if (overflow_ || by.overflow_ || by.scaled_ == 0 || places < 0 || places > MaxDigits)
    return Overflowed();
  // quotient * 10^places = (a / 10^pa) / (b / 10^pb) * 10^places
  const int exponent = places + by.places_ - places_;
  const bool negative = (scaled_ < 0) != (by.scaled_ < 0);
  Int128 num = Abs(scaled_), den = Abs(by.scaled_);
  Int128 q, r;
  if (exponent >= 0) {
    // Long division one decimal digit at a time keeps every step inside 128 bits.
    q = num / den;
    r = num % den;
    for (int i = 0; i < exponent; ++i) {
      q = q * 10 + (r * 10) / den;
      r = (r * 10) % den;
      // Tested in each round, so that the next multiplication by 10 starts from a quotient below
      // the limit.
      if (q >= kLimit) return Overflowed();
    }
  } else {
    for (int i = 0; i < -exponent; ++i) {
      if (den > kLimit * 10) return FromScaled(0, places);  // far below half a unit
      den *= 10;
    }
    q = num / den;
    r = num % den;
  }
  if (r * 2 >= den) ++q;
  return FromScaled(negative ? -q : q, places);
}

int Decimal::Compare(const Decimal& a, const Decimal& b) {
  // An overflowed value sorts above every number and equals another overflowed one, which keeps
  // the order total.
  if (a.overflow_ || b.overflow_) return (a.overflow_ ? 1 : 0) - (b.overflow_ ? 1 : 0);
  // Whole parts are compared first, so large values need no scaling up. Division truncates towards
  // zero and fractions keep their sign: -1.5 and -1.25 share -1, then -50 is below -25.
  const Int128 wa = a.scaled_ / Pow10(a.places_), wb = b.scaled_ / Pow10(b.places_);
  if (wa != wb) return wa < wb ? -1 : 1;
  const int places = a.places_ > b.places_ ? a.places_ : b.places_;
  const Int128 fa = a.scaled_ % Pow10(a.places_) * Pow10(places - a.places_);
  const Int128 fb = b.scaled_ % Pow10(b.places_) * Pow10(places - b.places_);
  return fa == fb ? 0 : (fa < fb ? -1 : 1);
}

std::string Decimal::ToString() const {
  if (overflow_) return "overflow";
  // Digits from the last one backwards: at most MaxDigits of them, a point and a sign.
  char buf[MaxDigits + 4];
  char* end = buf + sizeof buf;
  char* p = end;
  Int128 v = Abs(scaled_);
  int i = 0;
  // A list formats a number for every row it shows: 128-bit division is a library call
  // per digit, so the digits that fit in 64 bits are taken with 64-bit division.
  const auto digit = [&](int d) {
    if (i == places_ && places_ > 0) *--p = '.';
    *--p = static_cast<char>('0' + d);
    ++i;
  };
  while (v > static_cast<Int128>(UINT64_MAX)) {
    digit(static_cast<int>(v % 10));
    v /= 10;
  }
  for (auto small = static_cast<uint64_t>(v); small != 0 || i <= places_; small /= 10) digit(static_cast<int>(small % 10));
  if (scaled_ < 0) *--p = '-';
  return std::string(p, end);
}

double Decimal::ToDouble() const {
  if (overflow_) return std::nan("");
  const std::string text = ToString();
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

int64_t Decimal::ToInt() const {
  if (overflow_) return 0;
  // Cuts towards zero, so -1.9 gives -1. A result of 0 can also mean an overflowed value or one
  // outside 64 bits.
  const Int128 whole = scaled_ / Pow10(places_);
  if (whole > INT64_MAX || whole < INT64_MIN) return 0;
  return static_cast<int64_t>(whole);
}

std::vector<uint8_t> Decimal::Pack(int digits, int places) const {
  // An empty result means that the value, once rounded to `places`, does not fit.
  if (digits < 1 || digits > MaxDigits || !Fits(digits, places)) return {};
  const Decimal r = Rescale(places);
  std::vector<uint8_t> out(PackedSize(digits), 0);
  Int128 v = Abs(r.scaled_);
  // Fill half bytes from the last one backwards; half byte 0 is the sign.
  for (size_t nibble = out.size() * 2 - 1; nibble > 0; --nibble, v /= 10) {
    const auto digit = static_cast<uint8_t>(v % 10);
    // Odd half bytes are the low ones. In two bytes, -1.25 with 3 digits and 2 places becomes F1
    // 25.
    out[nibble / 2] |= nibble % 2 ? digit : static_cast<uint8_t>(digit << 4);
  }
  if (r.scaled_ < 0) out[0] |= 0xF0;
  return out;
}

std::optional<Decimal> Decimal::Unpack(const std::vector<uint8_t>& bytes, int digits, int places) {
  // More bytes than needed are accepted and the rest ignored; fewer are refused before bytes[0] is
  // read.
  if (digits < 1 || digits > MaxDigits || places < 0 || places > digits ||
      bytes.size() < PackedSize(digits))
    return std::nullopt;
  const uint8_t sign = bytes[0] >> 4;
  // The sign must be one of the two half bytes that Pack writes.
  if (sign != 0 && sign != 0xF) return std::nullopt;
  Int128 v = 0;
  for (size_t nibble = 1; nibble < PackedSize(digits) * 2; ++nibble) {
    const uint8_t digit = nibble % 2 ? bytes[nibble / 2] & 0x0F : bytes[nibble / 2] >> 4;
    if (digit > 9) return std::nullopt;
    v = v * 10 + digit;
  }
  // Where the bytes have room for one digit more than `digits`, that digit must be 0.
  if (v >= Pow10(digits)) return std::nullopt;
  return FromScaled(sign ? -v : v, places);
}

}  // namespace lrd::text
