/*
 * Maps names to procedures for the whole process, behind one mutex; registering a name again
 * replaces its procedure.
 */
#include "platform/runtime/procedures.h"

#include <map>
#include <mutex>

namespace lrd::runtime {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, Procedure, std::less<>> procedures;
};
Registry& TheRegistry() {
  // Built on first use, so registrations during static initialisation work in whatever order the
  // source files initialise.
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterProcedure(std::string name, Procedure procedure) {
  std::lock_guard lock(TheRegistry().mutex);
  TheRegistry().procedures[std::move(name)] = std::move(procedure);
}

Procedure FindProcedure(std::string_view name) {
  std::lock_guard lock(TheRegistry().mutex);
  auto it = TheRegistry().procedures.find(name);
  // Returns a copy, so the caller runs it without holding the mutex.
  return it == TheRegistry().procedures.end() ? Procedure{} : it->second;
}

}  // namespace lrd::runtime
