/*
 * Reduces a number to a "tel:" address and passes it to the handler program through
 * StartProgramChecked. While a CallRecorder exists, RequestMakeCall stores the request there
 * instead. The recorder pointer and the program name are shared under the mutex from Guard.
 */
#include "platform/os/telephony.h"

#include <mutex>

#include "platform/os/program_start.h"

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

}  // namespace

std::string TelUri(std::string_view number) {
  std::string uri = "tel:";
  // "(0) 12 #3" becomes "tel:(0)12%233".
  for (char c : number) {
    if (!Dialable(c)) continue;
    uri += c == '#' ? std::string("%23") : std::string(1, c);  // '#' would start a fragment
  }
  return uri;
}

bool RequestMakeCall(const CallRequest& request) {
  std::string program;
  {
    std::lock_guard lock(Guard());
    // The recorder comes before the look at the number, so requests with nothing to dial are
    // recorded too.
    if (recorder) {
      recorder->calls_.push_back(request);
      return true;
    }
    program = HandlerProgram();
  }
  // The lock is released by now, since waiting for the handler's answer would hold up other users
  // of Guard.
  const std::string uri = TelUri(request.destination);
  if (uri == "tel:") return true;  // nothing to dial
  return StartProgramChecked({program, uri}, kOpenerAnswer);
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
