/*
 * Fills a table with one setup call and 100 draws from a process-wide generator, a run that no
 * other fill may interrupt, and then finds a key's position in it. Numbers are scanned in order;
 * texts are compared in upper case, by binary search where the stops ascend.
 */
#include "core/keydist/thumb_stops.h"

#include <algorithm>
#include <cmath>

#include "core/keydist/number_stops.h"
#include "core/keydist/text_stops.h"
#include "platform/text/text.h"

namespace lrd {

ThumbStops ThumbStops::ForNumbers(double low, double high) {
  ThumbStops t;
  SetupNumberStops({.low = low, .high = high});
  for (int i = 0; i < Count; ++i) t.numbers_.push_back(static_cast<int64_t>(std::trunc(NextNumberStop())));
  return t;
}

ThumbStops ThumbStops::ForText(int32_t keyLength, std::string_view low, std::string_view high) {
  ThumbStops t;
  SetupTextStops(keyLength, StopLetters, 0, low, high);
  for (int i = 0; i < Count; ++i) {
    // The prefix plus 4 characters can exceed the key: "Me" gives 6 at length 5.
    t.texts_.push_back(text::CutTo(NextTextStop(), static_cast<size_t>(keyLength)));
    t.upperTexts_.push_back(text::Upper(t.texts_.back()));
  }
  t.textsInOrder_ = std::is_sorted(t.upperTexts_.begin(), t.upperTexts_.end(), [](const std::string& a, const std::string& b) {
    return text::CompareExact(a, b) < 0;
  });
  return t;
}

int ThumbStops::PositionOf(int64_t key) const {
  if (numbers_.empty()) return 0;
  // For 1 to 1000 the stops begin 1, 11, 21, so key 15 gets position 3.
  for (int p = 1; p <= Count; ++p) {
    if (NumberAt(p) >= key) return p;
  }
  return Count;
}

int ThumbStops::PositionOf(std::string_view key) const {
  if (texts_.empty()) return 0;
  const std::string upperKey = text::Upper(key);
  // Binary search needs ascending stops under the same comparison; otherwise the scan below finds
  // the first match.
  if (textsInOrder_) {
    const auto at = std::lower_bound(upperTexts_.begin(), upperTexts_.end(), upperKey, [](const std::string& stop, const std::string& k) {
      return text::CompareExact(stop, k) < 0;
    });
    return at == upperTexts_.end() ? Count : static_cast<int>(at - upperTexts_.begin()) + 1;
  }
  for (int p = 1; p <= Count; ++p) {
    if (text::CompareExact(upperTexts_[static_cast<size_t>(p - 1)], upperKey) >= 0) return p;
  }
  return Count;
}

}  // namespace lrd
