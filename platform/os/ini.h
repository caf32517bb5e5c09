#pragma once
// Reading and writing settings in INI files of the INI folder (ini_folder.h).
// Section names are cut to 79 characters; section and key names are case-insensitive.
// A write replaces the file atomically, so a crash leaves the old or the new file. A file
// the program cannot read or may not write is never replaced: its readable settings are
// used and a write fails, leaving it byte for byte as it was.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lrd::os {

inline constexpr std::size_t kIniSectionMax = 79;

// The key's value, or `fallback` when the file, the section or the key is missing,
// the file cannot be read or the file name is refused.
std::string GetIni(std::string_view section, std::string_view key, std::string_view fallback,
                   std::string_view file);

// The key's value as a whole number, or `fallback` when it is missing or is not a
// whole number (blanks around it are allowed).
long GetIniNumber(std::string_view section, std::string_view key, long fallback, std::string_view file);

// Writes the key; creates the folder, the file and the section when needed. Returns
// false, writing nothing, when the file name is refused, a name or the value holds a
// line break (or a name a character of the layout: "]" in a section, "=" in a key, a
// leading "[" or ";"), or the file cannot be read, may not be written or the write
// fails; IniWriteError() then says why.
bool PutIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file);
bool PutIni(std::string_view section, std::string_view key, long value, std::string_view file);

// Writes several keys of one section in one rewrite, in the given order: either all of
// them or, when one is refused or the write fails, none.
using IniValues = std::vector<std::pair<std::string, std::string>>;
bool PutIniValues(std::string_view section, const IniValues& values, std::string_view file);

// Why the calling thread's last failed write failed, as a sentence for the user.
std::string IniWriteError();

// Tests: every write from now on fails at writing its data with this errno (ENOSPC as a
// full disk would); 0 ends it.
void InjectIniWriteError(int error);

}  // namespace lrd::os
