/*
 * Answers date and time from the system clock or from one process-wide test clock. Readings and
 * changes take the same mutex, so a reading never mixes two settings. The test clock counts
 * hundredths from 0 at midnight, while Time counts from 1; the conversion happens in Now and
 * SetTestClock.
 */
#include "platform/text/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

namespace lrd::text {

namespace {

struct TestClock {
  std::mutex mutex;
  bool active = false;
  Day day = 0;
  int64_t hundredths = 0;  // since midnight
  int64_t step = 0;        // moved on after every reading
};

TestClock& Clock() {
  static TestClock clock;
  return clock;
}

Moment SystemMoment() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto centis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  // A leap second can arrive as 60 and is held at 59.
  return {MakeDate(local.tm_mon + 1, local.tm_mday, local.tm_year + 1900),
          MakeTime(local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,
                   static_cast<int>(centis))};
}

// The caller holds the mutex. Division truncates toward zero, so going back 200 from 100 leaves
// -100 and 0 days; the correction makes that TimePerDay - 100 on the day before.
void AdvanceLocked(TestClock& c, int64_t hundredths) {
  int64_t total = c.hundredths + hundredths;
  int64_t days = total / TimePerDay;
  total %= TimePerDay;
  if (total < 0) {
    total += TimePerDay;
    --days;
  }
  c.hundredths = total;
  c.day = static_cast<Day>(c.day + days);
}

}  // namespace

Moment Now() {
  TestClock& c = Clock();
  std::lock_guard lock(c.mutex);
  if (!c.active) return SystemMoment();
  // Taken before the step, so the first reading returns exactly the moment that was set.
  const Moment read{c.day, static_cast<Time>(c.hundredths + 1)};
  AdvanceLocked(c, c.step);
  return read;
}

Day Today() { return Now().day; }
Time ClockTime() { return Now().time; }

void SetTestClock(Day day, Time time, int64_t stepPerReading) {
  TestClock& c = Clock();
  std::lock_guard lock(c.mutex);
  c.active = true;
  c.day = day;
  c.hundredths = time > 0 ? time - 1 : 0;
  c.step = stepPerReading;
}

void AdvanceTestClock(int64_t hundredths) {
  TestClock& c = Clock();
  std::lock_guard lock(c.mutex);
  AdvanceLocked(c, hundredths);
}

void UseSystemClock() {
  TestClock& c = Clock();
  std::lock_guard lock(c.mutex);
  c.active = false;
}

}  // namespace lrd::text
