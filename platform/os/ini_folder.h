#pragma once
// Where INI files live: $LRD_INI_DIR when set, else $XDG_CONFIG_HOME/larido, else
// ~/.config/larido. A file name names a file in that folder only.
#include <filesystem>
#include <optional>
#include <string_view>

namespace lrd::os {

std::filesystem::path IniFolder();

// The path of the INI file `name` inside the INI folder; nullopt when the name is
// empty or "." or holds "..", "/", "\" or NUL, so no name can reach outside it.
std::optional<std::filesystem::path> IniFilePath(std::string_view name);

}  // namespace lrd::os
