/*
 * Works out where INI files lie from the environment, anew on each call, and joins checked file
 * names to that folder. It creates nothing.
 */
#include "platform/os/ini_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace lrd::os {

namespace {

const char* Env(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to nothing counts as unset.
  return v && *v ? v : nullptr;
}

std::filesystem::path HomeFolder() {
  if (const char* home = Env("HOME")) return home;
  // Without HOME the user database is asked; the current folder is the last resort.
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

std::filesystem::path IniFolder() {
  if (const char* dir = Env("LRD_INI_DIR")) return dir;
  // A relative XDG_CONFIG_HOME is invalid by its own rules and is ignored.
  if (const char* config = Env("XDG_CONFIG_HOME"); config && config[0] == '/')
    return std::filesystem::path(config) / "larido";
  return HomeFolder() / ".config" / "larido";
}

std::optional<std::filesystem::path> IniFilePath(std::string_view name) {
  if (name.empty() || name == ".") return std::nullopt;
  if (name.find("..") != std::string_view::npos) return std::nullopt;
  // The length 3 is needed: without it the view would end at the NUL and not search for it.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return std::nullopt;
  return IniFolder() / std::filesystem::path(std::string(name));
}

}  // namespace lrd::os
