// The alarm check of one timer tick must cost the same with 100,000 appointments and
// events as with 1,000: it reads only today's alarms of the minutes since the last check,
// from the alarm key's range. Each size holds the same day with the same appointments; the
// other rows lie on other days. The raw SQLite twin reads the same rows by hand, from the
// same (partial) index.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "bench/goals/goals.h"
#include "bench/household/sized_store.h"
#include "core/store/appointment_files.h"
#include "household/calendar/alarm_check.h"
#include "platform/store/file.h"
#include "platform/text/day.h"

namespace {

using namespace lrd;

constexpr int kDayAppointments = 40;  // on the checked day: the due ones, then one every quarter of an hour from 13:00
constexpr int kDue = 4;               // of them in the two minutes the tick looks at

text::Day CheckedDay() { return text::MakeDate(6, 12, 2025); }
text::Time CheckedTime() { return text::MakeTime(10, 30, 10); }

void Add(int number, text::Day date, text::Time alarm, int status) {
  store::Clear(db::Termine);
  TER.TerminNr = number;
  TER.Datum = date;
  TER.DatumBis = status == 0 ? date : 0;
  TER.Von = alarm;
  TER.AlarmZeit = alarm;
  TER.Status = static_cast<std::uint8_t>(status);
  TER.Priorität = 1;
  TER.Betreff = "Termin";
  if (!store::Add(db::Termine)) bench::Die("add");
}

const store::Declaration* const kFiles[] = {&db::Termine};

// The checked day's appointments (kDue of them at 10:29 and 10:30), then appointments
// with alarms and events on earlier days.
bench::SizedStore& StoreOf(int rows) {
  return bench::StoreOf(rows, kFiles, [rows] {
    int n = 0;
    for (int i = 0; i < kDue; ++i) Add(++n, CheckedDay(), text::MakeTime(10, 29 + i % 2, 5 * i), 1);
    for (int i = kDue; i < kDayAppointments; ++i) Add(++n, CheckedDay(), text::MakeTime(12 + i / 4, 15 * (i % 4), 0), 1);
    const text::Day first = text::MakeDate(1, 1, 1990);
    for (int i = 0; n < rows; ++i)
      Add(++n, first + static_cast<text::Day>(i % 12000), i % 2 ? text::MakeTime(10, 30, 0) : 0, i % 2);
  });
}

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(1000)->Arg(100000); }

// One tick's check, as the first of a run (the minute before it counted too).
void BM_AlarmCheck(benchmark::State& state) {
  StoreOf(static_cast<int>(state.range(0)));
  std::size_t due = 0;
  for (auto _ : state) {
    ResetAlarmRecord();
    due = TakeDueAlarms(CheckedDay(), CheckedTime()).size();
  }
  if (due != kDue) state.SkipWithError("not every due alarm found");
  ResetAlarmRecord();
}
BENCHMARK(BM_AlarmCheck)->Apply(Sizes);

constexpr const char* kDueAlarms =
    "SELECT * FROM TERMIN WHERE DATUM = ?1 AND ALARMZEIT BETWEEN ?2 AND ?3 AND OK = 0 "
    "AND (DATUM <> 0 OR ALARMZEIT <> 0 OR STATUS <> 0) ORDER BY DATUM, ALARMZEIT, STATUS, _id";

void BM_RawAlarmCheck(benchmark::State& state) {
  bench::SizedStore& s = StoreOf(static_cast<int>(state.range(0)));
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(s.raw, kDueAlarms, -1, &st, nullptr) != SQLITE_OK) bench::Die(sqlite3_errmsg(s.raw));
  int due = 0;
  for (auto _ : state) {
    sqlite3_bind_int(st, 1, CheckedDay());
    sqlite3_bind_int(st, 2, text::MakeTime(10, 29, 0));
    sqlite3_bind_int(st, 3, text::MakeTime(10, 31, 0) - 1);
    due = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      ++due;
      for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    }
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  if (due != kDue) state.SkipWithError("not every due alarm found");
}
BENCHMARK(BM_RawAlarmCheck)->Apply(Sizes);

const bench::Goals goals({
    bench::Ratio("alarm check of one tick, 100k vs 1k", "BM_AlarmCheck/100000", "BM_AlarmCheck/1000", 1.2),
    bench::Ratio("alarm check vs raw SQLite, 1k", "BM_AlarmCheck/1000", "BM_RawAlarmCheck/1000", 1.5),
    bench::Ratio("alarm check vs raw SQLite, 100k", "BM_AlarmCheck/100000", "BM_RawAlarmCheck/100000", 1.5),
});

}  // namespace
