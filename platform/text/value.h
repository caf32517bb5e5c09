// The value a window control's bound variable or a store field exchanges:
// nothing, a whole number, a REAL, an exact decimal or text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/text/decimal.h"

namespace lrd::text {

using Value = std::variant<std::monostate, int64_t, double, Decimal, std::string>;

// Nothing is 0 / "". A REAL or decimal becomes a whole number by cutting the
// fraction (as assigning to a LONG does). Text counts as the number it spells
// (blanks around allowed), else 0.
int64_t ToInt(const Value& v);
double ToDouble(const Value& v);
// Decimal text without grouping ("12.50", "-3", "0.1"); REALs with up to 15 significant
// digits and no exponent for ordinary magnitudes.
std::string ToText(const Value& v);
// The value as an exact decimal (a REAL read at 15 significant digits); text that is
// no number gives 0.
Decimal ToDecimal(const Value& v);

}  // namespace lrd::text
