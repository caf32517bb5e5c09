// A browse's table of 100 key stops for one sort order: where the scroll thumb
// stands for a record, and which key a dropped thumb jumps to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lrd {

class ThumbStops {
 public:
  static constexpr int Count = 100;

  ThumbStops() = default;  // empty: the list had no records
  // Stops truncated toward zero, as the whole-number key field holds them.
  static ThumbStops ForNumbers(double low, double high);
  // Upper-case letter stops (A to Z, the keys' umlauts as their base letters), each cut
  // to the key field's length.
  static ThumbStops ForText(int32_t keyLength, std::string_view low, std::string_view high);

  bool empty() const { return numbers_.empty() && texts_.empty(); }
  bool IsText() const { return !texts_.empty(); }

  // Entry p, 1..Count.
  int64_t NumberAt(int p) const { return numbers_.at(static_cast<size_t>(p - 1)); }
  const std::string& TextAt(int p) const { return texts_.at(static_cast<size_t>(p - 1)); }

  // The first entry (1..Count) at or above the key; Count when the key lies above
  // them all, 0 for an empty table. Text keys compare in the German key order.
  int PositionOf(int64_t key) const;
  int PositionOf(std::string_view key) const;

 private:
  std::vector<int64_t> numbers_;
  std::vector<std::string> texts_;
  std::vector<std::string> sortKeys_;  // made once: a position check makes only the key's
  bool textsInOrder_ = false;           // sortKeys_ ascend: a position check is a binary search
};

}  // namespace lrd
