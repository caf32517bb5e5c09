#include "platform/os/ini.h"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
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

thread_local std::string lastWriteError;
std::atomic<int> injectedWriteError{0};

bool Fail(std::string why) {
  lastWriteError = std::move(why);
  return false;
}

std::string SystemError(int error) {
  if (error == ENOSPC || error == EDQUOT) return "Der Datenträger ist voll.";
  return "Systemfehler " + std::to_string(error) + " (" + std::strerror(error) + ").";
}

// Whether the effective user may read or write the file. Root passes every permission
// check, so for it a file without any such permission bit counts as refused too: a file
// of mode 000 or 444 is its owner's word that it is not to be read or changed.
bool Permitted(const std::filesystem::path& path, const struct stat& st, int want, mode_t bits) {
  return ::faccessat(AT_FDCWD, path.c_str(), want, AT_EACCESS) == 0 && (st.st_mode & bits) != 0;
}

enum class Found { Missing, Readable, Unreadable };

// The file's text; a missing file is an empty document, one that exists but cannot be
// read is not a document at all (its settings must not be taken as empty).
Found Load(const std::filesystem::path& path, IniDocument& doc) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Found::Missing : Found::Unreadable;
  if (!S_ISREG(st.st_mode) || !Permitted(path, st, R_OK, 0444)) return Found::Unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Found::Unreadable;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return Found::Unreadable;
  doc = IniDocument::Parse(text.str());
  return Found::Readable;
}

bool MayWrite(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 || Permitted(path, st, W_OK, 0222);
}

bool WriteAll(int fd, std::string_view data) {
  if (const int error = injectedWriteError.load()) {
    errno = error;
    return false;
  }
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
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) return Fail("Die Datei " + path.filename().string() + " kann nicht geschrieben werden: " + SystemError(errno));
  struct stat old {};
  bool ok = WriteAll(fd, text);
  if (ok && ::stat(path.c_str(), &old) == 0) ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok && !error) error = errno;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    if (!error) error = errno;
    ::unlink(tmp.c_str());
    return Fail("Die Datei " + path.filename().string() + " kann nicht geschrieben werden: " + SystemError(error));
  }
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
  IniDocument doc;
  if (Load(*path, doc) != Found::Readable) return std::string(fallback);
  auto value = doc.Get(SectionName(section), key);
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
  const auto refused = [] { return Fail("Der Name oder der Wert einer Einstellung ist nicht zulässig."); };
  if (!path || !UsableName(name, ']')) return refused();
  for (const auto& [key, value] : values)
    if (!UsableName(key, '=') || HasLineBreak(value)) return refused();
  std::lock_guard lock(iniMutex);
  const std::string shown = path->filename().string();
  if (!MakeFolders(path->parent_path()))
    return Fail("Der Ordner für " + shown + " kann nicht angelegt werden: " + SystemError(errno));
  IniDocument doc;
  if (Load(*path, doc) == Found::Unreadable) return Fail("Die Datei " + shown + " kann nicht gelesen werden.");
  if (!MayWrite(*path)) return Fail("Die Datei " + shown + " ist schreibgeschützt.");
  for (const auto& [key, value] : values) doc.Set(name, key, value);
  return ReplaceFile(*path, doc.Text());
}

std::string IniWriteError() { return lastWriteError; }

void InjectIniWriteError(int error) { injectedWriteError = error; }

bool PutIni(std::string_view section, std::string_view key, std::string_view value, std::string_view file) {
  return PutIniValues(section, {{std::string(key), std::string(value)}}, file);
}

bool PutIni(std::string_view section, std::string_view key, long value, std::string_view file) {
  return PutIni(section, key, std::to_string(value), file);
}

}  // namespace lrd::os
