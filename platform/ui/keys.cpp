/*
 * Turns written key names into key codes with modifier bits, plus the typed text for printable
 * characters. KeyByName strips the modifiers, tries the rest as a number and then asks PlainKey,
 * which goes through named keys, F1 to F12 and single characters in that order. KeyCodeOfChar
 * assigns the character codes and IsPrintableKey tests the same ranges, so the two must change
 * together.
 */
#include "platform/ui/keys.h"

#include <charconv>
#include <utility>

namespace lrd::ui {
namespace {

// Searched before single characters, which is how "'" gets key::Quote and not key::CharBase + 39.
constexpr std::pair<std::string_view, int> kNamed[] = {
    {"MouseLeft", key::MouseLeft}, {"MouseRight", key::MouseRight},
    {"MouseLeft2", key::MouseLeft2}, {"DoubleClick", key::MouseLeft2},
    {"BackSpace", key::BackSpace}, {"Tab", key::Tab},
    {"Enter", key::Enter},         {"Esc", key::Esc},
    {"Space", key::Space},         {"PgUp", key::PgUp},
    {"PgDn", key::PgDn},           {"End", key::End},
    {"Home", key::Home},           {"Left", key::Left},
    {"Up", key::Up},               {"Right", key::Right},
    {"Down", key::Down},           {"Insert", key::Insert},
    {"Delete", key::Delete},       {"'", key::Quote},
};

// Decodes one UTF-8 character filling the whole text; 0 otherwise.
char32_t SingleCharacter(std::string_view s) {
  if (s.empty()) return 0;
  const auto b = static_cast<unsigned char>(s[0]);
  // The top bits of the first byte give the length: 110xxxxx shifted right by 5 is 6, so two
  // bytes. A bare continuation byte gives 0.
  const size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || len != s.size()) return 0;
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t c = len == 1 ? b : b & (0x7F >> len);
  for (size_t i = 1; i < len; ++i) {
    const auto cont = static_cast<unsigned char>(s[i]);
    if ((cont >> 6) != 2) return 0;
    c = (c << 6) | (cont & 0x3F);
  }
  return c;
}

std::optional<int> PlainKey(std::string_view name) {
  for (const auto& [n, code] : kNamed)
    if (n == name) return code;
  // The length test leaves a lone "F" to the character branch. "F5" gives 112 + 5 - 1 = 116; "F13"
  // is out of range, is no single character either, and finds nothing.
  if (name.size() >= 2 && name[0] == 'F') {
    int f = 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), f);
    if (ec == std::errc{} && p == name.data() + name.size() && f >= 1 && f <= 12) return key::F1 + f - 1;
  }
  if (const char32_t c = SingleCharacter(name)) return KeyCodeOfChar(c);
  return std::nullopt;
}

}  // namespace

int KeyCodeOfChar(char32_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return static_cast<int>(c);
  // The base keeps these clear of named keys and modifier bits: '.' is 46, the code of Delete, and
  // becomes 0x1002E.
  return key::CharBase + static_cast<int>(c);
}

bool IsPrintableKey(int keyCode) {
  // Space is not included, which is why KeyByName handles it separately.
  return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9') || keyCode >= key::CharBase;
}

std::optional<KeyPress> KeyByName(std::string_view name) {
  int modifiers = 0;
  static constexpr std::pair<std::string_view, int> kModifiers[] = {
      {"Shift+", key::Shift}, {"Ctrl+", key::Ctrl}, {"Alt+", key::Alt}};
  // Starts over after a match, so prefixes may come in any order. A prefix is cut only if
  // something follows it, so name does not become empty here.
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, bit] : kModifiers)
      if (name.size() > prefix.size() && name.starts_with(prefix)) {
        modifiers |= bit;
        name.remove_prefix(prefix.size());
        found = true;
      }
  }
  int number = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  // A single digit is left to PlainKey as a typed character: "5" gives code 53 with the text "5",
  // while "13" is taken as the code of Enter.
  if (ec == std::errc{} && p == name.data() + name.size() && name.size() > 1) return KeyPress{number | modifiers, {}};
  const std::optional<int> code = PlainKey(name);
  if (!code) return std::nullopt;
  if (modifiers) {
    // With a modifier a character key is its key, not a typed character.
    const int base = *code >= key::CharBase ? *code - key::CharBase : *code;
    // "Ctrl+a" gives 65 + 512 = 577 and no text.
    return KeyPress{base | modifiers, {}};
  }
  if (*code == key::Space) return KeyPress{*code, " "};  // "Space" types a blank, not its name
  return KeyPress{*code, IsPrintableKey(*code) ? std::string(name) : std::string()};
}

}  // namespace lrd::ui
