/*
 * Builds one setting per field, in field order, and takes picture and colour from the parsed
 * format column at the same position; a field the format does not reach keeps its default
 * settings.
 */
#include "collections/engine/list_columns.h"

#include <array>
#include <cstdint>
#include <optional>

#include "platform/text/list_format.h"
#include "platform/text/text.h"

namespace lrd::collections {
namespace {

// Text colours, 0x00BBGGRR.
constexpr std::int32_t kCategoryColour = 0x804000;
constexpr std::int32_t kNameColour = 0x008000;

}  // namespace

std::vector<ListColumnSetting> ListColumns(std::string_view format, const std::vector<std::string>& fields,
                                           std::string_view categoryField) {
  const std::optional<text::ListFormat> parsed = text::ParseListFormat(format);
  std::vector<ListColumnSetting> out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    ListColumnSetting& s = out.emplace_back(ListColumnSetting{.field = fields[i]});
    // A format that does not parse, or one with 8 columns for 9 fields, leaves the uncovered
    // fields with nothing but their name.
    const text::ListColumn* column = parsed && i < parsed->columns.size() ? &parsed->columns[i] : nullptr;
    if (!column) continue;
    if (!column->picture.empty()) s.picture = "@" + column->picture;
    if (column->colours) {
      const std::int32_t fg = text::CompareNoCase(fields[i], categoryField) == 0 ? kCategoryColour : kNameColour;
      // fg is captured by value because the callback outlives this pass of the loop.
      s.colours = [fg] { return std::array<std::int32_t, 4>{fg, -1, -1, -1}; };
    }
  }
  return out;
}

}  // namespace lrd::collections
