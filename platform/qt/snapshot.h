// A copy of a model window as it stood when its thread was about to wait: what the
// GUI thread draws from, so it never reads the live model.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/definition.h"
#include "platform/ui/geometry.h"

namespace lrd::ui {
class Window;
}

namespace lrd::qt {

using WindowId = const ui::Window*;

struct WindowSnapshot {
  WindowId id = nullptr;
  WindowId frame = nullptr;
  std::string label;
  ui::WindowKind kind = ui::WindowKind::MdiChild;
  std::string title;
  std::string icon;
  ui::Rect at;
  ui::Font font;
  bool maximized = false;
  bool minimized = false;
  bool resizable = false;
  bool osDisabled = false;
  bool modal = false;
  int minWidth = 0;
  int minHeight = 0;
  int focus = 0;
  int focusMoves = 0;  // the program's focus moves so far
  int inputs = 0;      // the user's inputs the window had taken
  std::vector<std::string> statusZones;
  bool onTop = false;
  bool hidden = false;
  bool toolWindow = false;
  int raised = 0;
  int thread = 0;
  WindowId owner = nullptr;
  int ownerControl = 0;
  bool placed = false;
  std::vector<ui::Control> controls;  // menus and controls in number order, then the toolbar
};

// Under the global lock.
WindowSnapshot Snapshot(const ui::Window& window);

// Lookups within a snapshot's controls.
const ui::Control* FindControl(const std::vector<ui::Control>& controls, int number);
// Shown: neither it nor anything around it hidden, and on the selected tab of its sheet.
bool ShownIn(const std::vector<ui::Control>& controls, int number);
// Enabled: neither it nor anything around it disabled.
bool EnabledIn(const std::vector<ui::Control>& controls, int number);

}  // namespace lrd::qt
