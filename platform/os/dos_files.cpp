/*
 * Turns names with drive letters and backslashes into paths of the host system, and searches,
 * copies, removes and checks files and folders under them. ResolveDosPath is the common way in:
 * DriveFolder supplies the starting folder of a drive, ExistingName the true spelling of each
 * further part, and callers stop when it reports an error. Results are dos_error numbers, except
 * that SearchDos answers a refused or unreadable folder with an empty list. Nothing is remembered
 * between calls, so a changed drive setting applies to the next name that uses the drive.
 */
#include "platform/os/dos_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/os/ini.h"

namespace lrd::os {

namespace fs = std::filesystem;

namespace {

// Changes a to z only, whatever the locale; "ä" and "Ä" in file names therefore count as
// different.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Only blanks at the end go: "A.TXT  " becomes "A.TXT", and a name of nothing but blanks becomes
// empty, which ResolveDosPath refuses.
std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

int ErrorOf(int err) {
  switch (err) {
    case 0: return dos_error::None;
    case ENOENT: return dos_error::FileNotFound;
    case ENOTDIR: return dos_error::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return dos_error::AccessDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return dos_error::DiskFull;
    case EEXIST: return dos_error::AlreadyExists;
    // Unlisted errors become a refusal, so that no failure can be taken for success.
    default: return dos_error::AccessDenied;
  }
}

// Expects a capital letter. A setting wins over the built-in folders of C and A, and one that is
// not an absolute path makes the drive "not ready" instead of falling back to them. Whether the
// folder exists is not checked here.
std::optional<fs::path> DriveFolder(char drive) {
  const std::string key(1, drive);
  const std::string set = GetIni(kDriveSection, key, "", kDriveIni);
  if (!set.empty()) {
    const fs::path p(set);
    if (p.is_absolute()) return p;
    return std::nullopt;
  }
  if (drive == 'C') return fs::current_path();
  if (drive == 'A') return fs::path("/media/floppy0");
  return std::nullopt;
}

// Both views point into the name passed to SplitLast and are valid only as long as its text.
struct Split {
  std::string_view folder;  // with its drive, without the last "\"
  std::string_view last;
};
Split SplitLast(std::string_view name) {
  const size_t bar = name.find_last_of('\\');
  // "C:\TMP\*.TXT" gives "C:\TMP" and "*.TXT". For "\A.TXT" the backslash itself is kept as the
  // folder; an empty folder would mean the current one.
  if (bar != std::string_view::npos) return {name.substr(0, bar == 0 ? 1 : bar), name.substr(bar + 1)};
  if (name.size() >= 2 && name[1] == ':') return {name.substr(0, 2), name.substr(2)};
  return {{}, name};
}

// A drive's own folder: "C:", "C:\" or "\".
bool IsDriveRoot(std::string_view folder) {
  folder = TrimRight(folder);
  if (folder.size() >= 2 && folder[1] == ':') folder.remove_prefix(2);
  return folder.empty() || folder == "\\";
}

bool SameNoCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return UpperAscii(x) == UpperAscii(y); });
}

// Names are found without regard to case, as on the plain-file driver's disks: the
// entry of the folder that matches, else the name as given (for one to be created).
std::string ExistingName(const fs::path& folder, std::string_view part) {
  std::error_code ec;
  // An exact spelling wins. Otherwise the smallest match in byte order is taken, so the result
  // does not depend on the order of the directory: "A.TXT" finds "A.txt" before "a.txt".
  if (fs::exists(folder / std::string(part), ec)) return std::string(part);
  std::string found;
  for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (SameNoCase(name, part) && (found.empty() || name < found)) found = name;
  }
  return found.empty() ? std::string(part) : found;
}

int StatError(const fs::path& p, struct stat& st) { return ::stat(p.c_str(), &st) == 0 ? 0 : ErrorOf(errno); }

