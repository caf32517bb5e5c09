#pragma once
// The month grid both calendar windows show: 49 day buttons in 7 rows and 7 columns,
// with weekday and week-number headers above the columns and left of the rows.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "household/calendar/calendar_settings.h"
#include "platform/ui/definition.h"

namespace lrd::ui {
class Window;
}

namespace lrd {

// What the grid shows for one date's month; texts of 2 characters, blank when empty.
struct MonthGridTexts {
  std::array<std::string, 49> cells;       // cell n = (row - 1) * 7 + column, from 0
  std::array<std::string, 7> weeks;        // week numbers, text 7 always blank
  std::array<std::string, 7> weekdays;     // abbreviations, from the start day on
  std::array<bool, 7> topHidden{};         // headers above the columns
  std::array<bool, 7> sideHidden{};        // headers left of the rows
};

MonthGridTexts BuildMonthGrid(std::int32_t date, const CalendarSettings& settings);

// The 63 grid controls, "?Top1".."?Top7", "?Side1".."?Side7", "?Row1Col1".."?Row7Col7",
// with the top left corner of the grid at x, y.
std::vector<ui::ControlDef> MonthGridControls(int x, int y);

// How a day is marked.
struct DayMark {
  bool bold = false;
  bool underline = false;
};

class MonthGrid {
 public:
  // Finds the grid's controls in the open window and alerts the day buttons' keys.
  explicit MonthGrid(ui::Window& window);

  // Fills the headers and day buttons for the month of date; blank cells are hidden.
  void Draw(ui::Window& window, std::int32_t date, const CalendarSettings& settings,
            const std::function<DayMark(std::int32_t)>& mark) const;
  // The day shown by a day button in the month of date; 0 for any other control or an
  // empty cell.
  std::int32_t DayOf(const ui::Window& window, int control, std::int32_t date) const;
  // The button that shows the date (0 when it is not in the grid).
  int ButtonOf(const ui::Window& window, std::int32_t date) const;
  bool IsDayButton(int control) const { return control >= firstDay_ && control < firstDay_ + 49; }
  int FirstDayButton() const { return firstDay_; }

 private:
  int firstTop_ = 0;
  int firstSide_ = 0;
  int firstDay_ = 0;
};

}  // namespace lrd
