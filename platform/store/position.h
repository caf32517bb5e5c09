#pragma once
// Position strings: a record's rowid and its key values as read, as printable text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/cell.h"

namespace lrd::store::detail {

inline constexpr std::size_t kPositionMax = 512;

struct PositionData {
  std::int64_t rowid = 0;
  std::vector<Cell> vals;
};

// "17|sMEIER|i3"; values that would make it longer than 512 characters are left out, so
// such a position names the record by its rowid alone.
std::string EncodePosition(std::int64_t rowid, const std::vector<Cell>& vals);
// The same into a string, whose storage is reused.
void EncodePosition(std::int64_t rowid, const std::vector<Cell>& vals, std::string& out);
bool DecodePosition(std::string_view text, PositionData* out);

}  // namespace lrd::store::detail
