#pragma once
// How each member type of a record buffer maps to a field type and to a stored cell.
// A record member of any other type does not compile as a field.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/store/cell.h"

namespace lrd::store {

enum class FieldType { Long, Short, Byte, UShort, ULong, Real, String, Decimal, Memo, Blob };

template <class T>
struct FieldTraits;

template <class T>
struct IntegerTraits {
  static constexpr int size = 0, places = 0;
  static Cell ToCell(const T& v) { return static_cast<std::int64_t>(v); }
  static void FromCell(T& v, const Cell& c) { v = static_cast<T>(CellInt(c)); }
};

template <>
struct FieldTraits<std::int32_t> : IntegerTraits<std::int32_t> {
  static constexpr FieldType type = FieldType::Long;
};
template <>
struct FieldTraits<std::int16_t> : IntegerTraits<std::int16_t> {
  static constexpr FieldType type = FieldType::Short;
};
template <>
struct FieldTraits<std::uint8_t> : IntegerTraits<std::uint8_t> {
  static constexpr FieldType type = FieldType::Byte;
};
template <>
struct FieldTraits<std::uint16_t> : IntegerTraits<std::uint16_t> {
  static constexpr FieldType type = FieldType::UShort;
};
template <>
struct FieldTraits<std::uint32_t> : IntegerTraits<std::uint32_t> {
  static constexpr FieldType type = FieldType::ULong;
};
template <>
struct FieldTraits<double> {
  static constexpr FieldType type = FieldType::Real;
  static constexpr int size = 0, places = 0;
  static Cell ToCell(const double& v) { return v; }
  static void FromCell(double& v, const Cell& c) { v = CellReal(c); }
};

}  // namespace lrd::store
