/*
 * Runs the calendar window from its control layout to the handling of its events. A date picked in
 * the month grid or by the navigation controls goes into one shared state, and the sub-sheet on
 * show is then sent a posted NewSelection. That event leads to PeriodChosen, which works out week,
 * month and year from the date, rewrites the tab texts and refreshes the lists, whose filters read
 * the state through bound names. The same step on the appointments side leaves the values that the
 * printed list later takes over.
 */
#include "household/calendar/termine.h"

#include <optional>
#include <string>

#include "core/browse/browse_list.h"
#include "core/datenames/date_calc.h"
#include "core/datenames/date_names.h"
#include "core/report/report_handover.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "core/window/window_procedure.h"
#include "household/calendar/appointment_lists.h"
#include "household/calendar/calendar_controls.h"
#include "household/calendar/calendar_dates.h"
#include "household/calendar/year_rollover.h"
#include "platform/runtime/procedures.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/text/picture.h"
#include "platform/text/str.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

// Looked up by name at run time, so the window needs no direct link to the report; the print
// button is enabled only if the lookup finds it.
constexpr const char* kReportProcedure = "TERMINREPORT";
constexpr int kReportStack = 25000;

// Main sheet tabs, and the period tabs of both sub-sheets.
constexpr int kAppointmentsTab = 1;
// Tab values count from 1 in the order the tabs are added to ?SheetTE. The tasks and settings tabs
// need no constant here because neither follows the selected date.
constexpr int kEventsTab = 2;
// The values match the order in which PeriodSheet adds its tabs; PeriodChosen depends on that
// match when it picks the description line.
enum Period { kDay = 1, kWeek, kMonth, kYear };

// The window's state; the first six are bound by name for the lists' filters.
struct State {
  std::int32_t SelectedDate = 0;
  std::uint8_t SelectedWeek = 0;
  std::uint8_t SelectedMonth = 0;
  std::int32_t SelectedYear = 0;
  // Set only in the events branch of PeriodChosen, so while appointments are shown MF and WF may
  // still belong to an earlier date.
  std::int32_t MF = 0;
  std::int32_t WF = 0;
  // One text for the description lines of both sub-sheets. Forty characters are just enough:
  // "Ereignisse der 52 Kalenderwoche in " with a four-digit year takes 39.
  text::Str<40> description;
  std::int32_t clock = 0;
  // Filled once when the window opens; the timer renews the clock alone.
  text::Str<25> today;
};

// The buttons of one list: insert, change and delete (enabled once the list has rows).
std::vector<ControlDef> ListButtons(const std::string& suffix, int y) {
  // The suffix keeps the names of the three lists' buttons apart: an empty one gives "?Insert",
  // ":2" gives "?Insert:2".
  return {{.type = ControlType::Button, .use = "?Insert" + suffix, .caption = "&Erfassen", .at = {174, y, 54, 14},
           .tip = "Daten erfassen", .icon = "INSERT.ICO"},
          {.type = ControlType::Button, .use = "?Change" + suffix, .caption = "&Bearbeiten", .at = {230, y, 54, 14},
           .tip = "Daten bearbeiten", .icon = "EDIT.ICO", .disabled = true},
          {.type = ControlType::Button, .use = "?Delete" + suffix, .caption = "&Löschen", .at = {286, y, 54, 14},
           .tip = "Daten löschen", .icon = "DELETE.ICO", .disabled = true}};
}

// Builds one sub-sheet with its four period tabs. The tabs must directly follow the sheet in the
// control numbering, since PeriodChosen reaches them as sheet + 1 to sheet + 4; another child
// placed before or between them would receive a period's text.
ControlDef PeriodSheet(const std::string& use, const std::string& tabPrefix) {
  ControlDef sheet{.type = ControlType::Sheet, .use = use, .at = {174, 20, 258, 16}, .value = kDay};
  // Each name serves as control name and first caption, so "?TabT" and "Woche" give "?TabTWoche".
  // PeriodChosen soon replaces the caption with the actual period.
  for (const char* name : {"Tag", "Woche", "Monat", "Jahr"})
    sheet.children.push_back({.type = ControlType::Tab, .use = tabPrefix + name, .caption = name});
  return sheet;
}

