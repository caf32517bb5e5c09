/*
 * Splits command lines and starts programs without waiting for them to end. Web addresses take the
 * same route, as an argument of xdg-open. While a ProgramStartRecorder exists, starts are only
 * noted in it and reported as successful; one mutex guards both the current recorder and its list.
 */
#include "platform/os/program_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

#include "platform/text/text.h"

extern char** environ;

namespace lrd::os {
namespace {

std::mutex& Guard() {
  static std::mutex m;
  return m;
}
ProgramStartRecorder* recorder = nullptr;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && text::CompareNoCase(s.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> args;
  std::string current;
  bool inQuotes = false;
  // Tells an empty quoted argument from no argument: a "b c" "" gives three, the last one empty.
  bool any = false;
  for (char c : commandLine) {
    if (c == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if ((c == ' ' || c == '\t') && !inQuotes) {
      if (any) args.push_back(std::move(current));
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) args.push_back(std::move(current));
  return args;
}

bool StartProgram(const std::vector<std::string>& argv) {
  if (argv.empty() || argv.front().empty()) return false;
  {
    std::lock_guard lock(Guard());
    if (recorder) {
      recorder->starts_.push_back(argv);
      return true;
    }
  }
  // posix_spawnp takes writable strings, hence the copy. args must not change once the pointers
  // are taken.
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  // The program reads from /dev/null and so cannot take this process's input.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return false;
  // The ended child must be waited for or it stays as a zombie; a detached thread does this
  // without holding up the caller.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool IsWebAddress(std::string_view address) {
  address = text::Trim(address);
  return (StartsWithNoCase(address, "http://") && address.size() > 7) ||
         (StartsWithNoCase(address, "https://") && address.size() > 8);
}

bool OpenWebAddress(std::string_view address) {
  if (!IsWebAddress(address)) return false;
  return StartProgram({"xdg-open", std::string(text::Trim(address))});
}

ProgramStartRecorder::ProgramStartRecorder() {
  std::lock_guard lock(Guard());
  // Recorders nest: the newest gets the starts and its end brings back the outer one, so they must
  // end in reverse order.
  outer_ = recorder;
  recorder = this;
}

ProgramStartRecorder::~ProgramStartRecorder() {
  std::lock_guard lock(Guard());
  recorder = outer_;
}

std::vector<std::vector<std::string>> ProgramStartRecorder::Starts() const {
  std::lock_guard lock(Guard());
  return starts_;
}

}  // namespace lrd::os
