/*
 * Runs the modal date picker. An event goes first to the shared CalendarControls, which turns step
 * buttons, lists and keys into a new date, then to the settings, and last to the day buttons and
 * the two closing buttons. date_ refers to the caller's variable, so browsing already changes it,
 * and the values copied at entry bring it back when the window ends without response 1. A changed
 * date or grid setting leads to Rebuild, because a later click is read from the captions drawn
 * there.
 */
#include "household/calendar/calendar.h"

#include <algorithm>
#include <optional>

#include "core/window/window_procedure.h"
#include "household/calendar/calendar_controls.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/picture.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

enum class Mode { OneDate, Period, SomeDates };

// With its headers the grid takes eight columns of 16 and eight rows of 12 units: from 21, 46 it
// reaches to 149, 142, just above the buttons at 146.
ui::WindowDef PickerWindow() {
  std::vector<ControlDef> calendarTab = CalendarNavigationControls(7, 30);
  for (ControlDef& c : MonthGridControls(21, 46)) calendarTab.push_back(std::move(c));
  calendarTab.push_back({.type = ControlType::Button, .use = "?Close", .caption = "Sluiten", .at = {21, 146, 60, 14},
                         .icon = "SELECT.ICO", .isDefault = true});
  calendarTab.push_back({.type = ControlType::Button, .use = "?Cancel", .caption = "Annuleren", .at = {89, 146, 60, 14}});
  std::vector<ControlDef> settingsTab = CalendarSettingsControls(
      10, 30, {.startDayPrompt = "Woche beginnt am", .dayDown = "Tage vertikal", .immediateReturn = "Sofort zurück"});
  return {.label = "CALENDAR$WINDOW",
          .kind = ui::WindowKind::StandAlone,
          .caption = "Kalender",
          .at = {60, 40, 170, 166},
          .modal = true,
          .popup = true,
          .controls = {{.type = ControlType::Sheet, .use = "?Sheet1", .at = {2, 2, 166, 162}, .value = 1,
                        .children = {{.type = ControlType::Tab, .use = "?Tab1", .caption = "Kalender",
                                      .children = std::move(calendarTab)},
                                     {.type = ControlType::Tab, .use = "?Tab2", .caption = "Einstellungen",
                                      .children = std::move(settingsTab)}}}}};
}

// Period and SomeDates come out only with their pointer set, which lets DayClicked and Mark
// dereference it without a check. An unknown mode text counts as OneDate.
Mode ModeOf(std::string_view mode, const std::int32_t* endDate, const std::vector<std::int32_t>* dates) {
  const std::string_view m = text::TrimRight(mode);
  if (m == "Period" && endDate) return Mode::Period;
  if (m == "SomeDates" && dates) return Mode::SomeDates;
  return Mode::OneDate;
}

class CalendarPicker : public WindowProcedure {
 public:
  CalendarPicker(std::int32_t& date, Mode mode, std::int32_t* endDate, std::vector<std::int32_t>* dates)
      : WindowProcedure(WindowSettings{.procedure = "Calendar", .window = PickerWindow(), .firstFocus = "?Row1Col1"}),
        date_(date), mode_(mode), endDate_(endDate), dates_(dates), entryDate_(date), entryEnd_(endDate ? *endDate : 0) {}

 protected:
  // CalendarControls looks its controls up by name and so needs the open window, hence the emplace
  // here and not in the constructor. The grid must be drawn before OnWindowEvent looks for the
  // day's button.
  void AfterWindowOpens() override {
    controls_.emplace(Window());
    // A date outside the range cannot be shown: the picker starts on today as for 0.
    if (!text::IsValidDay(date_)) date_ = text::Today();
    // The list is emptied in whichever mode the picker runs, and Restore does not bring its
    // entries back.
    if (dates_) dates_->clear();
    controls_->ShowMonthAndYear(date_);
    Rebuild();
  }

  void OnWindowEvent(const ui::Event& e) override {
    if (e.code == ui::ev::OpenWindow) controls_->FocusDay(date_);
  }

  void OnClose(bool) override {
    // The close box takes nothing: as Cancel.
    if (PendingResponse != 1) Restore();
  }