// The controls are bound to the fields of s and to the record buffers by reference, so s must keep
// its address for as long as the window uses it. The order of the controls matters too, because
// some are found by number and not by name.
ui::WindowDef TermineWindow(State& s) {
  std::vector<ControlDef> appointments = ListButtons("", 214);
  // Starts disabled; AfterWindowOpens decides whether it can be used.
  appointments.push_back({.type = ControlType::Button, .use = "?Button79", .at = {408, 214, 24, 14},
                          .tip = "Listendruck (Termine) Tag,Woche,Monat,Jahr", .icon = "PRINT1.ICO", .disabled = true});
  appointments.push_back({.type = ControlType::Entry, .use = "?FilterMessage", .at = {174, 38, 258, 12},
                          .picture = "@s40", .readOnly = true, .bound = ui::Bind(s.description)});
  // Bound to the record buffer and not to the list, so it shows the notes of whichever appointment
  // the buffer holds.
  appointments.push_back({.type = ControlType::Text, .use = "?TER:Notizen", .at = {174, 172, 258, 38},
                          .readOnly = true, .bound = ui::Bind(TER.Notizen)});
  // The two text columns share what the list holds beside its scroll bar, so the last
  // columns show inside it.
  appointments.push_back({.type = ControlType::List, .use = "?List", .at = {174, 52, 258, 118},
                          .format = "39L|M*~Datum~L(1)@D6.@20L|M*~Von~L(1)@T01@20L|M*~Bis~L(1)@T01@"
                                    "20L|M*~Alarm Zeit~L(1)@T01@68L|M*~Treffen mit~L(1)@s20@"
                                    "70L|M*I~Betreff~L(1)@s20@12L|M*~Priorität~L(1)@n3@"});
  appointments.push_back(PeriodSheet("?SheetTermine", "?TabT"));

  std::vector<ControlDef> events = ListButtons(":2", 214);
  events.push_back({.type = ControlType::Text, .use = "?ERE:Notizen", .at = {174, 172, 258, 38}, .readOnly = true,
                    .bound = ui::Bind(ERE.Notizen)});
  events.push_back({.type = ControlType::Entry, .use = "?FilterMessage:2", .at = {174, 38, 258, 12},
                    .picture = "@s40", .readOnly = true, .bound = ui::Bind(s.description)});
  events.push_back({.type = ControlType::List, .use = "?List:2", .at = {174, 52, 258, 118},
                    .format = "40L|M*~Datum~L(1)@D6.@40L|M*~Datum Bis~L(1)@D6.@80L|M*~Betreff~L(1)@s20@"});
  events.push_back(PeriodSheet("?SheetEreigniss", "?TabE"));

  // Tasks have no date, so this tab has neither period sheet nor description line, and its list
  // can start at 20 instead of 52.
  std::vector<ControlDef> tasks;
  tasks.push_back({.type = ControlType::Text, .use = "?AUF:Notizen", .at = {174, 172, 258, 38}, .readOnly = true,
                   .bound = ui::Bind(AUF.Notizen)});
  // The vector returned by ListButtons lives until the loop ends, which allows its elements to be
  // moved out through a reference.
  for (ControlDef& b : ListButtons(":3", 214)) tasks.push_back(std::move(b));
  tasks.push_back({.type = ControlType::List, .use = "?List:3", .at = {174, 20, 258, 150},
                   .format = "115L|MI~Betreff~L(1)@s30@31L|M~Priorität~L(1)@n3@"});

  std::vector<ControlDef> settings;
  settings.push_back({.type = ControlType::Group, .caption = "Kalender", .at = {176, 22, 250, 84}});
  for (ControlDef& c : CalendarSettingsControls(184, 36, {.startDayPrompt = "Woche beginnt am:", .dayDown = "Woche vertikal",
                                                          .immediateReturn = "Immediate return",
                                                          .startDayKind = ControlType::DropList}))
    settings.push_back(std::move(c));
  settings.push_back({.type = ControlType::Group, .caption = "Jahreswechsel", .at = {176, 112, 250, 44}});
  settings.push_back({.type = ControlType::Progress, .use = "?Progress", .at = {184, 128, 150, 10}});
  settings.push_back({.type = ControlType::Button, .use = "?Button75", .caption = "Jahreswechsel",
                      .at = {342, 124, 76, 16}});

  std::vector<ControlDef> controls = CalendarNavigationControls(6, 16);
  controls.push_back({.type = ControlType::Sheet, .use = "?SheetTE", .at = {170, 2, 266, 232}, .value = kAppointmentsTab,
                      .children = {{.type = ControlType::Tab, .use = "?TabTermin", .caption = "Termine",
                                    .children = std::move(appointments)},
                                   {.type = ControlType::Tab, .use = "?TabEreigniss", .caption = "Ereignisse",
                                    .children = std::move(events)},
                                   {.type = ControlType::Tab, .use = "?Tab11", .caption = "Aufgaben",
                                    .children = std::move(tasks)},
                                   {.type = ControlType::Tab, .use = "?TabEinstellungen", .caption = "Einstellungen",
                                    .children = std::move(settings)}}});
  // The grid goes in as one unbroken run, because MonthGrid recognises a day button by its number
  // lying within 49 of the first one.
  for (ControlDef& c : MonthGridControls(10, 34)) controls.push_back(std::move(c));
  controls.push_back({.type = ControlType::Image, .use = "?Image1", .at = {8, 176, 20, 20}, .icon = "MEMO.ICO"});
  controls.push_back({.type = ControlType::String, .at = {34, 148, 60, 10}, .picture = "@D6.", .bound = ui::Bind(s.SelectedDate)});
  controls.push_back({.type = ControlType::Button, .use = "?Close", .caption = "Fenster schließen", .at = {80, 214, 82, 16},
                      .icon = "EXIT.ICO"});
  controls.push_back({.type = ControlType::Panel, .use = "?Panel1", .at = {2, 2, 164, 232}});
  // This string and the one after it must stay the last two controls, in this order: the clock has
  // no name, and the constructor finds it as LastNumber() - 1.
  controls.push_back({.type = ControlType::String, .at = {34, 160, 60, 10}, .picture = "@T4", .bound = ui::Bind(s.clock)});
  controls.push_back({.type = ControlType::String, .at = {34, 136, 126, 10}, .picture = "@s25", .bound = ui::Bind(s.today)});
  return {.label = "TERMINE$WINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Termine und Ereignisse",
          .icon = "CALENDR3.ICO",
          .at = {0, 0, 440, 236},
          .timer = 100,
          .resizable = true,
          .controls = std::move(controls)};
}

