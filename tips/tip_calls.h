#pragma once
// The tip library's calls: three settings made once by the program body, and the four
// calls every window procedure makes on its current window (register after opening,
// ask after each event, show on request, remove on return).
#include <cstdint>
#include <string_view>

namespace lrd::ui {
class Window;
}

namespace lrd {

// The procedure ShowTip starts: the tip window registers itself under this name.
inline constexpr const char* kTipWindowProcedure = "TipWindow";

void SetTipPopupText(std::string_view text);
void SetTipWindowTitle(std::string_view title);
void SetTipEditMode(std::uint8_t permission);

// Gives every control of the current window not named in excludeList ("29|1||"; "|"
// leaves none out) the right mouse button as an alerted key. Without bit 0 in the
// effective flags (flags, or 0 when plain is set) the window also reports context help.
void RegisterTipWindow(std::uint8_t allControls, std::int32_t flags, std::uint8_t plain,
                       std::string_view excludeList);

// After each event: the control whose tip the user asked for (> 0), 0 for none, or
// minus the popup item chosen when it was not the tip item.
std::int32_t TipRequestedControl(std::uint8_t useGlobalText, std::string_view popupText);

// Hands the request over and starts a tip window on a thread of its own.
void ShowTip(std::string_view tipFile, std::string_view procedureName, std::string_view controlName,
             std::string_view controlType);

// Takes the alerts off the current window and its controls again.
void RemoveTipAlerts();
// The same for a given window, also once its accept loop has closed it.
void RemoveTipAlerts(const ui::Window& window);

}  // namespace lrd
