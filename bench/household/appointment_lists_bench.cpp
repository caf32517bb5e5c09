// The appointment window's lists must show a period as fast with 100,000 appointments
// and events as with 1,000: a date step rebuilds the first page of the appointment or
// event list on its day, week, month or year tab. Both sizes hold the same entries in
// 2025, where the two dates lie; every other entry lies in the years before and after.
// The raw SQLite twin reads the same rows with hand-written queries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <limits>
#include <memory>
#include <utility>
#include <string>

#include "bench/goals/goals.h"
#include "bench/household/sized_store.h"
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

// The same rows by hand, as the list reads them on a date step: the selected entry by
// its id, then from that entry's key on the new date's period in the tab's order (one
// page, from the entry the list locates on); where nothing of the period lies from there
// on, the period's last page backwards. The appointments come with their contact's name.
// Every key leaves out all-zero rows, so the key's condition is part of each query.
// The status is bound as the list binds it, once for each test of it: SQLite takes a
// test repeated in both branches of an OR, or a lone equality on the key's last part,
// for a constant of the order and sorts each run of equal dates, which the list's
// statement does not. The queries read by the plan SQLite chooses for the list's.
struct Order {
  const char* key;       // "DATUM, VON, STATUS"
  const char* optional;  // the key's condition
  // Over ?1 date, ?2 week, ?3 month, ?4 year, ?5 MF, ?6 WF, ?7/?8 the week's bounds,
  // ?20/?21 the status, ?22 the date again.
  const char* filter;
};

constexpr Order kAppointmentOrders[] = {
    {"DATUM, VON, STATUS", "(DATUM <> 0 OR VON <> 0 OR STATUS <> 0)", "DATUM = ?1 AND STATUS >= ?20 AND STATUS <= ?21"},
    {"TWOCHE, DATUM, VON, STATUS", "(TWOCHE <> 0 OR DATUM <> 0 OR VON <> 0 OR STATUS <> 0)",
     "WOCHE = ?2 AND DATUM >= ?7 AND DATUM <= ?8 AND STATUS >= ?20 AND STATUS <= ?21"},
    {"TMONAT, DATUM, VON, STATUS", "(TMONAT <> 0 OR DATUM <> 0 OR VON <> 0 OR STATUS <> 0)",
     "MONAT = ?3 AND JAHR = ?4 AND STATUS >= ?20 AND STATUS <= ?21"},
    {"JAHR, DATUM, VON, STATUS", "(JAHR <> 0 OR DATUM <> 0 OR VON <> 0 OR STATUS <> 0)",
     "JAHR = ?4 AND STATUS >= ?20 AND STATUS <= ?21"},
};

constexpr Order kEventOrders[] = {
    {"DATUM, DATUMBIS, STATUS", "(DATUM <> 0 OR DATUMBIS <> 0 OR STATUS <> 0)",
     "(STATUS = ?20 AND DATUM = ?1) OR (STATUS = ?21 AND DATUM <= ?22 AND DATUMBIS >= ?22)"},
    {"DATUM, WOCHE, WOCHEBIS, STATUS", "(DATUM <> 0 OR WOCHE <> 0 OR WOCHEBIS <> 0 OR STATUS <> 0)",
     "(STATUS = ?20 AND ?6 >= TWOCHE AND ?6 <= TWOCHEBIS) OR (STATUS = ?21 AND ?6 = TWOCHE)"},
    {"DATUM, MONAT, MONATBIS, STATUS", "(DATUM <> 0 OR MONAT <> 0 OR MONATBIS <> 0 OR STATUS <> 0)",
     "(STATUS = ?20 AND ?5 >= TMONAT AND ?5 <= TMONATBIS) OR (STATUS = ?21 AND ?5 = TMONAT)"},
    {"DATUM, JAHR, JAHRBIS, STATUS", "(DATUM <> 0 OR JAHR <> 0 OR JAHRBIS <> 0 OR STATUS <> 0)",
     "(STATUS = ?20 AND JAHR <= ?4 AND JAHRBIS >= ?4) OR (STATUS = ?21 AND JAHR = ?4)"},
};