// Joins the window, the state and the three lists. Lists get an event first, except those of the
// period sheets, and what they leave is handled here. Changes of date or period reach the lists
// through the bound state and a refresh, not through direct calls.
class TermineProcedure : public WindowProcedure {
 public:
  // The state is allocated before anything else, so that the window definition handed to the base
  // class can already bind to its fields.
  TermineProcedure() : TermineProcedure(std::make_unique<State>()) {}

 protected:
  // The order counts: the date is set first, then the filter names are bound, and only then do the
  // lists attach, as their filters refer to those names.
  void AfterWindowOpens() override {
    ui::Window& w = Window();
    const std::int32_t today = text::Today();
    s_->today = std::string(text::TrimRight(WeekdayNameOfDate(today, 0))) + " " + text::Format(today, "@D6");
    s_->SelectedDate = today;
    s_->clock = text::ClockTime();
    // The address is bound, so a later assignment to the field needs no new binding.
    Bindings().Bind("SelectedDate", &s_->SelectedDate);
    Bindings().Bind("SelectedWeek", &s_->SelectedWeek);
    Bindings().Bind("SelectedMonth", &s_->SelectedMonth);
    Bindings().Bind("SelectedYear", &s_->SelectedYear);
    Bindings().Bind("MF", &s_->MF);
    Bindings().Bind("WF", &s_->WF);
    // A seven-day week that holds the selected date starts at most 6 days before it and ends at
    // most 6 days after it, whatever its first day. The two values are therefore outer bounds of
    // 13 days, not the week itself. They are computed when asked for and so follow the date.
    Bindings().BindValue("WeekFromDate", [this] { return text::Value{std::int64_t{s_->SelectedDate} - 6}; });
    Bindings().BindValue("WeekToDate", [this] { return text::Value{std::int64_t{s_->SelectedDate} + 6}; });
    for (auto& list : lists_) list->Attach();
    // Needs the open window, which is why it is created here and not in the constructor; the event
    // handling uses it without a check.
    controls_.emplace(w);
    w[sheetTE_].value = kAppointmentsTab;
    w[sheetTermine_].value = kDay;
    // Posted, not called, so the first PeriodChosen runs from OnEvent once this setup is finished.
    // It fills the tab texts and the description and refreshes the lists.
    w.Post(ui::ev::NewSelection, sheetTermine_);
    w.Find("?Button79")->enabled = static_cast<bool>(runtime::FindProcedure(kReportProcedure));
    controls_->ShowMonthAndYear(s_->SelectedDate);
    DrawGrid();
  }

