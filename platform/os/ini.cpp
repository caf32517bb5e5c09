/*
 * Reads and writes single settings by loading the whole INI file on each call; nothing is cached,
 * so changes made by other programs are seen at the next read. A read parses the file and looks
 * the key up, giving the fallback when there is none. A write checks all names and values first,
 * then loads, changes and replaces the file under one lock, so two threads cannot lose each
 * other's changes.
 */
#include "platform/os/ini.h"

#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os/ini_document.h"
#include "platform/os/ini_folder.h"
#include "platform/text/text.h"

namespace lrd::os {

namespace {

// Serialises read-modify-write cycles of the process's threads.
std::mutex iniMutex;

// Reads and writes cut the name alike, so a section with an overlong name is found again.
std::string SectionName(std::string_view section) { return text::CutTo(section, kIniSectionMax); }

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Refuses names that would not read back as written: a line break would split the line, a leading
// "[" or ";" would make it a header or a comment, and parsing trims blanks at the ends.
bool UsableName(std::string_view name, char forbidden) {
  return !name.empty() && !HasLineBreak(name) && name.find(forbidden) == std::string_view::npos &&
         name.front() != '[' && name.front() != ';' && name.front() != ' ' && name.back() != ' ';
}

// A missing file gives an empty document, from which the first write builds the file.
IniDocument Load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return IniDocument::Parse(text.str());
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the text to a temporary file beside `path`, flushes it to disk and renames
// it over `path`; the file keeps the mode it had.
bool ReplaceFile(const std::filesystem::path& path, std::string_view text) {
  std::string tmp = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
  // mkstemp fills in the X's in place, so tmp holds the real name from here on.
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return false;
  struct stat old {};
  bool ok = WriteAll(fd, text);
  // mkstemp gives mode 0600. An existing file's mode is carried over; a new file stays with its
  // owner only.
  if (ok && ::stat(path.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && ::fsync(fd) == 0;
  // close stands on the left so that it runs even after a failure.
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Flushing the folder makes the rename itself last through a crash. Its result is ignored
  // because the new file is already in place.
  if (const int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

// The folders that are missing, for their owner only (the INI files hold the program's
// settings of each window).
bool MakeFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
  if (!MakeFolders(folder.parent_path())) return false;
  // EEXIST counts as success, since another process may have made the folder in the meantime.
  return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

std::string GetIni(std::string_view section, std::string_view key, std::string_view fallback,
                   std::string_view file) {
  const auto path = IniFilePath(file);
  if (!path) return std::string(fallback);
  std::lock_guard lock(iniMutex);
  auto value = Load(*path).Get(SectionName(section), key);
  return value ? *value : std::string(fallback);
}

long GetIniNumber(std::string_view section, std::string_view key, long fallback, std::string_view file) {
  const std::string text = GetIni(section, key, "", file);
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  // from_chars does not accept a "+", so it is dropped: "+5" gives 5. "+-5" keeps it and is
  // refused.
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  long value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text must be used up: "12px" gives the fallback, as does a number too large for
  // long.
  if (t.empty() || ec != std::errc{} || end != t.data() + t.size()) return fallback;
  return value;
}

bool PutIniValues(std::string_view section, const IniValues& values, std::string_view file) {
  const auto path = IniFilePath(file);
  const std::string name = SectionName(section);
  if (!path || !UsableName(name, ']')) return false;
  // All pairs are checked before the file is touched, so one bad pair leaves nothing half written.
  for (const auto& [key, value] : values)
    if (!UsableName(key, '=') || HasLineBreak(value)) return false;
  std::lock_guard lock(iniMutex);
  if (!MakeFolders(path->parent_path())) return false;
  IniDocument doc = Load(*path);
  // For a key given twice, the later value stays.
  for (const auto& [key, value] : values) doc.Set(name, key, value);
  return ReplaceFile(*path, doc.Text());
}

bool PutIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file) {
  return PutIniValues(section, {{std::string(key), std::string(value)}}, file);
}

bool PutIni(std::string_view section, std::string_view key, long value, std::string_view file) {
  return PutIni(section, key, std::to_string(value), file);
}

}  // namespace lrd::os
