#include "core/report/report_handover.h"

#include <optional>
#include <string>

#include "platform/runtime/procedures.h"
#include "platform/runtime/threads.h"

namespace lrd {

std::int32_t ReportTab = 0;

namespace {
thread_local std::optional<ReportHandover> started;
}

bool StartReport(std::string_view procedure, int stackBytes) {
  runtime::Procedure p = runtime::FindProcedure(procedure);
  if (!p) return false;
  const ReportHandover snapshot{.tab = ReportTab};
  runtime::Start([p = std::move(p), snapshot] {
    started = snapshot;
    p();
  }, stackBytes, std::string(procedure));
  return true;
}

ReportHandover StartedHandover() { return started.value_or(ReportHandover{.tab = ReportTab}); }

}  // namespace lrd
