// The cash book must show a month as fast with 1,000,000 bookings as with 1,000: a month
// change rebuilds the first page of the month and its income and expense totals (one
// aggregate over the month's index range), and reads the first and last booking for the
// thumb stops. Each size's months hold the same bookings; the rest lie in other years.
// The raw SQLite twin reads the same rows with hand-written queries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "bench/goals/goals.h"
#include "bench/household/sized_store.h"
#include "core/browse/list_procedure.h"
#include "core/store/cash_files.h"
#include "household/cashbook/cash_book_list.h"
#include "platform/store/binding.h"
#include "platform/store/error.h"
#include "platform/store/file.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace {

using namespace lrd;

constexpr int kYear = 2025;
constexpr int kMonthBookings = 300;  // in each of the two months the benchmark moves between
constexpr int kPage = 15;            // the rows the cash book's list shows

using bench::Die;

void Add(int number, text::Day date, int type, const char* category, int cents) {
  store::Clear(db::Kasse);
  KAS.KASSENR = number;
  KAS.Datum = static_cast<std::int32_t>(date);
  KAS.Monat = static_cast<std::uint8_t>(text::Month(date));
  KAS.Jahr = text::Year(date);
  KAS.Typ = static_cast<std::uint8_t>(type);
  KAS.Kategorie = category;
  KAS.Betrag.Assign(text::Decimal::FromScaled(cents, 2));
  KAS.Kurztext = "Buchung";
  if (!store::Add(db::Kasse)) Die("add");
}

const store::Declaration* const kFiles[] = {&db::Kasse};

// One store per size: May and June of this year hold kMonthBookings each, every other
// booking lies in an earlier year.
bench::SizedStore& StoreOf(int rows) {
  return bench::StoreOf(rows, kFiles, [rows] {
    int n = 0;
    for (int month : {5, 6})
      for (int i = 0; i < kMonthBookings; ++i)
        Add(++n, text::MakeDate(month, 1 + i % 28, kYear), 1 + i % 2, i % 3 ? "Haushalt" : "Auto", 1 + i * 7);
    const text::Day first = text::MakeDate(1, 1, 1990);
    for (int i = 0; n < rows; ++i) Add(++n, first + static_cast<text::Day>(i % 12000), 1 + i % 2, "Haushalt", 100 + i % 900);
  });
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(1000000); }

// The cash book's list and window on its date order, held as the window procedure holds
// them and driven without an event loop; the month is bound by name as the window binds it.
struct Bench {
  explicit Bench(benchmark::State& state) : s(StoreOf(static_cast<int>(state.range(0)))) {
    scope.Bind("SelectedMonth", &month);
    ListSettings list = CashBookList([this](const ListTotals& t) { totals = t; });
    list.orders.resize(1);
    procedure = std::make_unique<ListProcedure>(WindowSettings{.procedure = "Kassenbuch", .window = CashBookWindow()},
                                                std::move(list));
    procedure->List().Attach();
    procedure->RunRefresh();
  }
  // The month combo's step: the other month, then a forced refresh.
  void NextMonth() {
    month = month == 5 ? 6 : 5;
    procedure->ForceRefresh = true;
    procedure->RunRefresh();
  }
  bench::SizedStore& s;
  store::BindingScope scope;
  std::uint8_t month = 5;
  ListTotals totals;
  std::unique_ptr<ListProcedure> procedure;
};

void BM_CashBookMonth(benchmark::State& state) {
  text::SetTestClock(text::MakeDate(6, 15, kYear), 1);
  Bench b(state);
  for (auto _ : state) b.NextMonth();
  state.counters["page_rows"] = static_cast<double>(b.procedure->List().Page().size());
  if (b.totals.byType.size() != 2) state.SkipWithError("no totals");
  text::UseSystemClock();
}
BENCHMARK(BM_CashBookMonth)->Apply(Sizes);

// The same rows by hand: the selected booking by its id, the page of the month from its
// first date, the two sums, then the last and first booking.
struct Raw {
  explicit Raw(benchmark::State& state) : s(StoreOf(static_cast<int>(state.range(0)))) {}
  ~Raw() {
    for (auto& [sql, st] : statements) sqlite3_finalize(st);
  }
  sqlite3_stmt* Statement(const char* sql) {
    sqlite3_stmt*& st = statements[sql];
    if (!st && sqlite3_prepare_v2(s.raw, sql, -1, &st, nullptr) != SQLITE_OK) Die(sqlite3_errmsg(s.raw));
    return st;
  }
  void Run(sqlite3_stmt* st) {
    while (sqlite3_step(st) == SQLITE_ROW)
      for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_reset(st);
  }
  void Month(int month, int limit, const char* sql) {
    sqlite3_stmt* st = Statement(sql);
    sqlite3_bind_int(st, 1, month);
    sqlite3_bind_int(st, 2, kYear);
    if (limit) sqlite3_bind_int(st, 3, limit);
    Run(st);
  }
  bench::SizedStore& s;
  std::map<const char*, sqlite3_stmt*> statements;
};

// The re-read of the selected booking reads it whole; the page the list's columns.
constexpr const char* kById =
    "SELECT _id, _version, KASSENR, Datum, Monat, Jahr, Betrag, Typ, Kategorie, Kurztext, Notizen FROM KASSE "
    "WHERE _id = ?";
#define LIST_COLUMNS "SELECT _id, _version, Datum, Kategorie, Betrag, Kurztext, Jahr, Monat, Typ FROM KASSE "
constexpr const char* kForward = LIST_COLUMNS "WHERE Monat = ?1 AND Jahr = ?2 ORDER BY Datum, Monat, _id LIMIT ?3";
constexpr const char* kBackward =
    LIST_COLUMNS "WHERE Monat = ?1 AND Jahr = ?2 ORDER BY Datum DESC, Monat DESC, _id DESC LIMIT ?3";
#undef LIST_COLUMNS
constexpr const char* kSums =
    "SELECT Typ, SUM(CAST(ROUND(Betrag * 100) AS INTEGER)) FROM KASSE WHERE Monat = ?1 AND Jahr = ?2 GROUP BY Typ";

void BM_RawCashBookMonth(benchmark::State& state) {
  Raw r(state);
  int month = 5;
  for (auto _ : state) {
    month = month == 5 ? 6 : 5;
    sqlite3_stmt* byId = r.Statement(kById);
    sqlite3_bind_int(byId, 1, 1);
    r.Run(byId);
    r.Month(month, kPage, kForward);
    r.Month(month, 0, kSums);
    r.Month(month, 1, kBackward);
    r.Month(month, 1, kForward);
  }
}
BENCHMARK(BM_RawCashBookMonth)->Apply(Sizes);

const bench::Goals goals({
    bench::Ratio("cash book month page and totals, 1M vs 1k", "BM_CashBookMonth/1000000", "BM_CashBookMonth/1000", 1.2),
    bench::Ratio("cash book month vs raw SQLite, 1k", "BM_CashBookMonth/1000", "BM_RawCashBookMonth/1000", 1.5),
    bench::Ratio("cash book month vs raw SQLite, 1M", "BM_CashBookMonth/1000000", "BM_RawCashBookMonth/1000000", 1.5),
});

}  // namespace
