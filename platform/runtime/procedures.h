// The program's procedures by name, so the driver command and tests can start them.
// The core registers its procedures (and ProgramMain) here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lrd::runtime {

using Procedure = std::function<void()>;

void RegisterProcedure(std::string name, Procedure procedure);
// Nothing when no procedure has that name.
Procedure FindProcedure(std::string_view name);

// Registers at static initialisation: `static ProcedureRegistration r{"Name", Fn};`
struct ProcedureRegistration {
  ProcedureRegistration(std::string name, Procedure procedure) {
    RegisterProcedure(std::move(name), std::move(procedure));
  }
};

}  // namespace lrd::runtime
