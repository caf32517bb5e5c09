#pragma once
// One stored value as SQLite sees it: the common currency between a record's members and
// the statements that read and write them.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>

namespace lrd::store {

struct BlobBytes {
  std::string data;
  bool operator==(const BlobBytes&) const = default;
};

using Cell = std::variant<std::monostate, std::int64_t, double, std::string, BlobBytes>;

// A real beyond the 64-bit range saturates; text and blobs count as 0.
inline std::int64_t CellInt(const Cell& c) {
  if (auto* i = std::get_if<std::int64_t>(&c)) return *i;
  if (auto* d = std::get_if<double>(&c)) {
    if (std::isnan(*d)) return 0;
    if (*d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (*d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(*d);
  }
  return 0;
}
inline double CellReal(const Cell& c) {
  if (auto* d = std::get_if<double>(&c)) return *d;
  if (auto* i = std::get_if<std::int64_t>(&c)) return static_cast<double>(*i);
  return 0;
}
inline std::string_view CellTextView(const Cell& c) {
  if (auto* s = std::get_if<std::string>(&c)) return *s;
  if (auto* b = std::get_if<BlobBytes>(&c)) return b->data;
  return {};
}
inline std::string CellText(const Cell& c) { return std::string(CellTextView(c)); }

}  // namespace lrd::store
