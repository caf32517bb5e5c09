#pragma once
// The link to an outside monitor that watches the alerted messages. It is off unless
// the setting "Service" in section "Monitor" of LRD.INI names a monitor; without a
// monitor listening nothing happens and the next WinAlert tries again.
#include <cstdint>

namespace lrd {

// Connects when no link is open and a monitor is named.
void TryOpenMonitor();
// Sends "WM,message,wParam,lParam" over an open link and waits briefly for its answer.
void ReportToMonitor(std::int32_t message, std::int32_t wParam, std::int32_t lParam);
void CloseMonitor();

}  // namespace lrd
