// The value of a STRING(N) field: UTF-8 text of at most N characters. Assigning
// longer text cuts it to N characters; comparisons ignore trailing blanks.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace lrd::text {

template <size_t N>
class Str {
 public:
  static constexpr size_t Capacity = N;

  Str() = default;
  Str(std::string_view s) : text_(CutTo(s, N)) {}  // NOLINT: implicit like a field assignment
  Str(const char* s) : Str(std::string_view(s)) {}  // NOLINT
  Str& operator=(std::string_view s) {
    text_ = CutTo(s, N);
    return *this;
  }
  Str& operator=(const char* s) { return *this = std::string_view(s); }
  template <size_t M>
  Str& operator=(const Str<M>& other) {
    return *this = other.view();
  }

  const std::string& str() const { return text_; }
  std::string_view view() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  bool blank() const { return IsBlank(text_); }
  void clear() { text_.clear(); }

  friend bool operator==(const Str& a, std::string_view b) { return CompareExact(a.text_, b) == 0; }
  friend std::strong_ordering operator<=>(const Str& a, std::string_view b) {
    return CompareExact(a.text_, b) <=> 0;
  }

 private:
  std::string text_;
};

}  // namespace lrd::text