  void OnEvent(const ui::Event& e) override {
    const ui::Window& w = Window();
    if (const auto target = controls_->Navigation(e, date_)) {
      date_ = *target;
      controls_->ShowMonthAndYear(date_);
      Rebuild();
      // A key step may have moved the date to another button, so the focus follows it. After a
      // list or a step button the focus stays there for the next step.
      if (e.code == ui::ev::AlertKey) controls_->FocusDay(date_);
    } else if (controls_->SettingsChanged(e)) {
      Rebuild();
    } else if (e.code == ui::ev::Accepted && controls_->IsDayButton(e.control)) {
      DayClicked(controls_->DayOf(e.control, date_));
    } else if (e.code == ui::ev::AlertKey && e.keyCode == ui::key::Enter && controls_->IsDayButton(e.control)) {
      Finish();
    } else if (e.code == ui::ev::Accepted && e.control == w.NumberOf("?Close")) {
      Finish();
    } else if (e.code == ui::ev::Accepted && e.control == w.NumberOf("?Cancel")) {
      Restore();
      ReturnNow();
    }
  }

  // While a period is picked, date_ follows the last click or step, so the start is put back here:
  // after clicks on the 10th and the 14th the caller gets the 10th as date and the 14th as end
  // date.
  void OnReturn() override {
    if (mode_ != Mode::Period || PendingResponse != 1) return;
    // A period closed before any day was picked keeps the date passed in.
    date_ = periodStart_ != 0 ? periodStart_ : entryDate_;
  }

 private:
  void DayClicked(std::int32_t day) {
    if (day == 0) return;
    date_ = day;
    switch (mode_) {
      case Mode::OneDate:
        if (controls_->settings.ImmediateReturn) Finish();
        break;
      case Mode::Period:
        // Clicks alternate between start and end. The first sets both, so closing after it gives a
        // period of one day; a third click begins a new period.
        if (startsPeriod_) {
          periodStart_ = *endDate_ = date_;
          startsPeriod_ = false;
        } else {
          *endDate_ = date_;
          startsPeriod_ = true;
          if (controls_->settings.ImmediateReturn) Finish();
        }
        break;
      case Mode::SomeDates: {
        std::sort(dates_->begin(), dates_->end());
        // A click toggles the day: with the 10th and 20th in the list, the 15th goes in between
        // them, and a second click on it takes it out again.
        const auto it = std::lower_bound(dates_->begin(), dates_->end(), date_);
        if (it != dates_->end() && *it == date_) dates_->erase(it);
        else dates_->insert(it, date_);
        break;
      }
    }
    Rebuild();
  }

  // The response must be set before ReturnNow, as OnClose and OnReturn tell a taken date from a
  // cancelled one by it. Control does not come back, so a Finish within DayClicked skips the
  // Rebuild at its end.
  [[noreturn]] void Finish() {
    PendingResponse = 1;
    ReturnNow();
  }

  void Restore() {
    date_ = entryDate_;
    if (endDate_) *endDate_ = entryEnd_;
  }

  DayMark Mark(std::int32_t day) const {
    switch (mode_) {
      case Mode::OneDate: return {.bold = day == date_};
      case Mode::Period: {
        // Until a first day is clicked periodStart_ is 0, and the end date passed in marks
        // nothing.
        const bool in = periodStart_ != 0 && periodStart_ <= day && day <= *endDate_;
        return {.bold = in, .underline = in};
      }
      case Mode::SomeDates: {
        const bool in = std::find(dates_->begin(), dates_->end(), day) != dates_->end();
        return {.bold = in, .underline = in};
      }
    }
    return {};
  }

  void Rebuild() {
    controls_->Draw(date_, [this](std::int32_t day) { return Mark(day); });
    Window().title = text::Format(date_, "@D6.");
    Window().Display();
  }

  std::int32_t& date_;
  const Mode mode_;
  std::int32_t* const endDate_;
  std::vector<std::int32_t>* const dates_;
  // Copied before AfterWindowOpens replaces an unusable date by today, so Cancel hands back even a
  // 0.
  const std::int32_t entryDate_;
  const std::int32_t entryEnd_;
  std::int32_t periodStart_ = 0;
  // True while the next click sets the start of a period, false while it sets the end.
  bool startsPeriod_ = true;
  std::optional<CalendarControls> controls_;
};

}  // namespace

void Calendar(std::int32_t& date, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
              std::string_view mode, std::int32_t* endDate, std::vector<std::int32_t>* dates) {
  CalendarPicker picker(date, ModeOf(mode, endDate, dates), endDate, dates);
  picker.Run();
}

}  // namespace lrd
