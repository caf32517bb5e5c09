// Moving values between controls and their bound variables.
#include <charconv>
#include <optional>
#include <string>

#include "platform/ui/window.h"

namespace lrd::ui {
namespace {

bool InRange(const Control& c, std::string_view text) {
  if (c.low == 0 && c.high == 0) return true;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  double d = 0;
  if (!text.empty()) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (ec != std::errc{} || p != text.data() + text.size()) return false;
  }
  return d >= c.low && d <= c.high;
}

// The value a control hands its variable, as text.
std::string ValueText(const Control& c) {
  switch (c.type) {
    case ControlType::Check:
    case ControlType::Option:
      return std::to_string(c.value);
    default:
      return c.text;
  }
}

int RowOf(const Control& c, const std::string& text) {
  for (size_t i = 0; i < c.rows.size(); ++i)
    if (!c.rows[i].empty() && c.rows[i][0] == text) return static_cast<int>(i) + 1;
  return 0;
}

// Until pictures format and deformat, a value shows as its plain text.
std::string Formatted(const text::Value& value, const std::string&) { return text::ToText(value); }
std::optional<text::Value> Deformatted(std::string_view text, const std::string&) { return std::string(text); }

void Show(Control& c) {
  const std::string text = Formatted(c.bound->Get(), c.picture);
  switch (c.type) {
    case ControlType::Check:
      c.value = text.empty() || text == "0" ? 0 : 1;
      break;
    case ControlType::Option: {
      int v = 0;
      std::from_chars(text.data(), text.data() + text.size(), v);
      c.value = v;
      break;
    }
    case ControlType::Combo:
    case ControlType::DropList:
      c.text = text;
      c.value = RowOf(c, text);
      break;
    default:
      c.text = text;
  }
}

}  // namespace

void Window::Display(int number) {
  for (Control& c : controls_)
    if (c.bound && (number == 0 || c.number == number)) Show(c);
}

bool Window::Update(int number) {
  Control* c = Find(number);
  if (!c || !c->bound) return true;
  const std::string text = ValueText(*c);
  if (!InRange(*c, text)) return false;
  const std::optional<text::Value> value = Deformatted(text, c->picture);
  return value && c->bound->Set(*value);
}

}  // namespace lrd::ui
