#include "household/calendar/alarm_check.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <map>
#include <string>
#include <vector>

#include "core/store/appointment_files.h"
#include "core/store/use_counter.h"
#include "household/calendar/show_termin.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/runtime/threads.h"
#include "platform/store/binding.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace lrd {
namespace {

constexpr int kStack = 25000;
constexpr std::int32_t kMinute = 6000;  // hundredths of a second
constexpr int kReadAhead = 16;          // more alarms than this in the span are read on

std::int32_t MinuteOf(text::Time t) { return (t - 1) / kMinute; }

struct Due {
  std::string position;  // in the alarm key's order: it holds the date and alarm time
  std::int32_t minute;
};

// The process's one record of what was checked and what rang. A changed alarm time or
// date gives the appointment another position, so it is a new alarm.
struct AlarmRecord {
  std::mutex mutex;
  text::Day day = 0;             // the day checked last (0: no check yet)
  std::int32_t lastMinute = 0;   // its minute checked last
  std::map<std::string, std::int32_t> rung;  // position -> alarm minute, of that day
};

AlarmRecord& Record() {
  static AlarmRecord record;
  return record;
}

// The first minute this check looks at: the one checked last (an appointment saved later
// in that minute still rings), the day's first minute on a new day, and at the first
// check of a run also the minute before it, which the program started in.
std::int32_t FirstMinute(text::Day today, std::int32_t now) {
  AlarmRecord& r = Record();
  std::lock_guard lock(r.mutex);
  if (r.day == today) return std::min(r.lastMinute, now);
  return r.day == 0 ? std::max(now - 1, 0) : 0;
}

// Today's not-done appointments whose alarm lies in the minutes from `first` to `now`,
// read in alarm order from the alarm key's range.
std::vector<Due> Candidates(text::Day today, std::int32_t first, std::int32_t now) {
  std::int32_t day = today;
  std::int32_t until = (now + 1) * kMinute;
  store::BindingScope scope;
  scope.Bind("AlarmDay", &day);
  scope.Bind("AlarmUntil", &until);
  static const store::KeyDef* const alarmKey = db::Termine.key("TER:KEYALARM");
  store::View view(db::Termine);
  view.SetOrder(alarmKey);
  std::vector<Due> out;
  if (!view.SetFilter("TER:Datum = AlarmDay AND TER:AlarmZeit <= AlarmUntil AND TER:OK = 0") || !view.Open())
    return out;
  store::Clear(db::Termine);
  TER.Datum = today;
  TER.AlarmZeit = first * kMinute + 1;
  view.ResetFromBuffer();
  store::ReadAhead ahead(view, kReadAhead);
  while (view.Next())
    if (TER.AlarmZeit > 0) out.push_back({view.Position(), MinuteOf(TER.AlarmZeit)});
  return out;
}

// Of the candidates, those that have not rung yet; they count as rung from now on, and
// the minute counts as checked. What rang before the span is forgotten.
std::vector<Due> NotRungYet(std::vector<Due> candidates, text::Day today, std::int32_t first, std::int32_t now) {
  AlarmRecord& r = Record();
  std::lock_guard lock(r.mutex);
  if (r.day != today) r.rung.clear();
  std::erase_if(r.rung, [&](const auto& alarm) { return alarm.second < first; });
  if (r.day != today || now >= r.lastMinute) {
    r.day = today;
    r.lastMinute = now;
  }
  std::erase_if(candidates, [&](const Due& d) { return !r.rung.emplace(d.position, d.minute).second; });
  return candidates;
}

// An alarm that could not ring: the next check looks at its minute again.
void Forget(const std::string& position) {
  AlarmRecord& r = Record();
  std::lock_guard lock(r.mutex);
  const auto it = r.rung.find(position);
  if (it == r.rung.end()) return;
  r.lastMinute = std::min(r.lastMinute, it->second);
  r.rung.erase(it);
}

// One alarm window, on its own thread: the appointment as it is stored now, unless it
// was done or deleted meanwhile.
void Ring(const std::string& position) {
  UseFile(db::Termine);
  store::Watch(db::Termine);
  if (store::Reget(db::Termine, position) && TER.OK == 0) {
    NavRequest = 0;
    RequestCode = 2;
    ShowTermin();
  }
  ReleaseFile(db::Termine);
}

}  // namespace

std::vector<std::string> TakeDueAlarms(text::Day today, text::Time time) {
  const std::int32_t now = MinuteOf(time);
  const std::int32_t first = FirstMinute(today, now);
  std::vector<std::string> out;
  for (Due& d : NotRungYet(Candidates(today, first, now), today, first, now)) out.push_back(std::move(d.position));
  return out;
}

void CheckTerminAlarm() {
  UseFile(db::Termine);
  const text::Moment now = text::Now();
  const std::vector<std::string> due = TakeDueAlarms(now.day, now.time);
  ReleaseFile(db::Termine);
  // An alarm whose window could not start (every thread slot in use) rings at the next tick.
  for (const std::string& position : due)
    if (!runtime::Start([position] { Ring(position); }, kStack, "ShowTermin")) Forget(position);
}

void ResetAlarmRecord() {
  AlarmRecord& r = Record();
  std::lock_guard lock(r.mutex);
  r.day = 0;
  r.lastMinute = 0;
  r.rung.clear();
}

namespace {
const runtime::ProcedureRegistration registration{"CheckTerminAlarm", CheckTerminAlarm};
}  // namespace

}  // namespace lrd
