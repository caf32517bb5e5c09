/*
 * Creates the store file and other files with rights for the owner alone, and narrows the rights
 * of store files that are already there.
 */
#include "platform/store/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace lrd::store::detail {
namespace {

constexpr mode_t kOwnerOnly = 0600;

void TakeOthersRights(const std::string& path) {
  struct stat st {};
  // Touches regular files of the process's own user that grant others something; the mask turns
  // 0664 into 0600.
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) && st.st_uid == ::geteuid())
    ::chmod(path.c_str(), st.st_mode & 0700);
}

}  // namespace

void KeepPrivate(const std::string& path, bool keepMode) {
  // O_EXCL makes the test for an existing file and its creation one step, so the file has its
  // narrow mode from the start.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno == EEXIST && !keepMode)
    for (const char* side : {"", "-wal", "-shm", "-journal"}) TakeOthersRights(path + side);
}

bool WritePrivateFile(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) return false;
  std::string_view left = text;
  bool ok = true;
  while (ok && !left.empty()) {
    // A write may take part of the text or be interrupted by a signal, so the loop goes on with
    // what is left.
    const ssize_t n = ::write(fd, left.data(), left.size());
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) left.remove_prefix(static_cast<std::size_t>(n));
  }
  return ::close(fd) == 0 && ok;
}

}  // namespace lrd::store::detail
