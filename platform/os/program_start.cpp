/*
 * Turns an argument vector into a child process, or into a record while a ProgramStartRecorder
 * exists. Both start functions go through Spawn, which asks RecordStart first and reports pid 0
 * for a recorded start. A child still running is handed to LetRun, which waits for its end on a
 * detached thread. The recorder pointer and the recorded starts are shared between threads under
 * the mutex from Guard.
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
  // Tells an empty quoted argument from no argument: a "" b gives a, an empty text and b, while a
  // run of blanks adds nothing. A quote left open takes in the rest of the line.
  bool any = false;
  for (char c : commandLine) {
    if (c == '"') {
      inQuotes = !inQuotes;
      any = true;
    } else if ((c == ' ' || c == '\t') && !inQuotes) {
      if (any) args.push_back(std::move(current));
      // A moved-from string has unspecified contents, so it is cleared before the next argument.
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

// True when a test records the start instead.
bool RecordStart(const std::vector<std::string>& argv) {
  std::lock_guard lock(Guard());
  if (recorder) recorder->starts_.push_back(argv);
  return recorder != nullptr;
}

namespace {

// Spawns the program (or records the start, *pid 0); false when it could not start.
bool Spawn(const std::vector<std::string>& argv, pid_t* pid) {
  *pid = 0;
  if (argv.empty() || argv.front().empty()) return false;
  if (RecordStart(argv)) return true;
  std::vector<std::string> args = argv;
  std::vector<char*> pointers;
  // The pointers refer to the strings in args, so args must not change or go away before the
  // spawn.
  for (std::string& a : args) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const int rc = posix_spawnp(pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // After a failed spawn the pid is unspecified, so it goes back to 0.
  if (rc != 0) *pid = 0;
  return rc == 0;
}

// The program runs on by itself; its end is collected so it leaves no zombie.
void LetRun(pid_t pid) {
  if (pid == 0) return;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace

bool StartProgram(const std::vector<std::string>& argv) {
  pid_t pid = 0;
  if (!Spawn(argv, &pid)) return false;
  LetRun(pid);
  return true;
}

bool StartProgramChecked(const std::vector<std::string>& argv, std::chrono::milliseconds grace) {
  pid_t pid = 0;
  if (!Spawn(argv, &pid)) return false;
  if (pid == 0) return true;  // recorded
  const auto until = std::chrono::steady_clock::now() + grace;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    // The child has been collected here, so it must not reach LetRun: its number may already
    // belong to another process. An exit code other than 0 and death by a signal both count as
    // failure.
    if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  LetRun(pid);
  return true;
}

bool IsWebAddress(std::string_view address) {
  address = text::Trim(address);
  // The prefixes are 7 and 8 characters long, so a prefix with nothing after it is refused.
  return (StartsWithNoCase(address, "http://") && address.size() > 7) ||
         (StartsWithNoCase(address, "https://") && address.size() > 8);
}

bool OpenWebAddress(std::string_view address) {
  if (!IsWebAddress(address)) return false;
  return StartProgramChecked({"xdg-open", std::string(text::Trim(address))}, kOpenerAnswer);
}

ProgramStartRecorder::ProgramStartRecorder() {
  std::lock_guard lock(Guard());
  // Recorders nest: the newest takes the starts and its destructor puts the outer one back, so
  // they must end in the reverse order of their creation.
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
