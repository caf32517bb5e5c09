// How the GUI thread reaches a model window: under the global lock, and only while the
// window is still open, so a view never touches a window its program thread closed.
#pragma once

#include <functional>
#include <string>

#include "platform/qt/snapshot.h"

namespace lrd::qt {

class ModelLink {
 public:
  virtual ~ModelLink() = default;
  // Runs edit on the open model window; does nothing once it has closed.
  virtual void Edit(WindowId id, const std::function<void(ui::Window&)>& edit) = 0;
  // A window became the active one: the renderer hands the activation on to a window
  // that the program opened from it and waits for.
  virtual void Activated(WindowId) {}
  // Posts user input to the window's queue.
  void Post(WindowId id, int event, int control = 0, int keyCode = 0, std::string keyChar = {});
};

}  // namespace lrd::qt
