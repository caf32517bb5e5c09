// Formatting and reading of each kind of picture (used by picture.cpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/picture.h"

namespace lrd::text::picture_detail {

// The number and pattern functions do not check p.kind; the caller must choose by it, as Format
// and Deformat do.
std::string FormatNumber(const Decimal& value, const Picture& p);
std::optional<Value> ReadNumber(std::string_view typed, const Picture& p);

std::string FormatDate(int64_t day, const Picture& p);
std::optional<Value> ReadDate(std::string_view typed, const Picture& p);

std::string FormatTime(int64_t time, const Picture& p);
std::optional<Value> ReadTime(std::string_view typed, const Picture& p);

std::string FormatPattern(int64_t number, const Picture& p);
std::optional<Value> ReadPattern(std::string_view typed, const Picture& p);
// Has no formatting partner: the fixed characters are already in the value it returns, so Format
// only cuts and trims the stored text.
std::optional<Value> ReadKeyIn(std::string_view typed, const Picture& p);

}  // namespace lrd::text::picture_detail
