/*
 * Keeps one report run's page files in a private temporary folder and writes page numbers over the
 * placeholder in them. The folder's name carries the process tag between a fixed prefix and a
 * random suffix; RemoveStalePageFolders reads that tag back to delete folders whose process has
 * ended.
 */
#include "platform/report/page_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/os/run_identity.h"

namespace lrd::report {
namespace {

constexpr std::string_view kPlaceholder = "Page xxxxx of xxxxx";
constexpr std::string_view kPrefix = "larido-report-";

std::string TempRoot() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes all of text to fd; false on a short or failed write.
bool WriteAll(int fd, std::string_view text) {
  // One write may take only part of the text, so the rest goes round again; a call interrupted by
  // a signal is repeated.
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

void RemoveStalePageFolders() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(TempRoot(), ec)) {
    const std::string name = entry.path().filename().string();
    // The last dash parts the tag from mkdtemp's suffix, which holds no dash. In
    // "larido-report-abc" it is at 13, inside the 14-character prefix, so that name is skipped.
    const std::size_t end = name.rfind('-');
    if (!name.starts_with(kPrefix) || end == std::string::npos || end < kPrefix.size()) continue;
    struct stat st {};
    // Only real folders of this user: never a link, nor another's folder.
    if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    const std::string tag = name.substr(kPrefix.size(), end - kPrefix.size());
    if (tag.find('.') == std::string::npos || os::ProcessRuns(tag)) continue;
    std::filesystem::remove_all(entry.path(), ec);
  }
}

bool PageFolder::Create() {
  Remove();
  std::string pattern = TempRoot() + "/" + std::string(kPrefix) + os::ThisProcess() + "-XXXXXX";
  // mkdtemp writes the final name over the Xs, so it needs a writable, null-terminated copy.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) {  // mkdtemp makes it 0700
    error_ = ErrnoText(pattern);
    return false;
  }
  path_ = buffer.data();
  return true;
}

std::string PageFolder::Write(int n, const Page& page) {
  char name[32];
  std::snprintf(name, sizeof name, "/p%04d.pg", n);
  const std::string path = path_ + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error_ = ErrnoText(path);
    return {};
  }
  const bool written = WriteAll(fd, PageFileText(page));
  // close may change errno, so the failed write's own error is kept for the message.
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    errno = written ? errno : saved;
    error_ = ErrnoText(path);
    ::unlink(path.c_str());
    return {};
  }
  return path;
}

void PageFolder::Remove() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}

std::string PageNumberText(int page, int pages) {
  std::string text = "Page " + std::to_string(page) + " of " + std::to_string(pages);
  if (text.size() > kPlaceholder.size()) text.resize(kPlaceholder.size());
  // Spaces fill the text to the placeholder's 19 characters, the odd one on the right: "Page 3 of
  // 12" has 12, so 3 go before it and 4 after.
  const size_t pad = kPlaceholder.size() - text.size();
  return std::string(pad / 2, ' ') + text + std::string(pad - pad / 2, ' ');
}

bool StampPageNumber(const std::string& path, int page, int pages) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  // Others may read the page meanwhile, not change it.
  bool stamped = false;
  // The lock is tried once without waiting; while another holder has it, the page stays unstamped
  // and the result is false.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    std::string text;
    char block[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<size_t>(n));
    // The text is searched only when reading reached the end of the file (n is 0); after a read
    // error nothing is written.
    const size_t at = n == 0 ? text.find(kPlaceholder) : std::string::npos;
    if (at != std::string::npos) {
      const std::string stamp = PageNumberText(page, pages);
      stamped = ::pwrite(fd, stamp.data(), stamp.size(), static_cast<off_t>(at)) == static_cast<ssize_t>(stamp.size());
    }
    ::flock(fd, LOCK_UN);
  }
  ::close(fd);
  return stamped;
}

}  // namespace lrd::report