  void OnWindowEvent(const ui::Event& e) override {
    if (e.code == ui::ev::Timer) {
      s_->clock = text::ClockTime();
      Window().Display(clockControl_);
    }
  }

  // The appointments, the events and the tasks, in this order.
  void Refresh() override {
    for (auto& list : lists_) list->Refresh();
  }

  void OnReturn() override {
    for (auto& list : lists_) list->Close();
  }

  // The first matching branch wins. A list that reports anything but NotMine ends the handling, so
  // the branches below see only what no list has claimed.
  void OnEvent(const ui::Event& e) override {
    ui::Window& w = Window();
    // Every button first puts the lists' selected records into the buffers.
    if (e.code == ui::ev::Accepted && w.Find(e.control) && w[e.control].type == ControlType::Button)
      for (auto& list : lists_) list->RereadSelected();
    // The period sheets are the window's: their lists follow through its refresh.
    if (e.control != sheetTermine_ && e.control != sheetEreigniss_)
      for (auto& list : lists_)
        if (list->Handle(e) != ListResult::NotMine) return;
    // Holds a date only if the event was a navigation step. After a key the focus moves too, and
    // this must follow ChangeDate, since the date may then stand on a different button.
    if (const auto target = controls_->Navigation(e, s_->SelectedDate)) {
      ChangeDate(*target);
      if (e.code == ui::ev::AlertKey) controls_->FocusDay(s_->SelectedDate);
    } else if (controls_->SettingsChanged(e)) {
      DrawGrid();
    } else if (controls_->IsDayButton(e.control) &&
               (e.code == ui::ev::Accepted || (e.code == ui::ev::AlertKey && e.keyCode == ui::key::Enter))) {
      // The button's day is worked out from the month still shown, before the date changes.
      DayClicked(controls_->DayOf(e.control, s_->SelectedDate));
    } else if (e.code == ui::ev::NewSelection && e.control == sheetTE_) {
      MainTabChosen();
    } else if (e.code == ui::ev::NewSelection && e.control == sheetTermine_) {
      PeriodChosen(sheetTermine_, "Termine", true);
    } else if (e.code == ui::ev::NewSelection && e.control == sheetEreigniss_) {
      PeriodChosen(sheetEreigniss_, "Ereignisse", false);
    } else if ((e.code == ui::ev::Accepted || e.code == ui::ev::TabChanging || e.code == ui::ev::Selected) &&
               (e.control == sheetTE_ || e.control == sheetTermine_ || e.control == sheetEreigniss_)) {
      RunRefresh();
    } else if (e.code == ui::ev::Accepted && e.control == w.NumberOf("?Button79")) {
      // The tab is taken at the moment of printing, while date, week, month and year come from the
      // last PeriodChosen on the appointments side. All must be in place before the start, as the
      // report reads them when it begins.
      ReportTab = w[sheetTermine_].value;
      StartReportWithHandover(kReportProcedure, kReportStack);
    } else if (e.code == ui::ev::Accepted && e.control == w.NumberOf("?Button75")) {
      // False means that the transaction failed, and the window ends. Finding no fixed dates, or a
      // date that would leave the calendar's range, returns true and keeps it open.
      if (!YearRollover(w, w.NumberOf("?Progress"))) ReturnNow();
    } else if (e.code == ui::ev::Accepted && e.control == w.NumberOf("?Close")) {
      ReturnNow();
    }
  }