// Writes all of data to fd; false on the first failure (errno says why).
bool WriteAll(int fd, const char* data, size_t n) {
  // One write may take fewer bytes than offered, so the rest is offered again; an interrupted call
  // is repeated.
  while (n > 0) {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

DosPath ResolveDosPath(std::string_view name) {
  name = TrimRight(name);
  // A "/" must not reach the path below: an absolute part would replace the drive's folder when
  // appended. A NUL would cut the name short in the system calls.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return {{}, dos_error::PathNotFound};
  std::optional<fs::path> root;
  if (name.size() >= 2 && name[1] == ':') {
    const char drive = UpperAscii(name[0]);
    if (drive < 'A' || drive > 'Z') return {{}, dos_error::PathNotFound};
    root = DriveFolder(drive);
    if (!root) return {{}, dos_error::NotReady};
    name.remove_prefix(2);
  } else if (name.front() == '\\') {
    root = DriveFolder('C');
    if (!root) return {{}, dos_error::NotReady};
  } else {
    // A plain relative name starts in the current folder even if C: is set elsewhere, while a
    // leading backslash means the folder of C:.
    root = fs::current_path();
  }
  fs::path path = *root;
  while (!name.empty()) {
    const size_t bar = name.find('\\');
    const std::string_view part = name.substr(0, bar);
    name = bar == std::string_view::npos ? std::string_view{} : name.substr(bar + 1);
    // "C:\TMPX\A.TXT" arrives here as "", "TMPX" and "A.TXT". Skipping empty parts also makes
    // "C:A.TXT" equal to "C:\A.TXT" and ignores doubled or final backslashes.
    if (part.empty()) continue;
    if (part == "." || part == "..") return {{}, dos_error::PathNotFound};
    // Each part is looked up in the folder resolved so far. A missing one keeps its given spelling
    // without an error, so callers must test for existence themselves.
    path /= ExistingName(path, part);
  }
  return {path, dos_error::None};
}

namespace {

// Glob with "*" and "?" (one backtrack point for "*"), without regard to case.
bool Glob(std::string_view mask, std::string_view n) {
  size_t m = 0, i = 0, star = std::string::npos, mark = 0;
  while (i < n.size()) {
    if (m < mask.size() && (mask[m] == '?' || UpperAscii(mask[m]) == UpperAscii(n[i]))) {
      ++m;
      ++i;
    } else if (m < mask.size() && mask[m] == '*') {
      // The star first stands for nothing; its place and the current position in the name are kept
      // for a retry.
      star = m++;
      mark = i;
    } else if (star != std::string::npos) {
      // On a mismatch the last star takes one more character. With "*.TXT" and "A.B.TXT" the first
      // dot fails at "B", and the retries reach the second dot, where the rest fits.
      m = star + 1;
      i = ++mark;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*') ++m;
  return m == mask.size();
}

}  // namespace

// The second try with an added dot also lets "A.*" find a file named just "A".
bool DosNameMatches(std::string_view mask, std::string_view name) {
  if (mask == "*.*" || mask == "*") return true;
  if (Glob(mask, name)) return true;
  // A name without an extension also matches as "NAME.", so "*." finds it.
  return name.find('.') == std::string_view::npos && Glob(mask, std::string(name) + ".");
}

std::vector<DosEntry> SearchDos(std::string_view pattern, bool filesOnly) {
  pattern = TrimRight(pattern);
  const Split split = SplitLast(pattern);
  std::vector<DosEntry> found;
  // A pattern that ends in a backslash names no entries.
  if (split.last.empty()) return found;
  // An empty folder part is handled here because ResolveDosPath refuses an empty name.
  const DosPath folder = split.folder.empty() ? DosPath{fs::current_path()} : ResolveDosPath(split.folder);
  if (folder.error != dos_error::None) return found;
  std::error_code ec;
  fs::directory_iterator it(folder.path, ec);
  if (ec) return found;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().string();
    // A name holding "\" cannot be written as a plain-file name without naming another.
    if (name.find('\\') != std::string::npos) continue;
    // Links are followed, so a link to a folder counts as a folder; an entry whose type cannot be
    // found out counts as a file.
    const bool isFolder = it->is_directory(ec);
    if (filesOnly && isFolder) continue;
    if (DosNameMatches(split.last, name)) found.push_back({name, isFolder});
  }
  std::sort(found.begin(), found.end(), [](const DosEntry& a, const DosEntry& b) { return a.name < b.name; });
  // IsDriveRoot takes an empty text for a drive's root, so "." stands in for the current folder,
  // which does list the dots.
  if (!filesOnly && !IsDriveRoot(split.folder.empty() ? std::string_view(".") : split.folder)) {
    // The directory iterator leaves these two out. They are put in front after sorting, ".."
    // first, so that "." ends up ahead of it.
    for (const char* dots : {"..", "."})
      if (DosNameMatches(split.last, dots)) found.insert(found.begin(), DosEntry{dots, true});
  }
  return found;
}

int CopyDosFile(std::string_view source, std::string_view target) {
  const DosPath from = ResolveDosPath(source);
  if (from.error) return from.error;
  DosPath to = ResolveDosPath(target);
  if (to.error) return to.error;
  struct stat st {};
  if (const int e = StatError(from.path, st)) return e;
  if (!S_ISREG(st.st_mode)) return dos_error::AccessDenied;
  struct stat tst {};
  if (::stat(to.path.c_str(), &tst) == 0 && S_ISDIR(tst.st_mode)) to.path /= from.path.filename();
  // Device and inode are compared instead of names, which also catches a link to the source. The
  // second stat is needed because the target may just have become a file inside a folder.
  if (::stat(to.path.c_str(), &tst) == 0 && tst.st_dev == st.st_dev && tst.st_ino == st.st_ino)
    return dos_error::AccessDenied;  // a file copied onto itself would be emptied

  const int in = ::open(from.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return ErrorOf(errno);
  // For "A.TXT" this is ".A.TXT.XXXXXX" in the target's own folder, since rename cannot cross file
  // systems.
  std::string temp = (to.path.parent_path() / ("." + to.path.filename().string() + ".XXXXXX")).string();
  // Replaces the six X in place and creates the file for its owner only; the source's permission
  // bits are set after the copying.
  const int out = ::mkostemp(temp.data(), O_CLOEXEC);
  if (out < 0) {
    // Taken before the close, which may change errno.
    const int e = ErrorOf(errno);
    ::close(in);
    return e;
  }
  // Keeps the first failure; later steps do not overwrite it, and both files are closed in either
  // case.
  int error = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t r = ::read(in, buffer, sizeof buffer);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      error = ErrorOf(errno);
      break;
    }
    if (r == 0) break;
    if (!WriteAll(out, buffer, static_cast<size_t>(r))) {
      error = ErrorOf(errno);
      break;
    }
  }
  // The data must be on disk before the rename, or a crash could leave the target's name on an
  // incomplete file.
  if (!error && ::fsync(out) != 0) error = ErrorOf(errno);
  ::fchmod(out, st.st_mode & 0777);
  if (::close(out) != 0 && !error) error = ErrorOf(errno);
  ::close(in);
  if (!error && ::rename(temp.c_str(), to.path.c_str()) != 0) error = ErrorOf(errno);
  if (error) ::unlink(temp.c_str());
  return error;
}

int RemoveDosFile(std::string_view name) {
  const DosPath p = ResolveDosPath(name);
  if (p.error) return p.error;
  struct stat st {};
  // Looks at a link itself, not at what it points to, so a link to a folder can be removed and its
  // folder stays.
  if (::lstat(p.path.c_str(), &st) != 0) return ErrorOf(errno);
  if (S_ISDIR(st.st_mode)) return dos_error::AccessDenied;
  return ::unlink(p.path.c_str()) == 0 ? 0 : ErrorOf(errno);
}

int EnterDosFolder(std::string_view name) {
  const DosPath p = ResolveDosPath(name);
  if (p.error) return p.error;
  struct stat st {};
  // A missing folder is reported as "path not found" here, where ErrorOf would say "file not
  // found".
  if (::stat(p.path.c_str(), &st) != 0) return errno == EACCES ? dos_error::AccessDenied : dos_error::PathNotFound;
  if (!S_ISDIR(st.st_mode)) return dos_error::PathNotFound;
  // Entering needs search permission on the folder; the process's current folder is not changed.
  return ::access(p.path.c_str(), X_OK) == 0 ? 0 : dos_error::AccessDenied;
}

int MakeDosFolder(std::string_view name) {
  const DosPath p = ResolveDosPath(name);
  if (p.error) return p.error == dos_error::PathNotFound ? dos_error::PathNotFound : p.error;
  // As names are found without regard to case, "tmp" beside an existing "TMP" is answered with
  // AlreadyExists.
  return ::mkdir(p.path.c_str(), 0777) == 0 ? 0 : ErrorOf(errno);
}

}  // namespace lrd::os
