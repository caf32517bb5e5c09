/*
 * Holds one link for the whole process, made on first use; while it is unconnected, opening reads
 * the monitor's name afresh, and a report returns at once without sending.
 */
#include "tips/alerts/monitor.h"

#include <string>

#include "platform/os/ini.h"
#include "platform/os/monitor_link.h"

namespace lrd {

namespace {

os::MonitorLink& Link() {
  static os::MonitorLink link;
  return link;
}

}  // namespace

void TryOpenMonitor() {
  if (Link().Connected()) return;
  const std::string name = os::GetIni("Monitor", "Service", "", "LRD.INI");
  if (!name.empty()) Link().Connect(name);
}

void ReportToMonitor(std::int32_t message, std::int32_t wParam, std::int32_t lParam) {
  if (!Link().Connected()) return;
  Link().Send("WM," + std::to_string(message) + "," + std::to_string(wParam) + "," + std::to_string(lParam));
}

void CloseMonitor() { Link().Close(); }

}  // namespace lrd
