/*
 * Turns the current event into a tip request, either from a context-help message or from a right
 * click followed by the popup. The chosen control is also left in TipControlNumber, from which
 * ShowTip works out the window's position.
 */
#include "platform/ui/events.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "tips/alerts/native_window.h"
#include "tips/alerts/win_alert.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"

namespace lrd {

namespace {

constexpr int kLowestControl = -250;

// The control (or the window, 0) whose handle the context-help message was sent to.
std::int32_t ControlOfHelpMessage() {
  const ui::Window* w = ui::CurrentWindow();
  if (!w) return 0;
  const NativeHandle target = WinControl();
  for (int n = kLowestControl; n <= w->LastNumber(); ++n) {
    // 0 stands for the window itself and is not looked up as a control.
    if (n != 0 && !w->Find(n)) continue;
    if (NativeHandleOf(*w, n) == target) {
      // The global keeps the sign that Find needs, while the caller gets the positive number: -3
      // is stored, 3 returned.
      TipControlNumber = n;
      return n < 0 ? -n : n;
    }
  }
  return 0;
}

}  // namespace

std::int32_t TipRequestedControl(std::uint8_t useGlobalText, std::string_view popupText) {
  const runtime::Event& e = ui::CurrentEvent();
  if (e.code == ui::ev::AlertedMessageEvent) return ControlOfHelpMessage();
  if (e.code != ui::ev::AlertKey || e.keyCode != ui::key::MouseRight) return 0;
  const int control = e.control;
  const int choice = ui::Popup(useGlobalText != 0 ? TipPopupText.view() : popupText);
  ui::SetKeyCode(0);
  if (choice == 1) {
    TipControlNumber = control;
    return control;
  }
  // Item 3 gives -3; a choice of 0 stays 0, no request.
  return -choice;
}

}  // namespace lrd