 private:
  // The base class is built first and binds the window to *s; moving the pointer into s_
  // afterwards leaves the State object where it is, so the bindings still hold.
  explicit TermineProcedure(std::unique_ptr<State> s)
      : WindowProcedure(Settings(*s)), s_(std::move(s)) {
    const ui::Window& w = Window();
    sheetTE_ = w.NumberOf("?SheetTE");
    sheetTermine_ = w.NumberOf("?SheetTermine");
    sheetEreigniss_ = w.NumberOf("?SheetEreigniss");
    clockControl_ = w.LastNumber() - 1;  // the clock string, before the today line
    // The order set here is the one in which the lists are refreshed and offered events. Elements
    // of a braced list are const, hence the copy per round, which is then moved on.
    for (ListSettings list : {AppointmentList(), EventList(), TaskList()})
      lists_.push_back(std::make_unique<BrowseList>(std::move(list), *this));
  }

  // Static because it runs before the object exists; it may use nothing but the state passed in.
  static WindowSettings Settings(State& s) {
    return {.procedure = "Termine",
            .window = TermineWindow(s),
            .files = {&db::Adressen, &db::Aufgaben, &db::Ereignisse, &db::Termine},
            .tipExclusions = {"?List", "?List:2", "?List:3"},  // they keep their own right-click menu
            .resizer = ResizerMode::ScaleAll,
            .firstFocus = "?MonthBack"};
  }

  // The list on the shown tab follows the new date: its sub-sheet's NewSelection, posted
  // now, is handled once the date has changed.
  void FollowWithList() {
    // On the tasks and settings tabs nothing is posted; MainTabChosen catches up when a dated tab
    // is next chosen.
    const int tab = Window()[sheetTE_].value;
    if (tab == kAppointmentsTab) Window().Post(ui::ev::NewSelection, sheetTermine_);
    if (tab == kEventsTab) Window().Post(ui::ev::NewSelection, sheetEreigniss_);
  }

  void ChangeDate(std::int32_t date) {
    FollowWithList();
    s_->SelectedDate = date;
    controls_->ShowMonthAndYear(date);
    DrawGrid();
  }

  // Unlike ChangeDate this leaves the month and year display alone, because a clicked day lies in
  // the month already shown. An empty cell arrives as 0 and changes nothing.
  void DayClicked(std::int32_t day) {
    if (day == 0) return;
    FollowWithList();
    s_->SelectedDate = day;
    if (controls_->settings.ImmediateReturn) ReturnNow();
    DrawGrid();
  }

  void DrawGrid() {
    // The bold mark is decided afresh at each drawing by comparison with the selected date, so
    // every change of date needs a redraw to move it.
    controls_->Draw(s_->SelectedDate, [this](std::int32_t day) { return DayMark{.bold = day == s_->SelectedDate}; });
    Window().Display();
  }

