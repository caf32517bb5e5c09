#pragma once
// Plain files named the way the program's own texts name them ("C:\TMPX\DISK1\A.TXT",
// "A:\*.*"): a drive letter, then folders separated by "\". Each drive letter is a
// folder set in section "Drives" of LRD.INI ("A=/media/floppy0"); C: is the data
// folder (the current folder) unless set. A name never reaches outside its drive's
// folder: "." and ".." as folder names, "/" and NUL are refused as "path not found".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::os {

// The plain-file driver's error numbers.
namespace dos_error {
inline constexpr int None = 0;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int AccessDenied = 5;
inline constexpr int NotReady = 21;
inline constexpr int DiskFull = 39;
inline constexpr int AlreadyExists = 80;
}  // namespace dos_error

inline constexpr const char* kDriveIni = "LRD.INI";
inline constexpr const char* kDriveSection = "Drives";

struct DosPath {
  std::filesystem::path path;  // empty when refused or the drive is not ready
  int error = dos_error::None;
};
DosPath ResolveDosPath(std::string_view name);

struct DosEntry {
  std::string name;
  bool folder = false;
};
// The entries whose names match the pattern's last part ("*.*", "A?.TXT", matched
// without regard to case), searched in the folder the pattern names (the current
// folder when it names none), sorted by name. A folder other than a drive's own
// folder also lists "." and ".." first, as the plain-file driver does.
std::vector<DosEntry> SearchDos(std::string_view pattern, bool filesOnly = false);
// The pattern's last part matches the name.
bool DosNameMatches(std::string_view mask, std::string_view name);

// Copies a file; a target that is a folder receives it under its own name. The copy
// is written beside the target and renamed over it only when complete, so a failed
// copy leaves any earlier target untouched and no partial file behind.
int CopyDosFile(std::string_view source, std::string_view target);
// Removes a file (never a folder).
int RemoveDosFile(std::string_view name);
// What making the folder the current one would answer: 0, or why it cannot.
int EnterDosFolder(std::string_view name);
// Creates one folder (its parent must exist).
int MakeDosFolder(std::string_view name);

}  // namespace lrd::os
