/*
 * Builds the month, year and settings controls of a calendar window and turns their events into a
 * target date or a changed setting. The constructor finds the controls by name and fills the
 * lists; Navigation and SettingsChanged then compare events with the control numbers kept. Neither
 * moves the window's date: the caller takes over the date Navigation gives, then calls
 * ShowMonthAndYear and Draw. FocusDay comes after these, because it looks for the day among the
 * buttons last drawn.
 */
#include "household/calendar/calendar_controls.h"

#include <charconv>

#include "core/datenames/date_names.h"
#include "household/calendar/calendar_dates.h"
#include "platform/os/ini.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/feedback.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

// The year list runs from last year to eleven years ahead, 13 entries: in 2024 from 2023 to 2035.
constexpr int kYearsBefore = 1;
constexpr int kYearsAfter = 11;

bool Is(const ui::Event& e, int code, int control) { return e.code == code && e.control == control; }
// Either event counts as a choice. If both come for one choice, the second finds the date or start
// day already set and changes nothing.
bool Chosen(const ui::Event& e, int control) {
  return Is(e, ui::ev::Accepted, control) || Is(e, ui::ev::NewSelection, control);
}

}  // namespace

// The two prompts lie 9 units above y, so the caller must leave that room. The constructor of
// CalendarControls looks the other controls up by these names.
std::vector<ControlDef> CalendarNavigationControls(int x, int y) {
  return {
      {.type = ControlType::Button, .use = "?MonthBack", .caption = "<", .at = {x, y, 12, 12}},
      {.type = ControlType::Prompt, .caption = "Monat", .at = {x + 14, y - 9, 40, 8}},
      {.type = ControlType::Combo, .use = "?Month", .at = {x + 14, y, 60, 12}, .format = "80L~MonthDesc~@s20@"},
      {.type = ControlType::Button, .use = "?MonthForward", .caption = ">", .at = {x + 76, y, 12, 12}},
      {.type = ControlType::Button, .use = "?YearBack", .caption = "«", .at = {x + 94, y, 12, 12}},
      {.type = ControlType::Prompt, .caption = "Jahr", .at = {x + 108, y - 9, 30, 8}},
      {.type = ControlType::Combo, .use = "?Year", .at = {x + 108, y, 34, 12}, .picture = "@n_4", .format = "24L@n4@"},
      {.type = ControlType::Button, .use = "?YearForward", .caption = "»", .at = {x + 144, y, 12, 12}},
  };
}

std::vector<ControlDef> CalendarSettingsControls(int x, int y, const CalendarSettingsTexts& t) {
  return {
      {.type = ControlType::Prompt, .caption = t.startDayPrompt, .at = {x, y, 70, 10}},
      {.type = t.startDayKind, .use = "?StartDayStr", .at = {x + 72, y, 80, 12}, .picture = "@s20", .format = "60L@s15@"},
      {.type = ControlType::Check, .use = "?DayDown", .caption = t.dayDown, .at = {x, y + 18, 120, 10}},
      {.type = ControlType::Check, .use = "?ImmRet", .caption = t.immediateReturn, .at = {x, y + 32, 120, 10}},
      {.type = ControlType::Check, .use = "?SaveInINI", .caption = "Einstellungen speichern", .at = {x, y + 46, 120, 10}},
  };
}

CalendarControls::CalendarControls(ui::Window& window)
    : settings(ReadCalendarSettings()),
      window_(window),
      grid_(window),
      monthBack_(window.NumberOf("?MonthBack")),
      month_(window.NumberOf("?Month")),
      monthForward_(window.NumberOf("?MonthForward")),
      yearBack_(window.NumberOf("?YearBack")),
      year_(window.NumberOf("?Year")),
      yearForward_(window.NumberOf("?YearForward")),
      startDay_(window.NumberOf("?StartDayStr")),
      dayDown_(window.NumberOf("?DayDown")),
      immRet_(window.NumberOf("?ImmRet")),
      saveInIni_(window.NumberOf("?SaveInINI")) {
  ui::Control& weekdays = window_[startDay_];
  weekdays.rows.clear();
  for (std::uint8_t n = 1; n <= 7; ++n) weekdays.rows.push_back({WeekdayName(n, 0)});
  // StartDay counts from 0, the list rows and WeekdayName from 1: Monday is StartDay 1 and row 2.
  weekdays.value = settings.StartDay + 1;
  weekdays.text = WeekdayName(static_cast<std::uint8_t>(settings.StartDay + 1), 0);
  window_[dayDown_].value = settings.DayDown;
  window_[immRet_].value = settings.ImmediateReturn;
  window_[saveInIni_].value = settings.SaveProperties;

  const int thisYear = text::Year(text::Today());
  ui::Control& years = window_[year_];
  years.rows.clear();
  for (int y = thisYear - kYearsBefore; y <= thisYear + kYearsAfter; ++y) {
    // years_ holds the numbers in the order of the rows, so row n is years_[n - 1].
    years_.push_back(y);
    years.rows.push_back({std::to_string(y)});
  }
  ui::Control& months = window_[month_];
  months.rows.clear();
  for (std::uint8_t m = 1; m <= 12; ++m) months.rows.push_back({MonthName(m, 0)});
}

