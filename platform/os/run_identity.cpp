/*
 * Names a process by its pid and its start time from /proc, and later tests such a name by reading
 * the start time again and comparing the texts. ThisRun puts host and boot id in front, and
 * RunMayBeAlive checks these before the process; ThisProcess and ProcessRuns use the short form.
 * Both names are built once, at the first call.
 */
#include "platform/os/run_identity.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace lrd::os {
namespace {

struct Run {
  std::string host, boot;
  long pid = 0;
  std::string started;
};

std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "-";
  std::string host(name);
  // Blanks separate the fields of the run text, so one inside the host name would shift the
  // others.
  for (char& c : host)
    if (c == ' ') c = '_';
  return host.empty() ? "-" : host;
}

std::string BootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  return in >> id ? id : "-";
}

// Field 22 of /proc/PID/stat: the process's start in clock ticks since boot, which
// tells a process from a later one that got the same number.
std::string StartTicks(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may itself hold blanks and parentheses, so fields are counted from the
  // last ")".
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return {};
  std::istringstream fields(stat.substr(name_end + 1));
  std::string field;
  // After the name: state is field 3, so the start time is the 20th from here.
  for (int i = 3; i <= 22; ++i)
    if (!(fields >> field)) return {};
  return field;
}

bool Parse(std::string_view text, Run* run) {
  std::istringstream in{std::string(text)};
  return static_cast<bool>(in >> run->host >> run->boot >> run->pid >> run->started) && run->pid > 0;
}

}  // namespace

const std::string& ThisRun() {
  static const std::string run = [] {
    const long pid = static_cast<long>(::getpid());
    return HostName() + " " + BootId() + " " + std::to_string(pid) + " " + StartTicks(pid);
  }();
  return run;
}

bool RunMayBeAlive(std::string_view text) {
  Run run;
  if (!Parse(text, &run) || run.host != HostName()) return true;
  if (run.boot != BootId()) return false;
  // A process that is gone gives an empty text, which cannot equal the field Parse has read.
  return StartTicks(run.pid) == run.started;
}

const std::string& ThisProcess() {
  static const std::string tag = [] {
    const long pid = static_cast<long>(::getpid());
    return std::to_string(pid) + "." + StartTicks(pid);
  }();
  return tag;
}

bool ProcessRuns(std::string_view tag) {
  const std::size_t dot = tag.find('.');
  // Nine digits fit any long. Empty ticks are refused because StartTicks gives an empty text for a
  // missing process, which "123." would otherwise match.
  if (dot == std::string_view::npos || dot == 0 || dot > 9 || dot + 1 == tag.size()) return false;
  long pid = 0;
  for (char c : tag.substr(0, dot)) {
    if (c < '0' || c > '9') return false;
    pid = pid * 10 + (c - '0');
  }
  return StartTicks(pid) == tag.substr(dot + 1);
}

}  // namespace lrd::os
