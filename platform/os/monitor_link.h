#pragma once
// A link to a local monitor program: a Unix-domain stream socket named after the
// monitor in the user's runtime folder ($XDG_RUNTIME_DIR/larido-<name>.sock). Each
// message is one line; the monitor answers each with one line. Every wait is short, so
// a stuck monitor never holds the program up for long, and any failure closes the link.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lrd::os {

// The socket's path; nothing without a runtime folder or for a name that is not a
// plain file name (empty, "/", "..", a control character).
std::optional<std::string> MonitorSocketPath(std::string_view name);

class MonitorLink {
 public:
  MonitorLink() = default;
  ~MonitorLink();
  MonitorLink(const MonitorLink&) = delete;
  MonitorLink& operator=(const MonitorLink&) = delete;

  // False when no monitor of that name listens.
  bool Connect(std::string_view name);
  bool Connected() const { return fd_ >= 0; }
  // Sends the line and waits for the monitor's answer; false (and closed) on a failure
  // or when either wait runs out.
  bool Send(std::string_view line, std::chrono::milliseconds timeout = std::chrono::milliseconds(200));
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace lrd::os
