#pragma once
// The controls both calendar windows share: month and year lists with their step
// buttons, the month grid and the settings tab (start day, days down the columns,
// immediate return, saving the settings). Each window adds what it does with a picked
// day and what follows a date change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "household/calendar/calendar_settings.h"
#include "household/calendar/month_grid.h"
#include "platform/ui/definition.h"
#include "platform/ui/window.h"

namespace lrd {

// The captions of the settings tab, which the two windows word differently.
struct CalendarSettingsTexts {
  std::string startDayPrompt;
  std::string dayDown;
  std::string immediateReturn;
  ui::ControlType startDayKind = ui::ControlType::Combo;
};

// The month and year lists with their step buttons, from x, y on one line.
std::vector<ui::ControlDef> CalendarNavigationControls(int x, int y);
// The start-day list and the three check boxes, from x, y on down.
std::vector<ui::ControlDef> CalendarSettingsControls(int x, int y, const CalendarSettingsTexts& texts);

class CalendarControls {
 public:
  // Reads the settings and fills the weekday, year (around today) and month lists of
  // the open window.
  explicit CalendarControls(ui::Window& window);

  CalendarSettings settings;

  // The month list shows the date's month, the year list its year.
  void ShowMonthAndYear(std::int32_t date);
  void Draw(std::int32_t date, const std::function<DayMark(std::int32_t)>& mark);

  // The date a step button, a month or year choice or a day button's key leads to;
  // nothing for other events and for a choice that keeps the date. A step that would
  // leave the date range beeps and gives nothing.
  std::optional<std::int32_t> Navigation(const ui::Event& e, std::int32_t date);
  // A settings control changed a setting (and saved them when saving is on): the grid
  // must be drawn again.
  bool SettingsChanged(const ui::Event& e);

  // The day a day button shows, 0 for anything else.
  std::int32_t DayOf(int control, std::int32_t date) const { return grid_.DayOf(window_, control, date); }
  bool IsDayButton(int control) const { return grid_.IsDayButton(control); }
  // Gives the focus to the date's day button.
  void FocusDay(std::int32_t date);

 private:
  std::optional<std::int32_t> KeyStep(const ui::Event& e, std::int32_t date) const;
  std::int32_t ChosenYear() const;
  // Saves the settings when saving is on; a failed write is shown, not passed off as saved.
  void Save() const;

  ui::Window& window_;
  MonthGrid grid_;
  int monthBack_, month_, monthForward_, yearBack_, year_, yearForward_;
  int startDay_, dayDown_, immRet_, saveInIni_;
  std::vector<int> years_;
};

}  // namespace lrd
