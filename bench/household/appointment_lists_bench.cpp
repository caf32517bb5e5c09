// The appointment window's lists must show a period as fast with 100,000 appointments
// and events as with 1,000: a date step rebuilds the first page of the appointment or
// event list on its day, week, month or year tab. Both sizes hold the same entries in
// 2025, where the two dates lie; every other entry lies in the years before and after.
// The raw SQLite twin reads again the statements the list ran.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "bench/goals/goals.h"
#include "bench/household/sized_store.h"
#include "bench/platform/store/captured_steps.h"
#include "core/browse/list_procedure.h"
#include "core/datenames/date_calc.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_lists.h"
#include "household/calendar/appointment_rows.h"
#include "household/calendar/calendar_dates.h"
#include "platform/store/binding.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace {

using namespace lrd;

constexpr int kYear = 2025;
constexpr int kPage = 10;  // the rows the window's lists show

// The two dates a step moves between (computed at run time: the date functions need
// their tables, which static initialisation may not have built yet).
std::int32_t DateOf(int which) { return text::MakeDate(5, 14 + which, kYear); }

using bench::Die;

int number = 0;

// The window's files: the contacts, and the table through its appointment and event declarations.
const store::Declaration* const kFiles[] = {&db::Adressen, &db::Termine, &db::Ereignisse};

void Add(std::uint8_t status, std::int32_t date, std::int32_t last, int hour) {
  store::Clear(db::Termine);
  TER.TerminNr = ++number;
  TER.Datum = date;
  TER.DatumBis = last;
  TER.Von = status == kAppointmentStatus ? hour * 360000 + 1 : 0;
  TER.Betreff = "Eintrag";
  TER.Priorität = 1;
  TER.MitWem = number % 3;
  CompleteRow(TER, status);
  if (!store::Add(db::Termine)) Die("add");
}

// The entries of 2025, the same in both sizes: on each of the two dates, in their week,
// their month and over the year, appointments and events of one day or several.
void AddYear() {
  for (std::int32_t date : {DateOf(0), DateOf(1)})
    for (int i = 0; i < 15; ++i) {
      Add(kAppointmentStatus, date, 0, 8 + i % 10);
      Add(kEventStatus, date, i % 3 ? date : date + i % 7, 0);
    }
  const std::int32_t may = text::MakeDate(5, 1, kYear);
  for (int i = 0; i < 60; ++i) {
    Add(kAppointmentStatus, may + i % 31, 0, 9);
    Add(kEventStatus, may + i % 31, may + i % 31 + i % 4, 0);
  }
  const std::int32_t january = text::MakeDate(1, 1, kYear);
  for (int i = 0; i < 150; ++i) {
    Add(kAppointmentStatus, january + (i * 7) % 365, 0, 10);
    Add(kEventStatus, january + (i * 11) % 365, january + (i * 11) % 365 + i % 3, 0);
  }
  Add(kEventStatus, text::MakeDate(12, 1, kYear - 1), text::MakeDate(2, 1, kYear + 1), 0);
}

// One store per size; the entries beyond 2025 alternate between the years before and
// after it, half appointments and half events of up to four days.
bench::SizedStore& StoreOf(int rows) {
  return bench::StoreOf(rows, kFiles, [rows] {
    for (int a = 1; a <= 2; ++a) {
      store::Clear(db::Adressen);
      ADR.AdressNr = a;
      ADR.Name = "Kontakt";
      if (!store::Add(db::Adressen)) Die("address");
    }
    number = 0;
    AddYear();
    const std::int32_t before = text::MakeDate(1, 1, 1990), after = text::MakeDate(1, 1, kYear + 1);
    for (int i = 0; number < rows; ++i) {
      const std::int32_t date = (i % 2 ? after : before) + (i / 2) % 12000;
      if (i % 4 < 2) Add(kAppointmentStatus, date, 0, 8 + i % 10);
      else Add(kEventStatus, date, date + i % 5, 0);
    }
  });
}

// The window's bound names for one selected date, as its period tabs derive them.
struct Selection {
  std::int32_t date = 0;
  std::uint8_t week = 0, month = 0;
  std::int32_t year = 0, mf = 0, wf = 0;
  void Set(std::int32_t d) {
    date = d;
    week = WeekOfYear(d, 10);
    month = static_cast<std::uint8_t>(text::Month(d));
    year = text::Year(d);
    mf = MonthCounter(d);
    wf = WeekCounter(d);
  }
  void BindIn(store::BindingScope& scope) {
    scope.Bind("SelectedDate", &date);
    scope.Bind("SelectedWeek", &week);
    scope.Bind("SelectedMonth", &month);
    scope.Bind("SelectedYear", &year);
    scope.Bind("MF", &mf);
    scope.Bind("WF", &wf);
    scope.BindValue("WeekFromDate", [this] { return text::Value{std::int64_t{date} - 6}; });
    scope.BindValue("WeekToDate", [this] { return text::Value{std::int64_t{date} + 6}; });
  }
};

enum Kind { kAppointments, kEvents };

