/*
 * Numbers windows and their controls on first request and routes a message to the procedure
 * installed for its handle, or to a default that answers 0. One registry keeps the handle of each
 * (window, control) pair, the way back to the target, and the exchanged procedures. It observes
 * the windows and clears a closed window from all three maps, so finding a target also tells that
 * the handle is still alive.
 */
#include "tips/alerts/native_window.h"

#include <map>
#include <utility>

#include "platform/ui/observer.h"
#include "platform/ui/window.h"

namespace lrd {

namespace {

// The platform handles the messages it needs itself; what reaches this is answered 0.
const NativeProcedure& PlatformProcedure() {
  static const NativeProcedure p =
      std::make_shared<const NativeProcedureFn>([](NativeHandle, std::int32_t, std::int32_t, std::int32_t) { return 0; });
  return p;
}

struct Registry : ui::Observer {
  NativeHandle next = 0x10000;
  std::map<std::pair<const ui::Window*, int>, NativeHandle> handles;
  std::map<NativeHandle, NativeTarget> targets;
  std::map<NativeHandle, NativeProcedure> procedures;

  Registry() { ui::AddObserver(this); }

  // A closed window's handles die with it, so a later window at the same address never
  // meets them.
  void Closed(const ui::Window& w) override {
    // Pairs sort by window first, so the lowest possible control number leads to the window's
    // first handle and its others follow directly.
    for (auto it = handles.lower_bound({&w, INT32_MIN}); it != handles.end() && it->first.first == &w;) {
      targets.erase(it->second);
      procedures.erase(it->second);
      it = handles.erase(it);
    }
  }
};

Registry& TheRegistry() {
  static Registry* r = new Registry;  // lives for the run; observers are never removed
  return *r;
}

}  // namespace

NativeHandle NativeHandleOf(const ui::Window& window, int control) {
  Registry& r = TheRegistry();
  auto [it, added] = r.handles.try_emplace({&window, control}, r.next);
  if (added) {
    r.targets[r.next] = {const_cast<ui::Window*>(&window), control};
    ++r.next;
  }
  return it->second;
}

std::optional<NativeTarget> TargetOf(NativeHandle handle) {
  const auto& targets = TheRegistry().targets;
  const auto it = targets.find(handle);
  if (it == targets.end()) return std::nullopt;
  return it->second;
}

NativeProcedure ProcedureOf(NativeHandle handle) {
  const auto& procedures = TheRegistry().procedures;
  const auto it = procedures.find(handle);
  return it == procedures.end() ? PlatformProcedure() : it->second;
}

NativeProcedure ExchangeProcedure(NativeHandle handle, NativeProcedure procedure) {
  NativeProcedure previous = ProcedureOf(handle);
  // A closed handle gets no entry: Closed finds procedures through the handles map, so one stored
  // now would never be erased.
  if (TargetOf(handle)) TheRegistry().procedures[handle] = std::move(procedure);
  return previous;
}

std::int32_t SendNativeMessage(NativeHandle handle, std::int32_t message, std::int32_t wParam,
                               std::int32_t lParam) {
  if (!TargetOf(handle)) return 0;
  // The copied pointer keeps the procedure alive even if it exchanges itself during the call.
  const NativeProcedure p = ProcedureOf(handle);
  return (*p)(handle, message, wParam, lParam);
}

}  // namespace lrd
