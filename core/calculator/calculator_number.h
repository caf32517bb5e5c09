#pragma once
// The calculator's display as a number and back: results are written into at most 16
// characters by rounding the fraction, in scientific form ("1.2345678901E+20") when the
// whole part does not fit; every form written here reads back.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/decimal.h"

namespace lrd {

inline constexpr std::size_t kCalculatorDisplayChars = 16;

// The display read as a number: blank reads as 0, so does text that is no number.
double DisplayValue(std::string_view display);
// The display as an exact decimal, when it is written in plain decimal form.
std::optional<text::Decimal> DisplayDecimal(std::string_view display);

// A finite value as display text; nullopt for NaN and infinity.
std::optional<std::string> FormatReal(double value);
// An exact result as display text; one that does not fit 16 characters loses places
// and, when its whole part is too wide, goes through FormatReal.
std::optional<std::string> FormatDecimal(const text::Decimal& value);

}  // namespace lrd
