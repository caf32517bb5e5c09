/*
 * Keeps a process-wide list of armed failures, shared by all threads under one mutex; an entry is
 * removed once it has fired.
 */
#include "platform/store/fault.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/store/error.h"
#include "platform/store/names.h"

namespace lrd::store {

namespace {
struct Fault {
  Operation op;
  std::string table;
  int code;
  int after;
};
std::mutex mutex;
std::vector<Fault> faults;
}  // namespace

void InjectFault(Operation op, const std::string& table, int code, int after) {
  std::lock_guard lock(mutex);
  faults.push_back({op, NameKey(table), code, after});
}

void ClearFaults() {
  std::lock_guard lock(mutex);
  faults.clear();
}

bool detail::FaultFires(Operation op, const std::string& table) {
  std::lock_guard lock(mutex);
  if (faults.empty()) return false;
  auto key = NameKey(table);
  // The first match in arming order counts, so a second fault for the same operation and table
  // waits until the first has fired. With after = 2, two calls return false and the third fires.
  auto it = std::find_if(faults.begin(), faults.end(), [&](const Fault& f) { return f.op == op && f.table == key; });
  if (it == faults.end()) return false;
  if (it->after > 0) {
    --it->after;
    return false;
  }
  SetError(it->code, {}, it->code == 90 ? "injected" : "", it->code == 90 ? "injected fault" : "");
  faults.erase(it);
  return true;
}

}  // namespace lrd::store
