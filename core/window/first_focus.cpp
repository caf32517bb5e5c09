/*
 * Turns a first-focus setting, given as a number or a USE name, into a control that can really
 * take the focus, by searching upwards from the named one.
 */
#include "core/window/first_focus.h"

#include "platform/ui/window.h"

namespace lrd {

namespace {

bool TakesFocus(const ui::Window& w, int n) {
  using ui::ControlType;
  const ui::Control* c = w.Find(n);
  // Numbers may have gaps, so a missing control is passed over like an unusable one.
  if (!c || !w.Usable(n)) return false;
  switch (c->type) {
    case ControlType::Button:
    case ControlType::Entry:
    case ControlType::List:
    case ControlType::Sheet:
    case ControlType::Combo:
    case ControlType::DropList:
    case ControlType::Check:
    case ControlType::Radio:
    case ControlType::Spin: return true;
    default: return false;
  }
}

}  // namespace

int FirstFocusControl(const ui::Window& window, const FirstFocus& setting) {
  const int named = std::holds_alternative<int>(setting) ? std::get<int>(setting)
                                                         : window.NumberOf(std::get<std::string>(setting));
  if (named <= 0) return 0;
  // The search does not wrap round: with setting 3 and only control 2 usable, the result is 0.
  for (int n = named; n <= window.LastNumber(); ++n)
    if (TakesFocus(window, n)) return n;
  return 0;
}

}  // namespace lrd
