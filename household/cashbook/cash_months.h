#pragma once
// The months as the cash book names them in its month list, title and statement.
#include <array>

namespace lrd {

inline constexpr std::array<const char*, 12> kCashMonthNames = {"Januar", "Februar", "März",      "April",
                                                                "Mai",    "Juni",    "Juli",      "August",
                                                                "September", "Oktober", "November", "Dezember"};

}  // namespace lrd
