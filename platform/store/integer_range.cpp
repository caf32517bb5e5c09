/*
 * Gives the limits of the integer field types and fits a double into them: outside values take the
 * nearer limit, others lose their fraction. For a Byte, 300.5 becomes 255 and 7.9 becomes 7.
 */
#include "platform/store/integer_range.h"

#include <cmath>
#include <limits>

namespace lrd::store {
namespace {

template <class T>
IntegerRange Of() {
  return {std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

}  // namespace

IntegerRange RangeOf(FieldType type) {
  switch (type) {
    case FieldType::Short: return Of<std::int16_t>();
    case FieldType::Byte: return Of<std::uint8_t>();
    case FieldType::UShort: return Of<std::uint16_t>();
    case FieldType::ULong: return Of<std::uint32_t>();
    default: return Of<std::int32_t>();
  }
}

std::int64_t Saturated(FieldType type, double value) {
  // NaN would pass both comparisons below and reach an undefined conversion.
  if (std::isnan(value)) return 0;
  const IntegerRange r = RangeOf(type);
  if (value <= static_cast<double>(r.low)) return r.low;
  if (value >= static_cast<double>(r.high)) return r.high;
  return static_cast<std::int64_t>(value);
}

}  // namespace lrd::store
