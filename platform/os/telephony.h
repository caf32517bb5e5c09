#pragma once
// Call requests for the desktop's telephone handler (a softphone): the number becomes a
// "tel:" address that is handed to the handler program as one argument of an argument
// vector, never through a shell. The program neither opens a line nor watches the call.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lrd::os {

// The four texts of a call request, without trailing blanks.
struct CallRequest {
  std::string destination;  // the number to dial
  std::string application;  // the name of the asking application
  std::string calledParty;
  std::string comment;
  bool operator==(const CallRequest&) const = default;
};

// "tel:" followed by the number's dialable characters only (digits, "+", "*", "#" as
// "%23", and the separators "-", ".", "(", ")"): blanks, letters and anything else
// are left out, so no number can turn into another kind of address or an option.
std::string TelUri(std::string_view number);

// Starts the handler for the request's number and waits a moment for its answer: false
// when it cannot be started or finds no application that dials (the caller says so).
// A number without a dialable character requests nothing.
bool RequestMakeCall(const CallRequest& request);

// While one exists, requests are recorded instead of started (for tests).
class CallRecorder {
 public:
  CallRecorder();
  ~CallRecorder();
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;
  const std::vector<CallRequest>& Calls() const { return calls_; }

 private:
  friend bool RequestMakeCall(const CallRequest& request);
  std::vector<CallRequest> calls_;
  CallRecorder* outer_;
};

// The handler program (searched in PATH): "xdg-open" unless a test names another.
void SetCallHandlerProgram(std::string program);

}  // namespace lrd::os
