/*
 * Builds the control definitions that entry forms are put together from, and opens the date picker
 * next to a date entry. AppointmentFields lays its rows out with a running y and ties the fields
 * to the TER buffer, so that buffer is what the form edits.
 */
#include "household/calendar/entry_form_parts.h"

#include "core/store/appointment_files.h"
#include "household/calendar/calendar.h"

namespace lrd {

using ui::ControlType;

std::vector<ui::ControlDef> FieldRow(const char* prompt, ui::ControlDef field, int y, int width) {
  field.at = {kFormFieldX, y, width, 10};
  // The prompt ends 4 units before the field: 10 + (64 - 14) = 60, with the field at 64.
  return {{.type = ControlType::Prompt, .caption = prompt, .at = {10, y, kFormFieldX - 14, 10}}, std::move(field)};
}

ui::ControlDef PrioritySpin(std::string use, std::shared_ptr<ui::Binding> bound, int x, int y) {
  return {.type = ControlType::Spin, .use = std::move(use), .at = {x, y, 30, 10}, .picture = "@n3", .low = 1,
          .high = 3, .bound = std::move(bound)};
}

ui::ControlDef NotesTab(std::string tabUse, std::string imageUse, std::string textUse,
                        std::shared_ptr<ui::Binding> bound, int width, int height) {
  // The text box keeps 12 units free at the right and 28 below: in a form of 268 by 136 it ends at
  // 256 and 108.
  return {.type = ControlType::Tab,
          .use = std::move(tabUse),
          .caption = "Notizen",
          .children = {{.type = ControlType::Image, .use = std::move(imageUse), .at = {10, 22, 16, 16}, .icon = "MEMO.ICO"},
                       {.type = ControlType::Text, .use = std::move(textUse), .at = {32, 22, width - 44, height - 50},
                        .bound = std::move(bound)}}};
}

std::vector<ui::ControlDef> AppointmentFields(const char* alarmPrompt, const ExtraRows& afterAlarm) {
  std::vector<ui::ControlDef> c;
  auto row = [&](const char* prompt, const char* use, const char* picture, std::shared_ptr<ui::Binding> bound, int y,
                 int width) {
    ui::ControlDef field{.type = ControlType::Entry, .use = use, .picture = picture, .bound = std::move(bound)};
    // The prompt is appended before its field, as FieldRow returns them.
    for (ui::ControlDef& d : FieldRow(prompt, std::move(field), y, width)) c.push_back(std::move(d));
  };
  int y = 22;
  row("Datum:", "?TER:Datum", "@D6.", ui::Bind(TER.Datum), y, 50);
  c.push_back({.type = ControlType::Button, .use = "?DateLookup", .at = {kFormFieldX + 54, y, 12, 10},
               .tip = "Monatskalender", .icon = "CALENDR1.ICO"});
  // The y step inside the call takes effect for the rest of the line as well, so "Bis:" and its
  // entry stand at the same height.
  row("Von:", "?TER:Von", "@T01", ui::Bind(TER.Von), y += kFormRow, 30);
  c.push_back({.type = ControlType::Prompt, .caption = "Bis:", .at = {kFormFieldX + 40, y, 20, 10}});
  c.push_back({.type = ControlType::Entry, .use = "?TER:Bis", .at = {kFormFieldX + 62, y, 30, 10}, .picture = "@T01",
               .bound = ui::Bind(TER.Bis)});
  row(alarmPrompt, "?TER:AlarmZeit", "@T01", ui::Bind(TER.AlarmZeit), y += kFormRow, 30);
  // Moves to the next free row first (22, 36, 50, then 64), because the extra rows start at y and
  // return the row after them. Without extra rows the subject takes this place, which is why it
  // adds no step of its own.
  y += kFormRow;
  if (afterAlarm) y = afterAlarm(c, y);
  row("Betreff:", "?TER:Betreff", "@s30", ui::Bind(TER.Betreff), y, 188);
  row("Wo:", "?TER:Wo", "@s20", ui::Bind(TER.Wo), y += kFormRow, 120);
  c.push_back({.type = ControlType::Prompt, .caption = "Priorität:", .at = {10, y += kFormRow, 50, 10}});
  c.push_back(PrioritySpin("?TER:Priorität", ui::Bind(TER.Priorität), kFormFieldX, y));
  c.push_back({.type = ControlType::Check, .use = "?TER:OK", .caption = "Erledigt", .at = {kFormFieldX + 50, y, 60, 10},
               .bound = ui::Bind(TER.OK)});
  return c;
}

void PickDate(ui::Window& w, std::string_view entry, std::int32_t& date) {
  const ui::Rect& at = w[w.NumberOf(entry)].at;
  Calendar(date, at.x, at.y, at.h, w.at.x, w.at.y, "OneDate");
  // The picker works on the caller's variable and not on the entry, so the window has to be shown
  // again.
  w.Display();
}

}  // namespace lrd
