/*
 * Picks the control that gets the keyboard, from a window's first-focus setting or on a sheet's
 * chosen page. Both searches count control numbers upward and put each to a filter. They return 0
 * when nothing fits, and do not wrap round to lower numbers.
 */
#include "core/window/first_focus.h"

#include "platform/ui/window.h"

namespace lrd {

namespace {

bool TakesFocus(const ui::Window& w, int n) {
  using ui::ControlType;
  const ui::Control* c = w.Find(n);
  // A number without a control is passed over, so the search may cross gaps.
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

bool OnPage(const ui::Window& w, int n, int tab) {
  // Climbs the parents, so a field in a group on the tab counts too; the tab itself does not.
  for (const ui::Control* c = w.Find(n); c && c->parent; c = w.Find(c->parent))
    if (c->parent == tab) return true;
  return false;
}

// Stricter than TakesFocus: the control must be visible, and sheets and read-only entries drop
// out, though Text is accepted.
bool TakesInputOnPage(const ui::Window& w, int n) {
  using ui::ControlType;
  const ui::Control* c = w.Find(n);
  if (!c || !w.Usable(n) || !w.Visible(n)) return false;
  switch (c->type) {
    case ControlType::Entry: return !c->readOnly;
    case ControlType::Text:
    case ControlType::Spin:
    case ControlType::Combo:
    case ControlType::DropList:
    case ControlType::Check:
    case ControlType::Radio:
    case ControlType::List:
    case ControlType::Button: return true;
    default: return false;
  }
}

}  // namespace

int FirstFieldOnChosenTab(const ui::Window& window, int sheet) {
  const ui::Control* s = window.Find(sheet);
  if (!s || s->type != ui::ControlType::Sheet) return 0;
  int tab = 0;
  // The parent test keeps out tabs of a nested sheet at the same position.
  for (int n = sheet + 1; n <= window.LastNumber() && !tab; ++n)
    if (window.TabPosition(n) == s->value && window[n].parent == sheet) tab = n;
  if (!tab) return 0;
  // Stops at the first number off the page, so a page's controls must be numbered directly after
  // their tab.
  for (int n = tab + 1; n <= window.LastNumber() && OnPage(window, n, tab); ++n)
    if (TakesInputOnPage(window, n)) return n;
  return 0;
}

int FirstFocusControl(const ui::Window& window, const FirstFocus& setting) {
  const int named = std::holds_alternative<int>(setting) ? std::get<int>(setting)
                                                         : window.NumberOf(std::get<std::string>(setting));
  if (named <= 0) return 0;
  for (int n = named; n <= window.LastNumber(); ++n)
    if (TakesFocus(window, n)) return n;
  return 0;
}

}  // namespace lrd