ui::WindowDef ListWindow(Kind kind) {
  const std::string suffix = kind == kAppointments ? "" : ":2";
  ui::ControlDef sheet{.type = ui::ControlType::Sheet, .use = kind == kAppointments ? "?SheetTermine" : "?SheetEreigniss",
                       .at = {0, 0, 258, 16}, .value = 1};
  for (const char* tab : {"Tag", "Woche", "Monat", "Jahr"}) sheet.children.push_back({.type = ui::ControlType::Tab, .caption = tab});
  std::vector<ui::ControlDef> controls{sheet, {.type = ui::ControlType::List, .use = "?List" + suffix, .at = {0, 20, 258, 10 * kPage}}};
  for (const char* button : {"?Insert", "?Change", "?Delete"})
    controls.push_back({.type = ui::ControlType::Button, .use = button + suffix});
  return {.label = "TERMINE$WINDOW", .caption = "Termine und Ereignisse", .at = {0, 0, 260, 140},
          .controls = std::move(controls)};
}

// One list of the window on one period tab, held as the window holds it and driven
// without an event loop.
struct Bench {
  explicit Bench(benchmark::State& state, Kind kind) : s(StoreOf(static_cast<int>(state.range(1)))) {
    selection.Set(DateOf(0));
    selection.BindIn(scope);
    procedure = std::make_unique<ListProcedure>(WindowSettings{.procedure = "Termine", .window = ListWindow(kind)},
                                                kind == kAppointments ? AppointmentList() : EventList());
    procedure->Window()[1].value = static_cast<int>(state.range(0));
    procedure->List().Attach();
    procedure->RunRefresh();
  }
  // A date step on the shown tab: the other date, then a forced refresh.
  void NextDate() {
    selection.Set(DateOf(selection.date == DateOf(0) ? 1 : 0));
    procedure->ForceRefresh = true;
    procedure->RunRefresh();
  }
  bench::SizedStore& s;
  store::BindingScope scope;
  Selection selection;
  std::unique_ptr<ListProcedure> procedure;
};

void Run(benchmark::State& state, Kind kind) {
  text::SetTestClock(DateOf(0), 1);
  Bench b(state, kind);
  for (auto _ : state) b.NextDate();
  state.counters["page_rows"] = static_cast<double>(b.procedure->List().Page().size());
  if (b.procedure->List().Page().size() != kPage) state.SkipWithError("no full page");
  text::UseSystemClock();
}

void BM_AppointmentPeriod(benchmark::State& state) { Run(state, kAppointments); }
void BM_EventPeriod(benchmark::State& state) { Run(state, kEvents); }

void Sizes(benchmark::internal::Benchmark* b) {
  for (int tab = 1; tab <= 4; ++tab) b->Args({tab, 1000})->Args({tab, 100000});
}
BENCHMARK(BM_AppointmentPeriod)->Apply(Sizes);
BENCHMARK(BM_EventPeriod)->Apply(Sizes);

// The list's own statements of each date step read by hand on a connection of its own,
// each column as its type gives it: the same rows and columns by the plans SQLite chose
// for them. The steps are taken once the list's state repeats with the dates.
constexpr int kSettleSteps = 2, kCapturedSteps = 4;

void RunRaw(benchmark::State& state, Kind kind) {
  static std::map<std::tuple<Kind, long, long>, bench::CapturedSteps> captured;
  auto [it, fresh] = captured.try_emplace({kind, state.range(0), state.range(1)});
  text::SetTestClock(DateOf(0), 1);
  if (fresh) {
    Bench b(state, kind);
    for (int i = 0; i < kSettleSteps; ++i) b.NextDate();
    it->second = bench::CaptureSteps("LD.db", kCapturedSteps, [&](int) { b.NextDate(); });
  } else {
    StoreOf(static_cast<int>(state.range(1)));
  }
  text::UseSystemClock();
  bench::RawReplay replay("LD.db", it->second, bench::RawReplay::Columns::AsStored);
  double read = 0;
  for (auto _ : state) read += static_cast<double>(replay.Step());
  state.counters["rows_per_step"] = read / static_cast<double>(state.iterations());
}

void BM_RawAppointmentPeriod(benchmark::State& state) { RunRaw(state, kAppointments); }
void BM_RawEventPeriod(benchmark::State& state) { RunRaw(state, kEvents); }
BENCHMARK(BM_RawAppointmentPeriod)->Apply(Sizes);
BENCHMARK(BM_RawEventPeriod)->Apply(Sizes);

std::vector<bench::Goal> AllGoals() {
  std::vector<bench::Goal> goals;
  const char* tabs[] = {"day", "week", "month", "year"};
  for (const char* kind : {"Appointment", "Event"})
    for (int tab = 1; tab <= 4; ++tab) {
      const std::string name = std::string("BM_") + kind + "Period/" + std::to_string(tab) + "/";
      const std::string raw = std::string("BM_Raw") + kind + "Period/" + std::to_string(tab) + "/";
      const std::string what = std::string(kind) + " list, " + tabs[tab - 1] + " tab";
      goals.push_back(bench::OnCpu(bench::Ratio(what + ", 100k vs 1k", name + "100000", name + "1000", 1.2)));
      for (const char* size : {"1000", "100000"})
        goals.push_back(bench::OnCpu(bench::Ratio(what + " vs raw SQLite, " + size, name + size, raw + size, 1.5)));
    }
  return goals;
}
const bench::Goals goals(AllGoals());

}  // namespace