struct Raw {
  Raw(benchmark::State& state, const Order& order, bool contacts)
      : s(StoreOf(static_cast<int>(state.range(1)))), status(contacts ? kAppointmentStatus : kEventStatus) {
    // SQLite picks the index, as it does for the list's own statement.
    const std::string table = "TERMIN T";
    const std::string select = contacts ? "SELECT T.*, A.NAME, A.ADRESSNR FROM " + table +
                                              " LEFT JOIN ADRESSEN A ON A.ADRESSNR = T.MITWEM AND A.ADRESSNR <> 0 WHERE "
                                        : "SELECT T.* FROM " + table + " WHERE ";
    const std::string period = std::string(order.optional) + " AND (" + order.filter + ") ORDER BY ";
    keys = 1;
    for (const char* c = order.key; *c; ++c) keys += *c == ',';
    byId = Prepare("SELECT *, " + std::string(order.key) + " FROM TERMIN WHERE _id = ?1");
    forward = Prepare(select + "(" + Columns(order.key) + ", T._id) > (" + Anchor() + ", 0) AND " + period +
                      Ordered(order.key, "") + " LIMIT ?9");
    backward = Prepare(select + period + Ordered(order.key, " DESC") + " LIMIT ?9");
  }
  ~Raw() {
    for (sqlite3_stmt* st : {byId, forward, backward}) sqlite3_finalize(st);
  }
  // "T.K1, T.K2" of "K1, K2", each with the direction.
  static std::string Columns(const std::string& keys, const char* direction = "") {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = keys.find(", ", from)) != std::string::npos; from = at + 2)
      out += "T." + keys.substr(from, at - from) + direction + ", ";
    return out + "T." + keys.substr(from) + direction;
  }
  static std::string Ordered(const std::string& keys, const char* direction) {
    return Columns(keys, direction) + ", T._id" + direction;
  }
  // The selected entry's key values: ?10 on.
  std::string Anchor() const {
    std::string out;
    for (int k = 0; k < keys; ++k) out += (k ? ", ?" : "?") + std::to_string(10 + k);
    return out;
  }
  sqlite3_stmt* Prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(s.raw, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(s.raw));
    return st;
  }
  // Each column as its type gives it, as a hand-written reader takes it.
  static void ReadColumns(sqlite3_stmt* st) {
    for (int c = 1; c < sqlite3_column_count(st); ++c) {
      if (sqlite3_column_type(st, c) == SQLITE_TEXT) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
      else benchmark::DoNotOptimize(sqlite3_column_int64(st, c));
    }
  }
  // The rows of a statement, all columns read; the id of its first row (0 when none).
  static std::int64_t Run(sqlite3_stmt* st) {
    std::int64_t first = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (!first) first = sqlite3_column_int64(st, 0);
      ReadColumns(st);
    }
    sqlite3_reset(st);
    return first;
  }
  void Step(const Selection& sel) {
    const std::pair<int, std::int64_t> values[] = {{1, sel.date},      {2, sel.week},     {3, sel.month},
                                                   {4, sel.year},      {5, sel.mf},       {6, sel.wf},
                                                   {7, sel.date - 6},  {8, sel.date + 6}, {20, status},
                                                   {21, status},       {22, sel.date}};
    for (sqlite3_stmt* page : {forward, backward})
      for (const auto& [number, value] : values)
        if (sqlite3_bind_parameter_name(page, number)) sqlite3_bind_int64(page, number, value);
    // Without a selected entry the period is read from its start.
    for (int k = 0; k < keys; ++k) sqlite3_bind_int64(forward, 10 + k, std::numeric_limits<std::int64_t>::min());
    sqlite3_bind_int64(byId, 1, selected);
    if (sqlite3_step(byId) == SQLITE_ROW) {
      ReadColumns(byId);
      const int from = sqlite3_column_count(byId) - keys;
      for (int k = 0; k < keys; ++k) sqlite3_bind_int64(forward, 10 + k, sqlite3_column_int64(byId, from + k));
    }
    sqlite3_reset(byId);
    sqlite3_bind_int64(forward, 9, kPage);
    std::int64_t found = Run(forward);
    if (!found) {
      sqlite3_bind_int64(backward, 9, kPage);
      found = Run(backward);
    }
    selected = found;
  }
  bench::SizedStore& s;
  const std::int64_t status;  // of the rows of the list
  int keys = 0;  // columns of the order's key
  sqlite3_stmt *byId = nullptr, *forward = nullptr, *backward = nullptr;
  std::int64_t selected = 0;  // none before the first step
};

void RunRaw(benchmark::State& state, const Order (&orders)[4], bool contacts) {
  Raw r(state, orders[state.range(0) - 1], contacts);
  Selection sel;
  sel.Set(DateOf(0));
  r.Step(sel);  // the list starts on the first date's period
  for (auto _ : state) {
    sel.Set(DateOf(sel.date == DateOf(0) ? 1 : 0));
    r.Step(sel);
  }
}

void BM_RawAppointmentPeriod(benchmark::State& state) { RunRaw(state, kAppointmentOrders, true); }
void BM_RawEventPeriod(benchmark::State& state) { RunRaw(state, kEventOrders, false); }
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
      goals.push_back(bench::Ratio(what + ", 100k vs 1k", name + "100000", name + "1000", 1.2));
      for (const char* size : {"1000", "100000"})
        goals.push_back(bench::Ratio(what + " vs raw SQLite, " + size, name + size, raw + size, 1.5));
    }
  return goals;
}
const bench::Goals goals(AllGoals());

}  // namespace
