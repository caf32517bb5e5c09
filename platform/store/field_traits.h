#pragma once
// How each member type of a record buffer maps to a field type and to a stored cell.
// A record member of any other type does not compile as a field.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/store/cell.h"
#include "platform/text/decimal.h"
#include "platform/text/str.h"
#include "platform/text/value.h"

namespace lrd::store {

enum class FieldType { Long, Short, Byte, UShort, ULong, Real, String, Decimal, Memo, Blob };

template <class T>
struct FieldTraits;

template <class T>
struct IntegerTraits {
  static constexpr int size = 0, places = 0;
  static Cell ToCell(const T& v) { return static_cast<std::int64_t>(v); }
  // A value another program stored beyond the type's range is clamped into it.
  static void FromCell(T& v, const Cell& c) {
    v = static_cast<T>(std::clamp<std::int64_t>(CellInt(c), std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static text::Value ToValue(const T& v) { return static_cast<std::int64_t>(v); }
  // A value beyond the type's range is refused, never wrapped into it.
  static bool FromValue(T& v, const text::Value& x) {
    const std::int64_t n = text::ToInt(x);
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) return false;
    v = static_cast<T>(n);
    return true;
  }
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
  static text::Value ToValue(const double& v) { return v; }
  static bool FromValue(double& v, const text::Value& x) {
    v = text::ToDouble(x);
    return true;
  }
};

// STRING(n): stored without trailing blanks, so blank is the empty text.
template <std::size_t N>
struct FieldTraits<text::Str<N>> {
  static constexpr FieldType type = FieldType::String;
  static constexpr int size = static_cast<int>(N), places = 0;
  static Cell ToCell(const text::Str<N>& v) { return v.str(); }
  static void FromCell(text::Str<N>& v, const Cell& c) { v = CellTextView(c); }
  static text::Value ToValue(const text::Str<N>& v) { return v.str(); }
  static bool FromValue(text::Str<N>& v, const text::Value& x) {
    v = text::ToText(x);
    return true;
  }
};

// DECIMAL(d,p): stored as REAL (exact for the field sizes in use, readable in the shell)
// and rounded back into p places when read.
template <int Dig, int Pl>
struct FieldTraits<text::Dec<Dig, Pl>> {
  static_assert(Dig <= 15, "a DECIMAL field is stored as REAL: at most 15 digits");
  static constexpr FieldType type = FieldType::Decimal;
  static constexpr int size = Dig, places = Pl;
  static Cell ToCell(const text::Dec<Dig, Pl>& v) { return v.value().ToDouble(); }
  static void FromCell(text::Dec<Dig, Pl>& v, const Cell& c) {
    if (!v.Assign(text::Decimal::FromDouble(CellReal(c), Pl))) v = {};
  }
  static text::Value ToValue(const text::Dec<Dig, Pl>& v) { return v.value(); }
  static bool FromValue(text::Dec<Dig, Pl>& v, const text::Value& x) { return v.Assign(text::ToDecimal(x)); }
};

}  // namespace lrd::store
