#pragma once
// What the appointment, event and task forms share: their rows of prompt and field, the
// priority spin, the notes tab, and the calendar button of a date entry.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/binding.h"
#include "platform/ui/definition.h"
#include "platform/ui/window.h"

namespace lrd {

inline constexpr int kFormRow = 14;  // dialog units from one field row to the next
inline constexpr int kFormFieldX = 64;

// The prompt of a field row at the left, the field beside it (its x, width and height
// are set here).
std::vector<ui::ControlDef> FieldRow(const char* prompt, ui::ControlDef field, int y, int width);

// The priority spin "@n3" with its range 1 to 3.
ui::ControlDef PrioritySpin(std::string use, std::shared_ptr<ui::Binding> bound, int x, int y);

// The "Notizen" tab: the memo picture and the text box.
ui::ControlDef NotesTab(std::string tabUse, std::string imageUse, std::string textUse,
                        std::shared_ptr<ui::Binding> bound, int width, int height);

// Rows added to the appointment's fields: they start at `y` and answer the y of the row
// after them.
using ExtraRows = std::function<int(std::vector<ui::ControlDef>& controls, int y)>;

// An appointment's fields on its general tab (the Termine buffer): date with its calendar
// button "?DateLookup", start and end, the alarm under its prompt, `afterAlarm`'s rows,
// subject, place, priority and the done mark.
std::vector<ui::ControlDef> AppointmentFields(const char* alarmPrompt, const ExtraRows& afterAlarm = {});

// The calendar button of a date entry: the date picker for `date` beside the entry,
// the window redisplayed afterwards.
void PickDate(ui::Window& w, std::string_view entry, std::int32_t& date);

}  // namespace lrd
