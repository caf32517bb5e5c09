// Text key stops: 100 values spread evenly between the first and the last key of a
// browse, as 4-character numbers over a stop alphabet after the keys' common prefix.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lrd {

// Character classes of the stop alphabet (a bit set).
enum StopClasses : int32_t {
  StopLetters = 1,      // upper-case letters (lower-case too with StopLowerCase)
  StopPunctuation = 2,  // the punctuation row and the blank
  StopDigits = 4,
  StopLowerCase = 8,
};

// The generator for one alphabet. Keys are UTF-8; lengths count characters.
class TextStopGenerator {
 public:
  // The alphabet of code points 1..255 in the given classes, in code order.
  static std::u32string AlphabetOf(int32_t classes);

  TextStopGenerator(std::u32string alphabet, bool upperTails, int32_t keyLength,
                    std::string_view low, std::string_view high);
  std::string Next();  // the prefix followed by 4 characters

  const std::u32string& Prefix() const { return prefix_; }
  int64_t LowValue() const { return lowValue_; }
  int64_t HighValue() const { return highValue_; }
  int64_t Step() const { return step_; }

 private:
  int64_t ValueOf(const std::u32string& tail) const;
  std::u32string TailOf(int64_t value) const;

  std::u32string alphabet_;
  std::u32string prefix_, lowTail_, highTail_;
  int64_t lowValue_ = 0, highValue_ = 0, step_ = 0;
  int64_t index_ = 0;
};

// The process's text stops (one browse fills its table in one run). With the
// upper-only flag set the classes are StopLetters whatever `classes` says.
void SetupTextStops(int32_t keyLength, int32_t classes, uint8_t upperOnly, std::string_view low,
                    std::string_view high);
std::string NextTextStop();
// Appends one character to the alphabet being built (code point 1..255).
void AddStopCharacter(std::u32string& alphabet, char32_t c);

}  // namespace lrd
