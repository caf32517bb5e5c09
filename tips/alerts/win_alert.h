#pragma once
// Window alerts: a window procedure hooks native messages the platform does not turn
// into events. WinAlert puts the alert procedure in front of the current window and
// its controls for a range of messages; an alerted message is then answered, passed on
// to the procedure the window had before, and/or posted to the window's thread as an
// event that carries the message's values (read with WinEvent .. WinControl).
#include <cstdint>
#include <string>
#include <vector>

#include "tips/alerts/native_window.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

// Remove mode when remove, single and standard are all set; add mode when remove is 0
// (the range first..last, or first alone when single is set; action 6 when standard is
// set, else the given action); any other combination does nothing.
void WinAlert(std::int32_t first, std::uint8_t remove, std::int32_t last, std::uint8_t single,
              std::uint8_t standard, std::int32_t action);
// The same for a given window (a closed window has no alerts left to change).
void WinAlert(const ui::Window& window, std::int32_t first, std::uint8_t remove, std::int32_t last,
              std::uint8_t single, std::uint8_t standard, std::int32_t action);

// The values of the alerted message that came with the thread's current event.
std::int32_t WinEvent();    // the message number
std::int32_t WinParam1();   // wParam
std::int32_t WinParam2();   // lParam
std::uint32_t WinControl(); // the handle the message was sent to

// The event posted for action 4 (at start AlertedMessageEvent).
void WinChangeUserEvent(std::int32_t event);
// From now on only context-help messages are alerted; everything else passes straight on.
void JustTiplex();

// What an alert posts with its event.
struct AlertValues {
  std::int32_t event = 0;
  std::int32_t param1 = 0;
  std::int32_t param2 = 0;
  NativeHandle window = 0;
  bool operator==(const AlertValues&) const = default;
};

// One alerted (window, message).
struct AlertEntry {
  NativeHandle handle = 0;
  std::int32_t message = 0;
  std::int32_t action = 0;
  NativeProcedure returnTo;  // the procedure the window had before its first alert
  std::string classname;
};
// The alert list in handle order.
const std::vector<AlertEntry>& AlertQueue();

// Forgets every alert and setting, for a fresh run (tests).
void ResetWindowAlerts();

}  // namespace lrd
