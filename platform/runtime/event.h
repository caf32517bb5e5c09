// One event as a window's queue holds it: the event number, the control it concerns
// (0 = the window), and the key code and key character that came with it.
#pragma once

#include <any>
#include <string>

namespace lrd::runtime {

struct Event {
  int code = 0;
  int control = 0;
  int keyCode = 0;
  std::string keyChar;  // UTF-8 text of the typed character, empty for none
  std::any attachment;  // values the poster hands over with the event (window alerts)
};

}  // namespace lrd::runtime
