// What a renderer sees of the model. Calls come on program threads under the global
// lock; a renderer on another thread copies what it needs and returns at once (it
// must never wait for its own thread here). User input goes back as events into the
// windows' queues (Window::Post) and as answers to modal requests (AnswerModal).
#pragma once

#include <string>

#include "platform/ui/modal.h"

namespace lrd::ui {

class Window;

class Observer {
 public:
  virtual ~Observer() = default;
  virtual void Opened(const Window&) {}
  virtual void Closed(const Window&) {}
  // The window's thread is about to wait: mirror the window as it now stands.
  virtual void Settle(const Window&) {}
  virtual void ModalRequested(const PendingModal&) {}
  virtual void Beeped() {}
  virtual void WaitCursor(bool /*on*/) {}
};

// Observers stay registered until removed; not owned.
void AddObserver(Observer* observer);
void RemoveObserver(Observer* observer);

}  // namespace lrd::ui
