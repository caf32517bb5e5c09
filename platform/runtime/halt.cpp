/*
 * Ends a run by raising the aborting flag and throwing HaltUnwind on the calling thread; other
 * program threads meet the flag at their waits. The flag is set through Change, which wakes those
 * already waiting.
 */
#include "platform/runtime/halt.h"

#include "platform/runtime/idle.h"
#include "platform/runtime/scheduler_state.h"

namespace lrd::runtime {

void Halt(std::string text) {
  State& s = TheState();
  std::function<void(const std::string&)> hook;
  {
    Guard guard(s.mutex);
    // A later halt keeps the first text here, though its own exception carries its own.
    if (!s.halted) {
      s.halted = true;
      s.haltText = text;
    }
    hook = s.haltHook;
  }
  // Called from a copy after the guard is released, so the hook can call functions that take the
  // same mutex, such as Halted.
  if (hook) hook(text);
  Change([] { TheState().aborting = true; });
  throw HaltUnwind{std::move(text)};
}

void SetHaltHook(std::function<void(const std::string&)> hook) {
  Guard guard(TheState().mutex);
  TheState().haltHook = std::move(hook);
}

bool Halted() {
  Guard guard(TheState().mutex);
  return TheState().halted;
}

std::string HaltText() {
  Guard guard(TheState().mutex);
  return TheState().haltText;
}

void AbortProgram() {
  Change([] { TheState().aborting = true; });
}

}  // namespace lrd::runtime
