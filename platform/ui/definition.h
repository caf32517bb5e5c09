// Window definitions as C++ data, written with designated initializers:
//
//   WindowDef{.label = "ADRESSEN$QUICKWINDOW", .kind = WindowKind::MdiChild,
//             .caption = "Adressen", .at = {0, 0, 300, 200},
//             .controls = {{.type = ControlType::List, .use = "?Browse:1", ...}}}
//
// Controls are numbered from 1 in definition order, depth first (menus first, then the
// controls); toolbar buttons get -1, -2, ... in order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/binding.h"
#include "platform/ui/control_type.h"
#include "platform/ui/geometry.h"

namespace lrd::ui {

enum class WindowKind { Frame, MdiChild, StandAlone };

struct ControlDef {
  ControlType type = ControlType::Button;
  std::string use;      // "?ADR:Name"
  std::string caption;  // button, prompt, tab, check and menu texts
  Rect at;
  std::string picture;  // "@s20", "@D6."
  std::string tip;
  std::string icon;
  std::string format;  // list format of lists and combos
  std::string from;    // fixed choices of a drop list: "Herr|Frau|Firma|"
  std::string status;  // status-bar text of a menu item
  double low = 0;      // range of spins, entries and progress bars (both 0: none)
  double high = 0;
  double step = 1;
  int value = 0;  // a radio's value inside its option box, a check's start state
  bool disabled = false;
  bool hidden = false;
  bool readOnly = false;
  bool isDefault = false;
  bool centred = false;  // a prompt's or string's text centred in its width
  std::int32_t background = -1;  // colour 0x00BBGGRR (red in the low byte); -1 the default
  std::shared_ptr<Binding> bound;
  std::vector<ControlDef> children;  // sheet -> tabs -> controls, option -> radios, menu -> items
};

struct WindowDef {
  std::string label;  // "MODULE$LABEL"
  WindowKind kind = WindowKind::MdiChild;
  std::string caption;
  std::string icon;
  Rect at;
  Font font;
  int timer = 0;  // hundredths of a second
  bool resizable = false;
  bool maximized = false;
  bool modal = false;
  bool popup = false;  // opens beside the control that has the focus in its owner
  std::vector<ControlDef> menu;     // top-level menus with their items
  std::vector<ControlDef> toolbar;  // the frame's buttons
  std::vector<ControlDef> controls;
};

}  // namespace lrd::ui
