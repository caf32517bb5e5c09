/*
 * Puts one shared procedure in front of windows and controls and decides by (handle, message)
 * whether to answer, post or forward what arrives. WinAlert fills the list through AddAlerts or
 * takes entries out through RemoveAlerts, and AlertProcedure looks messages up in it. Posted
 * values travel as the attachment of an event, and WinEvent to WinControl read them back from the
 * current event. The list, the user event and the help-only switch live in one AlertState shared
 * by all windows.
 */
#include "tips/alerts/win_alert.h"

#include <algorithm>
#include <any>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/runtime/event_queue.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"
#include "tips/alerts/monitor.h"
#include "tips/alerts/native_message.h"

namespace lrd {

namespace {

constexpr const char* kWindowClass = "Window";
constexpr std::size_t kClassnameMax = 20;

struct AlertState {
  std::vector<AlertEntry> queue;
  // Numbers alerted on at least one handle, as a quick test before the list is searched. Removing
  // alerts leaves them here, so a hit still has to be confirmed in the queue.
  std::set<std::int32_t> messages;
  // What RemoveAlerts put back, by handle. AlertProcedure needs it when a procedure installed on
  // top still forwards to it after the handle's entries are gone.
  std::map<NativeHandle, NativeProcedure> givenBack;
  bool helpOnly = false;
  std::int32_t userEvent = ui::ev::AlertedMessageEvent;
};

AlertState& State() {
  static AlertState s;
  return s;
}

// Folds frame and client mouse messages, and all three buttons, into one event per kind: 161 and
// 516 both give Accepted. Help and EndSession have no event here.
std::optional<int> MappedEvent(std::int32_t message) {
  switch (static_cast<NativeMessage>(message)) {
    case NativeMessage::Close: return ui::ev::CloseWindow;
    case NativeMessage::NcMouseMove:
    case NativeMessage::MouseMove: return ui::ev::MouseMove;
    case NativeMessage::NcLButtonDown:
    case NativeMessage::NcRButtonDown:
    case NativeMessage::NcMButtonDown:
    case NativeMessage::LButtonDown:
    case NativeMessage::RButtonDown:
    case NativeMessage::MButtonDown: return ui::ev::Accepted;
    case NativeMessage::NcLButtonUp:
    case NativeMessage::NcRButtonUp:
    case NativeMessage::NcMButtonUp:
    case NativeMessage::LButtonUp:
    case NativeMessage::RButtonUp:
    case NativeMessage::MButtonUp: return ui::ev::MouseUp;
    case NativeMessage::Timer: return ui::ev::Timer;
    default: return std::nullopt;
  }
}

// Any entry of the handle will do for finding the earlier procedure, since AddAlerts gives them
// all the same one. The pointer holds only until the queue changes.
const AlertEntry* FirstEntryOf(NativeHandle h) {
  for (const AlertEntry& e : State().queue)
    if (e.handle == h) return &e;
  return nullptr;
}

void Post(NativeHandle h, int event, AlertValues values) {
  const auto target = TargetOf(h);
  if (!target) return;
  runtime::PostToThread(target->window->Thread(), runtime::Event{event, 0, 0, {}, std::any(values)});
}

std::int32_t AlertProcedure(NativeHandle h, std::int32_t message, std::int32_t wParam, std::int32_t lParam) {
  AlertState& s = State();
  if (!s.helpOnly || message == +NativeMessage::Help) {
    // Numbers 990 to 1024 inclusive are kept from the monitor. Reporting comes before the rewrite
    // below, so the monitor sees an ending session as 22 with its own parameters.
    if (message < 990 || message > 1024) ReportToMonitor(message, wParam, lParam);
    // The session ending closes the window like its close box does.
    if (message == +NativeMessage::EndSession && wParam != 0) {
      // The new values hold for the rest of the procedure, forwarding included: 22 with wParam 5
      // is looked up and passed on as 16, 1, 1. An alert on 22 itself therefore matches only when
      // wParam is 0.
      message = +NativeMessage::Close;
      wParam = 1;
      lParam = 1;
    }
    if (s.messages.contains(message)) {
      const auto it = std::find_if(s.queue.rbegin(), s.queue.rend(),
                                   [&](const AlertEntry& e) { return e.handle == h && e.message == message; });
      if (it != s.queue.rend()) {
        const AlertEntry entry = *it;  // a passed-on message may change the list
        const AlertValues values{message, wParam, lParam, h};
        // The mapped event outranks the user event: action 12 on Help (83) posts nothing, because
        // the message has no mapping and the other branch is not tried.
        if (entry.action & alert_action::PostMappedEvent) {
          if (const auto event = MappedEvent(message)) Post(h, *event, values);
        } else if (entry.action & alert_action::PostUserEvent) {
          Post(h, s.userEvent, values);
        }
        // Passing on outranks answering one: action 3 returns the earlier procedure's answer,
        // action 1 returns 1 and action 4 returns 0.
        if (entry.action & alert_action::PassOn) return (*entry.returnTo)(h, message, wParam, lParam);
        return (entry.action & alert_action::AnswerOne) ? 1 : 0;
      }
    }
  }
  if (const AlertEntry* first = FirstEntryOf(h)) return (*first->returnTo)(h, message, wParam, lParam);
  const auto back = s.givenBack.find(h);
  return back == s.givenBack.end() ? 0 : (*back->second)(h, message, wParam, lParam);
}

const NativeProcedure& TheAlertProcedure() {
  static const NativeProcedure p = std::make_shared<const NativeProcedureFn>(AlertProcedure);
  return p;
}

struct Alertable {
  NativeHandle handle;
  std::string classname;
};

// The window's controls (its child windows), each with its class name.
std::vector<Alertable> ChildrenOf(const ui::Window& w) {
  std::vector<Alertable> children;
  for (const ui::Control& c : w.Controls())
    children.push_back({NativeHandleOf(w, c.number), text::CutTo(ui::TypeWord(c.type), kClassnameMax)});
  return children;
}

void RemoveAlerts(NativeHandle h) {
  AlertState& s = State();
  const AlertEntry* first = FirstEntryOf(h);
  if (!first) return;
  // Copied before the erase, because first points into the queue.
  NativeProcedure returnTo = first->returnTo;
  std::erase_if(s.queue, [h](const AlertEntry& e) { return e.handle == h; });
  ExchangeProcedure(h, returnTo);
  s.givenBack[h] = std::move(returnTo);
}

void AddAlerts(const Alertable& target, std::int32_t first, std::int32_t last, std::int32_t action) {
  AlertState& s = State();
  const AlertEntry* entry = FirstEntryOf(target.handle);
  // Hooks only a handle without entries. Hooking again would record the alert procedure as its own
  // predecessor, and forwarding would then call itself without end.
  NativeProcedure returnTo = entry ? entry->returnTo : ExchangeProcedure(target.handle, TheAlertProcedure());
  // The wider counter lets the loop end when last is the largest 32-bit value.
  for (std::int64_t m = first; m <= last; ++m) {
    const auto message = static_cast<std::int32_t>(m);
    auto it = std::find_if(s.queue.begin(), s.queue.end(),
                           [&](const AlertEntry& e) { return e.handle == target.handle && e.message == message; });
    if (it != s.queue.end()) {
      // One entry per handle and message: alerting 512 with action 6 and then with 1 leaves a
      // single entry with action 1.
      it->action = action;
      continue;
    }
    // After the handle's other entries, keeping the list in handle order.
    const auto at = std::upper_bound(s.queue.begin(), s.queue.end(), target.handle,
                                     [](NativeHandle h, const AlertEntry& e) { return h < e.handle; });
    s.queue.insert(at, AlertEntry{target.handle, message, action, returnTo, target.classname});
    s.messages.insert(message);
  }
}

}  // namespace

void WinAlert(std::int32_t first, std::uint8_t remove, std::int32_t last, std::uint8_t single,
              std::uint8_t standard, std::int32_t action) {
  if (const ui::Window* w = ui::CurrentWindow()) {
    WinAlert(*w, first, remove, last, single, standard, action);
  } else {
    TryOpenMonitor();
  }
}

void WinAlert(const ui::Window& window, std::int32_t first, std::uint8_t remove, std::int32_t last,
              std::uint8_t single, std::uint8_t standard, std::int32_t action) {
  TryOpenMonitor();
  // The entries of windows that have closed go with them.
  std::erase_if(State().queue, [](const AlertEntry& e) { return !TargetOf(e.handle); });
  // Must come before NativeHandleOf, which would register a new handle for a window whose closing
  // has already been handled.
  if (!window.IsOpen()) return;
  const ui::Window* w = &window;
  const Alertable self{NativeHandleOf(*w), kWindowClass};
  if (remove != 0) {
    if (single == 0 || standard == 0) return;
    for (const Alertable& child : ChildrenOf(*w)) RemoveAlerts(child.handle);
    RemoveAlerts(self.handle);
    return;
  }
  if (single != 0) last = first;
  if (standard != 0) action = alert_action::PassOn + alert_action::PostUserEvent;
  AddAlerts(self, first, last, action);
  // Covers the controls present now; one added later is hooked by the next WinAlert call.
  for (const Alertable& child : ChildrenOf(*w)) AddAlerts(child, first, last, action);
}

namespace {
AlertValues CurrentAlertValues() {
  // The pointer form gives null for an attachment of another type, so an event that no alert
  // posted reads as all zeros.
  const AlertValues* v = std::any_cast<AlertValues>(&ui::CurrentEvent().attachment);
  return v ? *v : AlertValues{};
}
}  // namespace

std::int32_t WinEvent() { return CurrentAlertValues().event; }
std::int32_t WinParam1() { return CurrentAlertValues().param1; }
std::int32_t WinParam2() { return CurrentAlertValues().param2; }
std::uint32_t WinControl() { return CurrentAlertValues().window; }

// Read at posting time, so alerts set earlier use the new event too.
void WinChangeUserEvent(std::int32_t event) { State().userEvent = event; }

void JustTiplex() { State().helpOnly = true; }

const std::vector<AlertEntry>& AlertQueue() { return State().queue; }

void ResetWindowAlerts() {
  State() = AlertState{};
  CloseMonitor();
}

}  // namespace lrd
