#pragma once
// The values an integer field type holds, and a number brought into them.
#include <cstdint>

#include "platform/store/field_traits.h"

namespace lrd::store {

struct IntegerRange {
  std::int64_t low = 0;
  std::int64_t high = 0;
};

// LONG, SHORT, BYTE, USHORT and ULONG; any other type gets the LONG range.
IntegerRange RangeOf(FieldType type);
// The value of the type nearest to `value` (0 for a value that is no number).
std::int64_t Saturated(FieldType type, double value);

}  // namespace lrd::store
