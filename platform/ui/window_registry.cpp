/*
 * Holds the lists behind the window functions: open windows and observers are shared by the whole
 * process, while the window stack and current event exist once per thread. Window::Open and Close
 * maintain the window lists, and Accept sets the event.
 */
#include "platform/ui/window_registry.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace lrd::ui {

std::vector<Window*>& OpenWindowList() {
  static std::vector<Window*> windows;
  return windows;
}

std::vector<Window*>& ThreadWindowStack() {
  thread_local std::vector<Window*> stack;
  return stack;
}

std::vector<Observer*>& Observers() {
  static std::vector<Observer*> observers;
  return observers;
}

void AddObserver(Observer* observer) { Observers().push_back(observer); }
void RemoveObserver(Observer* observer) { std::erase(Observers(), observer); }

Window* CurrentWindow() {
  auto& stack = ThreadWindowStack();
  return stack.empty() ? nullptr : stack.back();
}

// Returns a copy, so windows may close while the caller walks it.
std::vector<Window*> OpenWindows() { return OpenWindowList(); }

namespace {
thread_local Event tlEvent;
}

void SetCurrentEvent(const Event& event) { tlEvent = event; }
const Event& CurrentEvent() { return tlEvent; }
int KeyCode() { return tlEvent.keyCode; }
// Lasts until the next SetCurrentEvent replaces the whole event.
void SetKeyCode(int keyCode) { tlEvent.keyCode = keyCode; }
std::string KeyChar() { return tlEvent.keyChar; }

}  // namespace lrd::ui
