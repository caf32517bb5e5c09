#include "core/keydist/thumb_stops.h"

#include <algorithm>
#include <cmath>

#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include "core/keydist/number_stops.h"
#include "core/keydist/text_stops.h"
#include "platform/text/collation.h"
#include "platform/text/text.h"

namespace lrd {

ThumbStops ThumbStops::ForNumbers(double low, double high) {
  ThumbStops t;
  SetupNumberStops({.low = low, .high = high});
  for (int i = 0; i < Count; ++i) t.numbers_.push_back(static_cast<int64_t>(std::trunc(NextNumberStop())));
  return t;
}

namespace {

// The letters stops are made of: those the German order tells apart at its first level,
// in that order.
constexpr std::u32string_view kStopLetters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The text with each accented letter as its base letter and "ß" as "ss": the order sorts
// them so at its first level, so stops over the base letters fall where the keys do.
std::string BaseLetters(std::string_view s) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  std::u32string out;
  for (char32_t c : text::ToCodePoints(s)) {
    UChar parts[8];
    const int32_t n = U_SUCCESS(status) ? unorm2_getDecomposition(nfd, static_cast<UChar32>(c), parts, 8, &status) : -1;
    if (c == U'ß') out += U"ss";
    else if (c == U'ẞ') out += U"SS";
    else if (n > 0 && !U16_IS_SURROGATE(parts[0])) out += static_cast<char32_t>(parts[0]);
    else out += c;
  }
  return text::FromCodePoints(out);
}

}  // namespace

ThumbStops ThumbStops::ForText(int32_t keyLength, std::string_view low, std::string_view high) {
  ThumbStops t;
  TextStopGenerator stops(std::u32string(kStopLetters), true, keyLength, BaseLetters(low), BaseLetters(high));
  for (int i = 0; i < Count; ++i) {
    t.texts_.push_back(text::CutTo(stops.Next(), static_cast<size_t>(keyLength)));
    t.sortKeys_.push_back(text::NoCaseSortKey(t.texts_.back()));
  }
  t.textsInOrder_ = std::is_sorted(t.sortKeys_.begin(), t.sortKeys_.end());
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
  const std::string sortKey = text::NoCaseSortKey(key);
  if (textsInOrder_) {
    const auto at = std::lower_bound(sortKeys_.begin(), sortKeys_.end(), sortKey);
    return at == sortKeys_.end() ? Count : static_cast<int>(at - sortKeys_.begin()) + 1;
  }
  for (int p = 1; p <= Count; ++p) {
    if (sortKeys_[static_cast<size_t>(p - 1)] >= sortKey) return p;
  }
  return Count;
}

}  // namespace lrd
