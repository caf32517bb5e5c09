// Moving values between controls and their bound variables.
#include <charconv>
#include <optional>
#include <string>

#include "platform/text/picture.h"
#include "platform/ui/window.h"

namespace lrd::ui {
namespace {

// A control's low/high range, checked on the value its text stands for.
bool InRange(const Control& c, const text::Value& value) {
  if (c.low == 0 && c.high == 0) return true;
  const double d = text::ToDouble(value);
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

void Show(Control& c) {
  const std::string text = text::Format(c.bound->Get(), c.picture);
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
  const std::optional<text::Value> value = text::Deformat(text, c->picture);
  if (!value || !InRange(*c, *value) || !c->bound->Set(*value)) return false;
  Show(*c);  // the taken value, as its picture shows it
  return true;
}

}  // namespace lrd::ui
