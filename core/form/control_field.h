// The field a form control shows, by its USE name: "?ADR:Name" shows "ADR:Name".
#pragma once

#include <string_view>

namespace lrd {

inline std::string_view FieldOfControl(std::string_view use) { return use.starts_with('?') ? use.substr(1) : use; }

}  // namespace lrd