void CalendarControls::ShowMonthAndYear(std::int32_t date) {
  ui::Control& months = window_[month_];
  months.value = text::Month(date);
  months.text = MonthName(static_cast<std::uint8_t>(months.value), 0);
  // A year beyond the list's entries still shows, though the list has no entry for it.
  ui::Control& years = window_[year_];
  const int year = text::Year(date);
  // 0 stands for no chosen row. The text set below still carries the year, and ChosenYear reads it
  // from there.
  years.value = 0;
  for (std::size_t i = 0; i < years_.size(); ++i)
    if (years_[i] == year) years.value = static_cast<int>(i) + 1;
  years.text = std::to_string(year);
}

void CalendarControls::Draw(std::int32_t date, const std::function<DayMark(std::int32_t)>& mark) {
  grid_.Draw(window_, date, settings, mark);
}

// The text must be a number to its very end: "20x4" gives 0, which Navigation refuses with a beep.
// The chosen row counts only when the text is empty.
std::int32_t CalendarControls::ChosenYear() const {
  // A chosen entry leaves its text too; a typed year is only text.
  const ui::Control& years = window_[year_];
  const std::string_view typed = text::Trim(years.text);
  int year = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), year);
  if (error == std::errc{} && end == typed.data() + typed.size()) return year;
  if (typed.empty() && years.value >= 1 && years.value <= static_cast<int>(years_.size())) return years_[years.value - 1];
  return 0;
}

// No target means that the event does not navigate, a target of 0 that the step left the date
// range. Both give the caller nothing, but only the second beeps.
std::optional<std::int32_t> CalendarControls::Navigation(const ui::Event& e, std::int32_t date) {
  std::optional<std::int32_t> target;
  if (Is(e, ui::ev::Accepted, monthBack_)) target = AddMonths(date, -1);
  else if (Is(e, ui::ev::Accepted, monthForward_)) target = AddMonths(date, 1);
  else if (Is(e, ui::ev::Accepted, yearBack_)) target = AddYears(date, -1);
  else if (Is(e, ui::ev::Accepted, yearForward_)) target = AddYears(date, 1);
  else if (Chosen(e, month_)) target = WithMonth(date, window_[month_].value, ChosenYear());
  else if (Chosen(e, year_)) target = WithMonth(date, text::Month(date), ChosenYear());
  else if (e.code == ui::ev::AlertKey && IsDayButton(e.control)) target = KeyStep(e, date);
  if (!target) return std::nullopt;
  if (*target == 0) {
    // Outside 1801..2099 (or a typed year that is no year): the date stays.
    ui::Beep();
    // The lists may already show the refused choice, so they are set back to the date that still
    // holds.
    ShowMonthAndYear(date);
    window_.Display(month_);
    window_.Display(year_);
    return std::nullopt;
  }
  // Choosing the month or year already shown ends here, so the caller redraws only for a date that
  // really changed.
  if (*target == date) return std::nullopt;
  return target;
}

// Enter and other keys without a step give nothing, which leaves them to the caller. A step out of
// the range gives 0, and Navigation answers it.
std::optional<std::int32_t> CalendarControls::KeyStep(const ui::Event& e, std::int32_t date) const {
  // With the days running down the columns, a row is a weekday and a column a week.
  const int across = settings.DayDown ? 7 : 1;
  // With the weeks in rows, Right adds 1 day and Down 7; with DayDown set, Right adds 7 and Down
  // 1.
  const int down = settings.DayDown ? 1 : 7;
  switch (e.keyCode) {
    case ui::key::Left: return AddDays(date, -across);
    case ui::key::Right: return AddDays(date, across);
    case ui::key::Up: return AddDays(date, -down);
    case ui::key::Down: return AddDays(date, down);
    case ui::key::PgUp: return AddMonths(date, -1);
    case ui::key::PgDn: return AddMonths(date, 1);
    default: return std::nullopt;
  }
}

bool CalendarControls::SettingsChanged(const ui::Event& e) {
  if (Chosen(e, startDay_)) {
    const int chosen = window_[startDay_].value;
    // A value outside 1 to 7 is no weekday row. The start day already in force is turned away too,
    // which spares a second write and redraw.
    if (chosen < 1 || chosen > 7 || chosen - 1 == settings.StartDay) return false;
    settings.StartDay = static_cast<std::uint8_t>(chosen - 1);
    window_[startDay_].text = WeekdayName(static_cast<std::uint8_t>(chosen), 0);
    Save();
    return true;
  }
  if (e.code != ui::ev::Accepted) return false;
  if (e.control == dayDown_ || e.control == immRet_) {
    // Both boxes are read whichever was clicked; the other one still shows its stored setting, so
    // reading it changes nothing.
    settings.DayDown = window_[dayDown_].value != 0;
    settings.ImmediateReturn = window_[immRet_].value != 0;
    Save();
    return true;
  }
  if (e.control == saveInIni_) {
    // Switching saving off writes nothing, so the stored value stays on.
    settings.SaveProperties = window_[saveInIni_].value != 0;
    // Switching saving on writes all four settings at once, including changes made while it was
    // off. The grid does not depend on this box, so the answer below is false.
    Save();
  }
  return false;
}

// With saving switched off the call reports success without writing, so no message appears.
void CalendarControls::Save() const {
  if (!SaveCalendarSettingsIfWanted(settings))
    ui::Message("Die Einstellungen wurden nicht gespeichert. " + os::IniWriteError(), "Einstellungen",
                ui::Icon::Exclamation);
}

// ButtonOf gives 0 when no visible button shows the day, and the focus then stays where it is.
void CalendarControls::FocusDay(std::int32_t date) {
  if (const int b = grid_.ButtonOf(window_, date)) window_.Select(b);
}

}  // namespace lrd
