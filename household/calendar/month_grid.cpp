/*
 * Lays a month out on seven by seven day buttons with headers above and at the side, and finds the
 * day of a button and the button of a day. BuildMonthGrid works out the texts; Draw puts them into
 * the controls and asks the caller's mark about the visible days. The captions then serve as the
 * record: DayOf and ButtonOf read the day number back from them, so both need a Draw for the month
 * of the date they are given.
 */
#include "household/calendar/month_grid.h"

#include <string>

#include "core/datenames/date_calc.h"
#include "core/datenames/date_names.h"
#include "platform/text/day.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

constexpr int kCellWidth = 16;
constexpr int kCellHeight = 12;
constexpr int kNormal = 400;
constexpr int kBold = 700;

// The leading blank does not disturb std::stoi, which reads the number back from the caption.
std::string TwoDigits(int n) { return n < 10 ? " " + std::to_string(n) : std::to_string(n); }

// The remainder of a negative number is negative in C++; adding 7 brings it into 0 to 6, so -1
// gives 6.
int Mod7(std::int64_t n) { return static_cast<int>(((n % 7) + 7) % 7); }

}  // namespace

MonthGridTexts BuildMonthGrid(std::int32_t date, const CalendarSettings& s) {
  MonthGridTexts g;
  const std::int32_t first = FirstOfMonth(date);
  // f is the position of day 1 within the first week, l that of the last day. With a Monday start,
  // a month of 30 days beginning on a Wednesday has f 3 and l 32.
  const int f = Mod7(std::int64_t{first} - s.StartDay) + 1;
  const int l = DaysInMonth(static_cast<std::uint8_t>(text::Month(date)), static_cast<std::int16_t>(text::Year(date))) + f - 1;
  for (int i = f; i <= l; ++i) g.cells[CalendarCellIndex(i, s.DayDown) - 1] = TwoDigits(i - f + 1);

  int w = WeekOfYear(first, s.StartDay);
  g.weeks[0] = TwoDigits(w);
  // A first week numbered 52 or more belongs to the old year, so the count goes on with 1: 52, 1,
  // 2, 3, 4, 5.
  w = w >= 52 ? 1 : w + 1;
  for (int k = 1; k < 6; ++k) g.weeks[k] = TwoDigits(w++);

  for (int k = 1; k <= 7; ++k) {
    // Remainder 0 stands for Saturday, which WeekdayName counts as 7: with a Monday start, k 6
    // gives 7, remainder 0, and so 7.
    const int weekday = Mod7(k + s.StartDay);
    g.weekdays[k - 1] = WeekdayName(static_cast<std::uint8_t>(weekday == 0 ? 7 : weekday), 1);
  }
  // A week header shows only when its week holds a day: a February of four weeks shows
  // no fifth.
  auto& weekHidden = s.DayDown ? g.topHidden : g.sideHidden;
  // The first four weeks hold a day in every month, as l is at least 28. From the fifth on, a week
  // with any day has its first cell filled, so testing that cell is enough.
  for (int k = 4; k < 7; ++k) weekHidden[k] = g.cells[s.DayDown ? k : 7 * k].empty();
  return g;
}

// MonthGrid reaches these buttons as a first number plus an offset, so the three groups must keep
// this order, the days row by row.
std::vector<ui::ControlDef> MonthGridControls(int x, int y) {
  std::vector<ui::ControlDef> controls;
  for (int k = 1; k <= 7; ++k)
    controls.push_back({.type = ui::ControlType::Button, .use = "?Top" + std::to_string(k),
                        .at = {x + k * kCellWidth, y, kCellWidth, kCellHeight}});
  for (int k = 1; k <= 7; ++k)
    controls.push_back({.type = ui::ControlType::Button, .use = "?Side" + std::to_string(k),
                        .at = {x, y + k * kCellHeight, kCellWidth, kCellHeight}});
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c <= 7; ++c)
      controls.push_back({.type = ui::ControlType::Button,
                          .use = "?Row" + std::to_string(r) + "Col" + std::to_string(c),
                          .at = {x + c * kCellWidth, y + r * kCellHeight, kCellWidth, kCellHeight}});
  return controls;
}

MonthGrid::MonthGrid(ui::Window& window)
    : firstTop_(window.NumberOf("?Top1")), firstSide_(window.NumberOf("?Side1")), firstDay_(window.NumberOf("?Row1Col1")) {
  // The keyboard moves through the days: arrows by day and week, pages by month.
  for (int n = 0; n < 49; ++n)
    for (int key : {ui::key::Left, ui::key::Right, ui::key::Up, ui::key::Down, ui::key::PgUp, ui::key::PgDn, ui::key::Enter})
      window[firstDay_ + n].alertKeys.insert(key);
}

void MonthGrid::Draw(ui::Window& window, std::int32_t date, const CalendarSettings& s,
                     const std::function<DayMark(std::int32_t)>& mark) const {
  const MonthGridTexts g = BuildMonthGrid(date, s);
  const auto& weekdayTexts = g.weekdays;
  for (int k = 0; k < 7; ++k) {
    ui::Control& top = window[firstTop_ + k];
    ui::Control& side = window[firstSide_ + k];
    top.caption = s.DayDown ? g.weeks[k] : weekdayTexts[k];
    side.caption = s.DayDown ? weekdayTexts[k] : g.weeks[k];
    top.hidden = g.topHidden[k];
    side.hidden = g.sideHidden[k];
  }
  for (int n = 0; n < 49; ++n) {
    ui::Control& b = window[firstDay_ + n];
    b.caption = g.cells[n];
    b.hidden = g.cells[n].empty();
    // A hidden button has no number, and std::stoi throws on an empty text, so mark is asked about
    // visible days only.
    const DayMark m = b.hidden ? DayMark{} : mark(text::MakeDate(text::Month(date), std::stoi(g.cells[n]), text::Year(date)));
    b.fontWeight = m.bold ? kBold : kNormal;
    b.underline = m.underline;
  }
}

std::int32_t MonthGrid::DayOf(const ui::Window& window, int control, std::int32_t date) const {
  if (!IsDayButton(control)) return 0;
  const std::string& caption = window[control].caption;
  if (text::Trim(caption).empty()) return 0;
  return text::MakeDate(text::Month(date), std::stoi(caption), text::Year(date));
}

int MonthGrid::ButtonOf(const ui::Window& window, std::int32_t date) const {
  for (int n = 0; n < 49; ++n) {
    const int b = firstDay_ + n;
    if (!window[b].hidden && DayOf(window, b, date) == date) return b;
  }
  return 0;
}

}  // namespace lrd
