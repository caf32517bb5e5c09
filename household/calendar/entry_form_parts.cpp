#include "household/calendar/entry_form_parts.h"

#include "household/calendar/calendar.h"

namespace lrd {

using ui::ControlType;

std::vector<ui::ControlDef> FieldRow(const char* prompt, ui::ControlDef field, int y, int width) {
  field.at = {kFormFieldX, y, width, 10};
  return {{.type = ControlType::Prompt, .caption = prompt, .at = {10, y, kFormFieldX - 14, 10}}, std::move(field)};
}

ui::ControlDef PrioritySpin(std::string use, std::shared_ptr<ui::Binding> bound, int x, int y) {
  return {.type = ControlType::Spin, .use = std::move(use), .at = {x, y, 30, 10}, .picture = "@n3", .low = 1,
          .high = 3, .bound = std::move(bound)};
}

ui::ControlDef NotesTab(std::string tabUse, std::string imageUse, std::string textUse,
                        std::shared_ptr<ui::Binding> bound, int width, int height) {
  return {.type = ControlType::Tab,
          .use = std::move(tabUse),
          .caption = "Notizen",
          .children = {{.type = ControlType::Image, .use = std::move(imageUse), .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
                       {.type = ControlType::Text, .use = std::move(textUse), .at = {32, 22, width - 44, height - 50},
                        .bound = std::move(bound)}}};
}

void PickDate(ui::Window& w, std::string_view entry, std::int32_t& date) {
  const ui::Rect& at = w[w.NumberOf(entry)].at;
  Calendar(date, at.x, at.y, at.h, w.at.x, w.at.y, "OneDate");
  w.Display();
}

}  // namespace lrd
