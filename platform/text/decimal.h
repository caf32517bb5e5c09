// Exact decimal numbers: the values of DECIMAL(d,p) fields and of the calculator's
// exact operations. A Decimal is a scaled 128-bit integer with `places` digits after
// the point and at most MaxDigits (31) digits in all. A result that does not fit is
// never wrapped: it carries the overflow mark, which every later operation keeps.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::text {

__extension__ typedef __int128 Int128;

class Decimal {
 public:
  static constexpr int MaxDigits = 31;

  Decimal() = default;
  Decimal(int64_t whole) : scaled_(whole) {}  // NOLINT: an integer is a decimal
  Decimal(int whole) : scaled_(whole) {}      // NOLINT

  // scaled / 10^places; overflow-marked when it has more than MaxDigits digits.
  static Decimal FromScaled(Int128 scaled, int places);
  // "-12.345", "+7", " 0.5 ", ".5": digits with an optional sign and point; blanks
  // around are allowed. nullopt for anything else or more than MaxDigits digits.
  static std::optional<Decimal> FromText(std::string_view text);
  // Rounded half away from zero into `places`, reading the double at its 15
  // significant digits (so 2.675 gives 2.68). NaN and infinity are overflow-marked.
  static Decimal FromDouble(double value, int places);
  static Decimal Overflowed();

  Int128 Scaled() const { return scaled_; }
  int Places() const { return places_; }
  bool Overflow() const { return overflow_; }
  bool IsZero() const { return !overflow_ && scaled_ == 0; }
  bool IsNegative() const { return scaled_ < 0; }
  // Digits before the point (0 for |x| < 1).
  int IntegerDigits() const;
  // True when not overflowed and the value has at most digits - places digits
  // before the point (after rounding into places).
  bool Fits(int digits, int places) const;

  // Rounded half away from zero (or extended with zeros) into `places`.
  Decimal Rescale(int places) const;

  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);  // places add up (<= 31)
  Decimal operator-() const;
  // Quotient rounded half away from zero into `places`; division by zero is overflow.
  Decimal Divide(const Decimal& by, int places) const;

  // Compares values (not representations): 1.50 == 1.5. Overflowed values compare
  // equal to each other and greater than any number.
  friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    return Compare(a, b) <=> 0;
  }

  // "-1234.50": all places shown, "0" before the point, no grouping.
  std::string ToString() const;
  double ToDouble() const;
  // Whole part, the fraction cut off; 0 when overflowed or beyond int64.
  int64_t ToInt() const;

  // Packed form of DECIMAL(digits, places): digits/2 + 1 bytes (for odd digits that is
  // (digits+1)/2); the high half of the first byte is the sign (0 positive, F negative),
  // then the digits, one per half byte, most significant first. The value is rounded
  // into places first; an empty vector when it does not fit.
  std::vector<uint8_t> Pack(int digits, int places) const;
  // nullopt when the bytes are too few or hold a half byte that is no digit or sign.
  static std::optional<Decimal> Unpack(const std::vector<uint8_t>& bytes, int digits, int places);
  static size_t PackedSize(int digits) { return static_cast<size_t>(digits / 2 + 1); }

 private:
  static int Compare(const Decimal& a, const Decimal& b);

  Int128 scaled_ = 0;
  int places_ = 0;
  bool overflow_ = false;
};

// A DECIMAL(D,P) field value: always P places, never more than D digits.
template <int D, int P>
class Dec {
  static_assert(D >= 1 && D <= Decimal::MaxDigits && P >= 0 && P <= D);

 public:
  static constexpr int Digits = D;
  static constexpr int Places = P;

  Dec() : value_(Decimal::FromScaled(0, P)) {}

  // Rounds into P places; refuses (false, value unchanged) what does not fit D digits.
  bool Assign(const Decimal& v) {
    if (!v.Fits(D, P)) return false;
    value_ = v.Rescale(P);
    return true;
  }
  const Decimal& value() const { return value_; }
  operator const Decimal&() const { return value_; }  // NOLINT

  std::vector<uint8_t> Pack() const { return value_.Pack(D, P); }
  bool Unpack(const std::vector<uint8_t>& bytes) {
    auto v = Decimal::Unpack(bytes, D, P);
    if (!v) return false;
    value_ = *v;
    return true;
  }

  friend bool operator==(const Dec& a, const Dec& b) { return a.value_ == b.value_; }
  friend std::strong_ordering operator<=>(const Dec& a, const Dec& b) { return a.value_ <=> b.value_; }

 private:
  Decimal value_;
};

}  // namespace lrd::text
