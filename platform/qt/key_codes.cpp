/*
 * Reduces a Qt key press to one integer, a base code plus modifier bits, by trying rules in a
 * fixed order: keypad keys, the named table, F1 to F12, letters, digits and last the text the key
 * typed. The first match wins, and each rule decides which modifiers survive.
 */
#include "platform/qt/key_codes.h"

#include <utility>

#include "platform/ui/keys.h"

namespace lrd::qt {
namespace {

constexpr std::pair<int, int> kNamed[] = {
    {Qt::Key_Backspace, ui::key::BackSpace}, {Qt::Key_Tab, ui::key::Tab},
    {Qt::Key_Return, ui::key::Enter},        {Qt::Key_Enter, ui::key::Enter},
    {Qt::Key_Escape, ui::key::Esc},          {Qt::Key_Space, ui::key::Space},
    {Qt::Key_PageUp, ui::key::PgUp},         {Qt::Key_PageDown, ui::key::PgDn},
    {Qt::Key_End, ui::key::End},             {Qt::Key_Home, ui::key::Home},
    {Qt::Key_Left, ui::key::Left},           {Qt::Key_Up, ui::key::Up},
    {Qt::Key_Right, ui::key::Right},         {Qt::Key_Down, ui::key::Down},
    {Qt::Key_Insert, ui::key::Insert},       {Qt::Key_Delete, ui::key::Delete},
    {Qt::Key_Apostrophe, ui::key::Quote},    {Qt::Key_Adiaeresis, ui::key::Quote},
};

// The keypad's operator keys (a German keypad's point key gives a comma).
constexpr std::pair<int, int> kKeypad[] = {
    {Qt::Key_Plus, ui::key::KeypadPlus},      {Qt::Key_Minus, ui::key::KeypadMinus},
    {Qt::Key_Asterisk, ui::key::KeypadMultiply}, {Qt::Key_Slash, ui::key::KeypadDivide},
    {Qt::Key_Period, ui::key::KeypadPoint},   {Qt::Key_Comma, ui::key::KeypadPoint},
};

int Modifiers(Qt::KeyboardModifiers m) {
  // Joined with | here but added to the key code with + by the caller, so base codes must leave
  // these bits clear.
  return (m & Qt::ShiftModifier ? ui::key::Shift : 0) | (m & Qt::ControlModifier ? ui::key::Ctrl : 0) |
         (m & Qt::AltModifier ? ui::key::Alt : 0);
}

}  // namespace

int KeyCodeOf(const QKeyEvent& e) {
  const int key = e.key();
  const bool keypad = e.modifiers() & Qt::KeypadModifier;
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  // Qt gives keypad and top-row digits the same key number and only KeypadModifier tells them
  // apart, so this comes before the plain digits. Keypad Enter matches neither keypad rule and
  // falls through to the named table.
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return ui::key::Keypad0 + (key - Qt::Key_0) + Modifiers(mods);
  if (keypad)
    for (const auto& [qt, code] : kKeypad)
      if (key == qt) return code + Modifiers(mods);
  for (const auto& [qt, code] : kNamed)
    if (key == qt) {
      // Ctrl+' (and Ctrl+Ä, the same key on a German keyboard) is the quote key; a
      // plain apostrophe is a printable character.
      if (code == ui::key::Quote && !(mods & Qt::ControlModifier)) break;
      // Only the quote key loses Shift; Shift+Home stays distinct from Home.
      return code + Modifiers(mods & ~(code == ui::key::Quote ? Qt::ShiftModifier : Qt::NoModifier));
    }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return ui::key::F1 + (key - Qt::Key_F1) + Modifiers(mods);
  // With Shift masked out, Ctrl+S and Ctrl+Shift+S both give 'A' + 18 + Ctrl.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A) + Modifiers(mods & ~Qt::ShiftModifier);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0) + Modifiers(mods & ~Qt::ShiftModifier);
  const QString text = e.text();
  // Modifiers are not added to a typed character; control characters fail isPrint and give 0.
  if (!text.isEmpty() && text.at(0).isPrint()) return ui::KeyCodeOfChar(text.toUcs4().value(0));
  return 0;
}

}  // namespace lrd::qt
