/*
 * Derives the name a screen reader announces for a control from the window's control list alone,
 * without asking a widget. AccessibleNameOf runs the helpers as a chain of fallbacks and stops at
 * the first that yields text. The helpers that compare positions look only at controls with the
 * same parent. Nothing is kept between calls, so ControlSet::Apply can ask again for each
 * snapshot.
 */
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

// Heights count as at least 1, so two controls of height 0 at the same y still meet; spans that
// only touch do not.
bool SameLine(const ui::Rect& a, const ui::Rect& b) { return a.y < b.y + std::max(b.h, 1) && b.y < a.y + std::max(a.h, 1); }

const ui::Control* PromptOf(const std::vector<ui::Control>& controls, const ui::Control& c) {
  // The greatest x left of the field wins; on a tie the first in the list stays.
  const ui::Control* beside = nullptr;
  for (const ui::Control& p : controls)
    if ((p.type == ControlType::Prompt || p.type == ControlType::String) && p.parent == c.parent &&
        p.at.x < c.at.x && SameLine(p.at, c.at) && (!beside || p.at.x > beside->at.x))
      beside = &p;
  if (beside) return beside;
  // Compares addresses, so c has to be an element of controls itself: a copy is not found and gets
  // no prompt here.
  const auto it = std::find_if(controls.begin(), controls.end(), [&](const ui::Control& x) { return &x == &c; });
  if (it != controls.begin() && it != controls.end() && std::prev(it)->type == ControlType::Prompt) return &*std::prev(it);
  return nullptr;
}

bool Across(const ui::Rect& a, const ui::Rect& b) { return a.x < b.x + std::max(b.w, 1) && b.x < a.x + std::max(a.w, 1); }

bool Caption(const ui::Control& p) { return (p.type == ControlType::Prompt || p.type == ControlType::String) && !p.caption.empty(); }

// A caption right over the field, as over a column of totals: no more than a line above.
const ui::Control* PromptAbove(const std::vector<ui::Control>& controls, const ui::Control& c) {
  const ui::Control* above = nullptr;
  for (const ui::Control& p : controls) {
    // A caption at y 10, h 8 over a field at y 20, h 8 leaves a gap of 2 and counts; at y 1 the
    // gap is 11, more than the field's height.
    const int gap = c.at.y - (p.at.y + p.at.h);
    if (Caption(p) && p.parent == c.parent && Across(p.at, c.at) && gap >= 0 && gap <= std::max(c.at.h, 1) &&
        (!above || p.at.y > above->at.y))
      above = &p;
  }
  return above;
}

bool Inside(const ui::Rect& inner, const ui::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The innermost captioned group box the field lies in.
const ui::Control* GroupAround(const std::vector<ui::Control>& controls, const ui::Control& c) {
  const ui::Control* group = nullptr;
  // Inside accepts equal edges, so of two groups with the same rectangle the later one wins.
  for (const ui::Control& g : controls)
    if (g.type == ControlType::Group && !g.caption.empty() && g.parent == c.parent && Inside(c.at, g.at) &&
        (!group || Inside(g.at, group->at)))
      group = &g;
  return group;
}

}  // namespace

// LinkPrompts picks a prompt's buddy by this list and Named builds on it, so a type added here
// changes both.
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
    // The character after the mark is copied unchecked, so "&&" gives one "&"; a lone "&" at the
    // end stays.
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
  // Buttons and other unprompted controls end here, even with an empty tooltip.
  if (!c.tip.empty() || !Prompted(c.type)) return c.tip;
  // A field with neither prompt nor tooltip goes by the caption a sighted user reads it by.
  if (const ui::Control* above = PromptAbove(controls, c)) return WithoutMnemonics(above->caption);
  if (const ui::Control* group = GroupAround(controls, c)) return WithoutMnemonics(group->caption);
  return {};
}

}  // namespace lrd::qt
