#pragma once
// The columns of a collection's list from its format text and its fields in column
// order: each column's picture is the format's, and a coloured ("*") column shows the
// item's category in brown and any other field in green.
#include <string>
#include <string_view>
#include <vector>

#include "core/browse/list_settings.h"

namespace lrd::collections {

std::vector<ListColumnSetting> ListColumns(std::string_view format, const std::vector<std::string>& fields,
                                           std::string_view categoryField = {});

}  // namespace lrd::collections
