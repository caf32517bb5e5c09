#include "platform/os/telephony.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>


extern char** environ;

namespace lrd::os {
namespace {

std::mutex& Guard() {
  static std::mutex m;
  return m;
}
CallRecorder* recorder = nullptr;
std::string& HandlerProgram() {
  static std::string program = "xdg-open";
  return program;
}

// What a telephone dials, and the separators people write between the digits.
bool Dialable(char c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '*' || c == '#' || c == '-' || c == '.' || c == '(' || c == ')';
}

// Starts the handler with the address as its only argument; a thread of its own reaps it.
void StartHandler(const std::string& program, const std::string& uri) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string prog = program;
  std::string arg = uri;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, prog.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return;
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

}  // namespace

std::string TelUri(std::string_view number) {
  std::string uri = "tel:";
  for (char c : number) {
    if (!Dialable(c)) continue;
    uri += c == '#' ? std::string("%23") : std::string(1, c);  // '#' would start a fragment
  }
  return uri;
}

void RequestMakeCall(const CallRequest& request) {
  std::string program;
  {
    std::lock_guard lock(Guard());
    if (recorder) {
      recorder->calls_.push_back(request);
      return;
    }
    program = HandlerProgram();
  }
  const std::string uri = TelUri(request.destination);
  if (uri == "tel:") return;  // nothing to dial
  StartHandler(program, uri);
}

CallRecorder::CallRecorder() {
  std::lock_guard lock(Guard());
  outer_ = recorder;
  recorder = this;
}

CallRecorder::~CallRecorder() {
  std::lock_guard lock(Guard());
  recorder = outer_;
}

void SetCallHandlerProgram(std::string program) {
  std::lock_guard lock(Guard());
  HandlerProgram() = std::move(program);
}

}  // namespace lrd::os
