// Event numbers. Accepted, AlertKey, MouseUp, MouseMove, CloseWindow, Timer and the
// tip/alert user events have fixed numbers; the others are the platform's own choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lrd::ui::ev {

// Control events
inline constexpr int Accepted = 1;
inline constexpr int NewSelection = 2;
inline constexpr int ScrollUp = 3;
inline constexpr int ScrollDown = 4;
inline constexpr int PageUp = 5;
inline constexpr int PageDown = 6;
inline constexpr int ScrollTop = 7;
inline constexpr int ScrollBottom = 8;
inline constexpr int ScrollDrag = 9;
inline constexpr int MouseUp = 10;
inline constexpr int MouseDown = 11;
inline constexpr int MouseMove = 13;
inline constexpr int Selected = 14;
inline constexpr int AlertKey = 15;
inline constexpr int Rejected = 16;
inline constexpr int TabChanging = 17;
// Window events
inline constexpr int CloseWindow = 513;
inline constexpr int CloseDown = 514;
inline constexpr int OpenWindow = 515;
inline constexpr int GainFocus = 516;
inline constexpr int LoseFocus = 517;
inline constexpr int Sized = 518;
inline constexpr int Completed = 520;
inline constexpr int Timer = 523;
// Another window's thread wrote rows to the store: shown rows may be stale.
inline constexpr int StoreChanged = 524;
// User events
inline constexpr int TipAddedEvent = 402;
inline constexpr int AlertedMessageEvent = 1280;
inline constexpr int CentreAgain = 1360;

}  // namespace lrd::ui::ev

namespace lrd::ui {

// "Accepted" for 1; a number as text for events without a name.
std::string EventName(int event);
// By name ("Accepted", "CloseWindow") or by number ("1360").
std::optional<int> EventByName(std::string_view name);

}  // namespace lrd::ui
