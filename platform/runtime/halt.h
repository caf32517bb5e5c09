// Ending the program at once. Halt shows its notice through the hook (the renderer, or
// the driver recording it) and then unwinds every program thread with HaltUnwind, so
// tests observe the end instead of losing the process. The real program's hook ends
// the process.
#pragma once

#include <functional>
#include <string>

namespace lrd::runtime {

struct HaltUnwind {
  std::string text;
};

[[noreturn]] void Halt(std::string text);

// Called by Halt on the halting thread, under the global lock, before unwinding.
void SetHaltHook(std::function<void(const std::string&)> hook);

bool Halted();
std::string HaltText();

// Ends the run without a halt notice (the driver at the end of a script): every
// program thread unwinds at its next wait.
void AbortProgram();

}  // namespace lrd::runtime
