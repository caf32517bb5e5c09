// The utility library's C entry points, for programs that load it. Each call takes the
// global lock unless the caller holds it already (a program thread).
#include <string>
#include <variant>

#include "platform/runtime/global_lock.h"
#include "platform/runtime/threads.h"
#include "platform/ui/events.h"
#include "platform/ui/message_box.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"
#include "tips/alerts/win_alert.h"
#include "tips/utlib/serial_ports.h"
#include "tips/utlib/utlib.h"
#include "tips/utlib/window_functions.h"

namespace {

namespace ui = lrd::ui;
namespace runtime = lrd::runtime;

// A null pointer becomes an empty view, because building a string_view from null is undefined.
std::string_view Text(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// A thread of another program has nobody to answer the library's boxes and windows:
// boxes take the answer that goes on, windows close as they open.
struct GoOnAnswers : ui::Observer {
  // Thread number 0 marks a thread the runtime did not start; requests from program threads are
  // left unanswered here.
  void ModalRequested(const ui::PendingModal& p) override {
    if (p.thread != 0) return;
    // The answer for a request that is not a message box.
    int value = 1;
    // A box that offers Ignore gets Ignore, any other box gets Ok.
    if (const auto* box = std::get_if<ui::MessageBoxRequest>(&p.request))
      value = box->buttons & ui::button::Ignore ? ui::button::Ignore : ui::button::Ok;
    ui::AnswerModal(p.id, {.value = value});
  }
  void Opened(const ui::Window& w) override {
    if (runtime::CurrentThread() != 0) return;
    // The close is posted as an event, so the window's own loop handles it after opening; w is
    // const, so the post goes through the current window once it proves to be the same one.
    if (ui::Window* current = ui::CurrentWindow(); current == &w) current->Post(ui::ev::CloseWindow);
  }
};

// One export call: under the global lock, and for another program's thread with the
// answers above.
class Call {
 public:
  // The observer is registered by address and must be removed before answers_ is destroyed, which
  // the destructor does. Program threads register nothing, so their boxes wait for the user.
  Call() : foreign_(runtime::CurrentThread() == 0) {
    if (foreign_) ui::AddObserver(&answers_);
  }
  ~Call() {
    if (foreign_) ui::RemoveObserver(&answers_);
  }
  // A copy would remove an observer that it never added.
  Call(const Call&) = delete;
  Call& operator=(const Call&) = delete;

 private:
  // Must stay the first member: members are built in order and destroyed in reverse, so the lock
  // is held before the observer is added and until after it is removed.
  runtime::LockScope lock_;
  bool foreign_;
  GoOnAnswers answers_;
};

}  // namespace

extern "C" {

void WinAlert(int32_t first, uint8_t remove, int32_t last, uint8_t single, uint8_t standard, int32_t action) {
  // Needs a name: an unnamed Call would be destroyed at once, and the work below would run without
  // its lock and answers.
  Call call;
  lrd::WinAlert(first, remove, last, single, standard, action);
}
int32_t WinEvent(void) {
  Call call;
  return lrd::WinEvent();
}
int32_t WinParam1(void) {
  Call call;
  return lrd::WinParam1();
}
int32_t WinParam2(void) {
  Call call;
  return lrd::WinParam2();
}
uint32_t WinControl(void) {
  Call call;
  return lrd::WinControl();
}
void WinChangeUserEvent(int32_t event) {
  Call call;
  lrd::WinChangeUserEvent(event);
}
void JustTiplex(void) {
  Call call;
  lrd::JustTiplex();
}

void WinBringToFront(void) {
  Call call;
  lrd::WinBringToFront();
}
void WinOnTop(void) {
  Call call;
  lrd::WinOnTop();
}
void WinNotOnTop(void) {
  Call call;
  lrd::WinNotOnTop();
}
void WinNotOnTaskbar(void) {
  Call call;
  lrd::WinNotOnTaskbar();
}
int32_t WinTaskbarAddIcon(uint8_t noTip, const char* iconFile, const char* tip) {
  Call call;
  return lrd::WinTaskbarAddIcon(noTip, Text(iconFile), Text(tip));
}
void WinTaskbarChangeIcon(uint16_t id, const char* iconFile, const char* tip) {
  Call call;
  lrd::WinTaskbarChangeIcon(id, Text(iconFile), Text(tip));
}
void WinTaskbarRemoveIcon(uint16_t id, uint8_t all) {
  Call call;
  lrd::WinTaskbarRemoveIcon(id, all);
}
// These four make no Call, so they run without taking the lock or answering boxes.
int32_t WindowsVersion(void) { return lrd::WindowsVersion(); }
int32_t WindowsRelease(void) { return lrd::WindowsRelease(); }
int32_t DosRelease(void) { return lrd::DosRelease(); }
int32_t DosVersion(void) { return lrd::DosVersion(); }

int32_t NewPort(int32_t queueSize, int32_t unused, int32_t value, const char* definition) {
  Call call;
  return lrd::NewPort(queueSize, unused, value, Text(definition));
}
int32_t ReSetPort(const char* definition) {
  Call call;
  return lrd::ReSetPort(Text(definition));
}
int32_t SetHandShake(int32_t handle, int32_t mode) {
  Call call;
  return lrd::SetHandShake(handle, mode);
}
int32_t ReadPort(int32_t handle, char* buffer, uint32_t size, int32_t count) {
  Call call;
  // A null buffer gives an empty string, so nothing is copied back whatever size says.
  std::string b(buffer ? size : 0, ' ');
  const int32_t n = lrd::ReadPort(handle, b, count);
  // Copies the whole buffer, not just n bytes, and adds no closing zero: with size 10 and 3 bytes
  // read, the caller gets those 3 and 7 blanks. A negative code leaves the caller's memory
  // untouched.
  if (n >= 0) b.copy(buffer, b.size());
  return n;
}
int32_t WritePort(int32_t handle, const char* buffer, uint32_t size, int32_t count) {
  Call call;
  // The explicit size lets the data contain zero bytes.
  return lrd::WritePort(handle, buffer ? std::string(buffer, size) : std::string(), count);
}
void KillAllPorts(void) {
  Call call;
  lrd::KillAllPorts();
}
const char* ErrorPort(int32_t code) {
  // Each thread has its own text, so the returned pointer holds until the same thread calls
  // ErrorPort again; the caller must not free it.
  thread_local std::string text;
  text = lrd::ErrorPort(code);
  return text.c_str();
}

}  // extern "C"
