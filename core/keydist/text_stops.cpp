/*
 * Spreads 100 text keys between two keys by arithmetic. The constructor strips the prefix the keys
 * share, reads the next four characters of each as a number in base alphabet size + 1 and divides
 * the distance by 99; Next turns low + step * (k - 1) back into characters behind the prefix.
 * SetupTextStops must run first and restarts the count; NextTextStop draws from that one
 * process-wide generator and gives an empty string if there is none.
 */
#include "core/keydist/text_stops.h"

#include <unicode/uchar.h>

#include <optional>

#include "platform/text/text.h"

namespace lrd {

namespace {

// The punctuation row, by code point (the Latin-1 pound sign among them).
constexpr std::u32string_view kPunctuation =
    U"\x60\x21\x22\xA3\x24\x25\x5E\x26\x2A\x28\x29\x27\x2D\x3D\x5F\x2B\x5D\x5B\x23\x3B\x7E\x40\x3A"
    U"\x2F\x2E\x2C\x3F\x5C\x7C\x20";

constexpr int kTailLength = 4;

// The first `n` characters of s, blanks where s is shorter.
std::u32string Padded(std::u32string s, size_t n) {
  s.resize(n, U' ');
  return s;
}

std::optional<TextStopGenerator> textStops;

}  // namespace

void AddStopCharacter(std::u32string& alphabet, char32_t c) {
  if (c >= 1 && c <= 255 && alphabet.size() < 255) alphabet += c;
}

std::u32string TextStopGenerator::AlphabetOf(int32_t classes) {
  std::u32string alphabet;
  for (char32_t c = 1; c <= 255; ++c) {
    const auto u = static_cast<UChar32>(c);
    const bool letter = u_isalpha(u);
    if (c >= U'0' && c <= U'9') {
      if (classes & StopDigits) AddStopCharacter(alphabet, c);
    } else if (kPunctuation.find(c) != std::u32string_view::npos) {
      if (classes & StopPunctuation) AddStopCharacter(alphabet, c);
    } else if (letter && (classes & StopLetters)) {
      if (u_isupper(u) || (u_islower(u) && (classes & StopLowerCase))) AddStopCharacter(alphabet, c);
    }
  }
  return alphabet;
}

TextStopGenerator::TextStopGenerator(std::u32string alphabet, bool upperTails, int32_t keyLength,
                                     std::string_view low, std::string_view high)
    : alphabet_(std::move(alphabet)) {
  const auto length = static_cast<size_t>(keyLength > 0 ? keyLength : 0);
  std::u32string lo = text::ToCodePoints(text::CutTo(low, length));
  std::u32string hi = text::ToCodePoints(text::CutTo(high, length));
  const std::u32string hiTrimmed = text::ToCodePoints(text::TrimRight(text::FromCodePoints(hi)));
  // A short high key is filled with the last stop character, to one past the key length, so that
  // the range also covers longer keys that begin with it; blanks would count as 0.
  if (hiTrimmed.size() < length && !alphabet_.empty()) hi = hiTrimmed + std::u32string(length + 1 - hiTrimmed.size(), alphabet_.back());
  lo = Padded(lo, length);

  size_t common = 0;
  while (common < length && common < hi.size() && lo[common] == hi[common]) ++common;
  // "Meier" and "Meyer" at length 5 share "Me" and leave "ier" and "yer", each padded to four. The
  // prefix keeps its case even when the tails are upper-cased.
  prefix_ = lo.substr(0, common);
  lowTail_ = Padded(lo.substr(common), kTailLength);
  highTail_ = Padded(hi.size() > common ? hi.substr(common) : U"", kTailLength);
  if (upperTails) {
    for (auto* tail : {&lowTail_, &highTail_})
      for (char32_t& c : *tail) c = text::UpperChar(c);
  }
  lowValue_ = ValueOf(lowTail_);
  highValue_ = ValueOf(highTail_);
  // A distance below 99 gives step 0, so stops 2 to 99 all repeat the low value.
  step_ = (highValue_ - lowValue_) / 99;  // C++ division truncates: the whole-number part
}

int64_t TextStopGenerator::ValueOf(const std::u32string& tail) const {
  const int64_t base = static_cast<int64_t>(alphabet_.size()) + 1;
  const size_t end = tail.find_last_not_of(U' ');
  int64_t v = 0;
  for (size_t i = 0; i < tail.size(); ++i) {
    const size_t pos = alphabet_.find(tail[i]);
    // Blanks and characters outside the alphabet count as digit 0. With the alphabet AB the base
    // is 3, and "B" padded to four is 2 * 27 = 54.
    const bool counts = end != std::u32string::npos && i <= end && tail[i] != U' ' && pos != std::u32string::npos;
    v = v * base + (counts ? static_cast<int64_t>(pos) + 1 : 0);
  }
  return v;
}

std::u32string TextStopGenerator::TailOf(int64_t value) const {
  const int64_t base = static_cast<int64_t>(alphabet_.size()) + 1;
  const int64_t limit = base * base * base * base - 1;
  value = value < 0 ? 0 : (value > limit ? limit : value);
  std::u32string tail(kTailLength, alphabet_.front());
  for (int i = kTailLength - 1; i >= 0; --i, value /= base) {
    const int64_t digit = value % base;
    // Digits 0 and 1 both give the first character, so 54 comes back as BAAA.
    if (digit != 0) tail[static_cast<size_t>(i)] = alphabet_[static_cast<size_t>(digit - 1)];
  }
  return tail;
}

std::string TextStopGenerator::Next() {
  const int64_t k = ++index_;
  std::u32string tail;
  // The ends return the stored tails, since the way through numbers can lose blanks and foreign
  // characters. TailOf needs a non-empty alphabet, hence the second test.
  if (k == 1 || alphabet_.empty()) {
    tail = k == 100 ? highTail_ : lowTail_;
  } else if (k == 100) {
    tail = highTail_;
  } else {
    tail = TailOf(lowValue_ + step_ * (k - 1));
  }
  return text::FromCodePoints(prefix_ + tail);
}

void SetupTextStops(int32_t keyLength, int32_t classes, uint8_t upperOnly, std::string_view low,
                    std::string_view high) {
  if (upperOnly) classes = StopLetters;
  const bool upperTails = (classes & StopLetters) && !(classes & StopLowerCase);
  textStops.emplace(TextStopGenerator::AlphabetOf(classes), upperTails, keyLength, low, high);
}

std::string NextTextStop() { return textStops ? textStops->Next() : std::string(); }

}  // namespace lrd
