#include "platform/qt/accessible_names.h"

#include <algorithm>

namespace lrd::qt {
namespace {

using ui::ControlType;

bool Named(ControlType type) { return TakesInput(type) || type == ControlType::Region || type == ControlType::Image; }

// Fields take their name from a prompt; buttons, boxes and radios carry their own.
bool Prompted(ControlType type) {
  return type == ControlType::Entry || type == ControlType::Text || type == ControlType::Spin ||
         type == ControlType::Combo || type == ControlType::DropList || type == ControlType::List;
}

bool SameLine(const ui::Rect& a, const ui::Rect& b) { return a.y < b.y + std::max(b.h, 1) && b.y < a.y + std::max(a.h, 1); }

const ui::Control* PromptOf(const std::vector<ui::Control>& controls, const ui::Control& c) {
  const ui::Control* beside = nullptr;
  for (const ui::Control& p : controls)
    if ((p.type == ControlType::Prompt || p.type == ControlType::String) && p.parent == c.parent &&
        p.at.x < c.at.x && SameLine(p.at, c.at) && (!beside || p.at.x > beside->at.x))
      beside = &p;
  if (beside) return beside;
  const auto it = std::find_if(controls.begin(), controls.end(), [&](const ui::Control& x) { return &x == &c; });
  if (it != controls.begin() && it != controls.end() && std::prev(it)->type == ControlType::Prompt) return &*std::prev(it);
  return nullptr;
}

}  // namespace

bool TakesInput(ControlType type) {
  switch (type) {
    case ControlType::Entry:
    case ControlType::Text:
    case ControlType::Spin:
    case ControlType::Combo:
    case ControlType::DropList:
    case ControlType::List:
    case ControlType::Check:
    case ControlType::Button:
    case ControlType::Radio:
      return true;
    default:
      return false;
  }
}

std::string WithoutMnemonics(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

std::string AccessibleNameOf(const std::vector<ui::Control>& controls, const ui::Control& c) {
  if (!Named(c.type)) return {};
  if (Prompted(c.type))
    if (const ui::Control* prompt = PromptOf(controls, c); prompt && !prompt->caption.empty())
      return WithoutMnemonics(prompt->caption);
  if (!c.caption.empty() && !Prompted(c.type)) return WithoutMnemonics(c.caption);
  return c.tip;
}

}  // namespace lrd::qt
