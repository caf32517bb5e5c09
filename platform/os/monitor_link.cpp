/*
 * Sends one-line messages to a monitor over a non-blocking local socket and waits for a line in
 * answer. The socket never blocks by itself: all waiting is done by polling against a deadline.
 * fd_ is the whole state, -1 meaning closed, and a failed exchange closes the link, so the caller
 * must connect again before the next message.
 */
#include "platform/os/monitor_link.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lrd::os {

namespace {

bool PlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Taken as unsigned, bytes from 0x80 up are not mistaken for control characters, so UTF-8 names
  // pass.
  for (unsigned char c : name)
    if (c == '/' || c < 0x20 || c == 0x7F) return false;
  return true;
}

// Waits for the socket to be ready for `events`, within the time left.
bool Ready(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // The time left is worked out anew on each pass, so a wait broken by a signal does not start
    // over in full.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() < 0) return false;
    pollfd p{fd, events, 0};
    const int n = poll(&p, 1, static_cast<int>(left.count()));
    // A hang-up or error without the wanted event counts as not ready.
    if (n > 0) return (p.revents & events) != 0;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

}  // namespace

std::optional<std::string> MonitorSocketPath(std::string_view name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || runtime[0] != '/' || !PlainName(name)) return std::nullopt;
  std::string path = std::string(runtime) + "/larido-" + std::string(name) + ".sock";
  // The path needs room for its closing NUL, which Connect copies along with it.
  if (path.size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
  return path;
}

MonitorLink::~MonitorLink() { Close(); }

bool MonitorLink::Connect(std::string_view name) {
  // The earlier link is given up even if the new connection then fails.
  Close();
  const auto path = MonitorSocketPath(name);
  if (!path) return false;
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path, path->c_str(), path->size() + 1);
  // A local stream socket connects at once or not at all (EAGAIN: the monitor is busy).
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

bool MonitorLink::Send(std::string_view line, std::chrono::milliseconds timeout) {
  if (fd_ < 0) return false;
  // One deadline covers both sending and the answer.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string out(line);
  out += '\n';
  std::size_t sent = 0;
  while (sent < out.size()) {
    // The link is closed because part of the line may already be sent, and a further message would
    // run on from it.
    if (!Ready(fd_, POLLOUT, deadline)) return Close(), false;
    // MSG_NOSIGNAL turns a vanished monitor into an error; otherwise SIGPIPE could end the
    // program.
    const ssize_t n = ::send(fd_, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return Close(), false;
    if (n > 0) sent += static_cast<std::size_t>(n);
  }
  for (;;) {
    // Were the link kept open, a late answer would be taken for the next message's.
    if (!Ready(fd_, POLLIN, deadline)) return Close(), false;
    char buf[64];
    const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return Close(), false;
    if (n > 0 && std::memchr(buf, '\n', static_cast<std::size_t>(n))) return true;
  }
}

void MonitorLink::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace lrd::os
