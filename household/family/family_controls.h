#pragma once
// Small builders for the family windows' controls: a prompt and the entry beside it.
#include <memory>
#include <string>

#include "platform/ui/definition.h"

namespace lrd::family {

inline ui::ControlDef Prompt(const char* caption, ui::Rect at) {
  return {.type = ui::ControlType::Prompt, .caption = caption, .at = at};
}

inline ui::ControlDef Entry(const char* use, ui::Rect at, const char* picture, std::shared_ptr<ui::Binding> bound,
                            const char* tip = "") {
  return {.type = ui::ControlType::Entry, .use = use, .at = at, .picture = picture, .tip = tip,
          .bound = std::move(bound)};
}

// A combo whose drop list offers fixed texts; any text of the field's size may be typed.
inline ui::ControlDef Combo(const char* use, ui::Rect at, const char* picture, const char* choices,
                            std::shared_ptr<ui::Binding> bound) {
  return {.type = ui::ControlType::Combo, .use = use, .at = at, .picture = picture, .from = choices,
          .bound = std::move(bound)};
}

}  // namespace lrd::family
