// Key codes of events. Mouse buttons and named keys have fixed codes; Shift, Ctrl and
// Alt add their modifier bits (Ctrl+Enter = 525, Ctrl+' = 734). A printable character
// carries its text in the event's key character and a code from KeyCodeOfChar.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lrd::ui::key {

inline constexpr int MouseLeft = 1;
inline constexpr int MouseRight = 2;
inline constexpr int MouseLeft2 = 5;  // left double click
inline constexpr int BackSpace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;
inline constexpr int Space = 32;
inline constexpr int PgUp = 33;
inline constexpr int PgDn = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Keypad0 = 96;  // to Keypad9 = 105
inline constexpr int KeypadMultiply = 106;
inline constexpr int KeypadPlus = 107;
inline constexpr int KeypadMinus = 109;
inline constexpr int KeypadPoint = 110;
inline constexpr int KeypadDivide = 111;
inline constexpr int F1 = 112;  // to F12 = 123
inline constexpr int Quote = 0xDE;

inline constexpr int Shift = 0x100;
inline constexpr int Ctrl = 0x200;
inline constexpr int Alt = 0x400;

inline constexpr int CtrlEnter = Ctrl + Enter;  // 525
inline constexpr int CtrlQuote = Ctrl + Quote;  // 734

// Characters other than letters and digits get this base plus their code point.
inline constexpr int CharBase = 0x10000;

}  // namespace lrd::ui::key

namespace lrd::ui {

// Letters give their capital's code (A = 65), digits 48..57, space 32, any other
// character key::CharBase + its code point.
int KeyCodeOfChar(char32_t c);
bool IsPrintableKey(int keyCode);

// A key by name as the driver writes it: "Insert", "Ctrl+Enter", "Alt+H", "F1",
// "MouseRight", "Space", a number, or one character ("a").
struct KeyPress {
  int code = 0;
  std::string character;  // UTF-8, set for printable characters
};
std::optional<KeyPress> KeyByName(std::string_view name);

}  // namespace lrd::ui