  // The two period sub-sheets show the same period: the one chosen takes the other's tab.
  void MainTabChosen() {
    // Copying the tab value works because both sub-sheets come from PeriodSheet: with events on
    // Monat (3), going to appointments sets 3 there as well. The posted selection is handled after
    // the refresh below and then brings the texts and filter values up to date.
    ui::Window& w = Window();
    const int tab = w[sheetTE_].value;
    if (tab == kAppointmentsTab) {
      w[sheetTermine_].value = w[sheetEreigniss_].value;
      w.Post(ui::ev::NewSelection, sheetTermine_);
    } else if (tab == kEventsTab) {
      w[sheetEreigniss_].value = w[sheetTermine_].value;
      w.Post(ui::ev::NewSelection, sheetEreigniss_);
    }
    RunRefresh();
  }

  // A period tab chosen: the week, month and year of the selected date, the hand-over
  // values (appointments) or the running counters (events), the tab texts and tips and
  // the description line, each beginning with the sub-sheet's word.
  void PeriodChosen(int sheet, const std::string& word, bool handsOver) {
    ui::Window& w = Window();
    State& s = *s_;
    s.SelectedWeek = WeekOfYear(s.SelectedDate, 10);
    s.SelectedMonth = static_cast<std::uint8_t>(text::Month(s.SelectedDate));
    s.SelectedYear = text::Year(s.SelectedDate);
    if (handsOver) {
      // Copied out of the window's state because the report runs on its own thread. The week's
      // year is passed separately from the calendar year, as a week can straddle New Year.
      ReportDate = s.SelectedDate;
      ReportWeek = s.SelectedWeek;
      ReportMonth = s.SelectedMonth;
      ReportYear = s.SelectedYear;
      ReportWeekYear = WeekYear(s.SelectedDate);
    } else {
      // Must be set before the refresh at the end, which filters the events by these counters.
      s.MF = MonthCounter(s.SelectedDate);
      s.WF = WeekCounter(s.SelectedDate);
    }
    const std::string day = text::Format(s.SelectedDate, "@D6.");
    const std::string week = std::to_string(s.SelectedWeek);
    const std::string month(text::TrimRight(MonthNameOfDate(s.SelectedDate, 0)));
    const std::string year = std::to_string(s.SelectedYear);
    const std::string texts[] = {day, week + " KW", month, year};
    const std::string tips[] = {word + " am " + day, word + " der " + week + " Kalenderwoche",
                                word + " des Monats " + month, word + " des Jahres " + year};
    for (int k = 0; k < 4; ++k) {
      // Index k stands for period k + 1: k = 2 writes the third tab, Monat, with texts[2] and
      // tips[2].
      ui::Control& tab = w[sheet + 1 + k];
      tab.caption = texts[k];
      tab.tip = tips[k];
    }
    // The day line adds the weekday, which the tip leaves out; week and month add the year, which
    // the year's own tip already contains.
    switch (w[sheet].value) {
      case kDay:
        s.description = word + " am " + std::string(text::TrimRight(WeekdayNameOfDate(s.SelectedDate, 0))) + ", " + day;
        break;
      case kWeek: s.description = tips[1] + " in " + year; break;
      case kMonth: s.description = tips[2] + " in " + year; break;
      default: s.description = tips[3]; break;
    }
    // Set before RunRefresh because the filter values changed in the bound state, without any call
    // to the lists themselves.
    ForceRefresh = true;
    RunRefresh();
  }

  // Declared before the controls and lists, so it is destroyed after them.
  std::unique_ptr<State> s_;
  std::optional<CalendarControls> controls_;
  std::vector<std::unique_ptr<BrowseList>> lists_;
  int sheetTE_ = 0;
  int sheetTermine_ = 0;
  int sheetEreigniss_ = 0;
  int clockControl_ = 0;
};

}  // namespace

// Each call has its own procedure object and so its own selected date and lists, for as long as
// Run lasts.
void Termine() {
  TermineProcedure p;
  p.Run();
}

namespace {
// Built with the program's static objects, which makes the procedure known by name without a
// direct call.
const runtime::ProcedureRegistration registration{"Termine", Termine};
}  // namespace

}  // namespace lrd
