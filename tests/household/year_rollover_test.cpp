// The year rollover of fixed-date events, pressed in the appointment window: the dates
// and their derived fields a year on, all or nothing.
#include "household/calendar/year_rollover.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "appointment_store.h"
#include "calendar_store.h"
#include "core/datenames/date_names.h"
#include "household/calendar/termine.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/fault.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"
#include "platform/text/picture.h"
#include "platform/ui/observer.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

using text::MakeDate;
using Rows = std::vector<std::string>;

// Stores an event with just the fields the rollover depends on. Status and subject are fillers,
// the subject being built from the number.
void StoreEvent(int number, text::Day from, text::Day to, bool fixed) {
  testing::StoreEntry({.number = number, .status = 0, .date = from, .dateBis = to,
                       .subject = "Ereignis " + std::to_string(number), .fixed = fixed ? 1 : 0});
}

std::string D(std::int32_t day) { return text::Format(static_cast<std::int64_t>(day), "@D06."); }

// Every row with its dates and the fields derived from them.
Rows Stored() {
  // Writes a row as one string so that a single comparison covers the dates and the values derived
  // from them: W week, TW running week, M month, TM running month, J year, F the fixed flag,
  // mostly as from-to pairs. A date moved without its derived fields shows up as a difference.
  Rows out;
  for (const TermineRecord& r : testing::StoredCalendarRows())
    out.push_back(std::to_string(r.TerminNr) + " " + D(r.Datum) + "-" + D(r.DatumBis) + " W" + std::to_string(r.Woche) +
                  "-" + std::to_string(r.WocheBis) + " TW" + std::to_string(r.TWoche) + "-" + std::to_string(r.TWocheBis) +
                  " M" + std::to_string(r.Monat) + "-" + std::to_string(r.MonatBis) + " TM" + std::to_string(r.TMonat) +
                  "-" + std::to_string(r.TMonatBis) + " J" + std::to_string(r.Jahr) + "-" + std::to_string(r.JahrBis) +
                  " F" + std::to_string(r.FixDatum));
  return out;
}

// The four events cover the separate cases: an ordinary span, a leap day, an event that is not
// fixed, and a span across the turn of the year. Three of them are fixed, and the progress and
// fault counts below rest on that number.
class YearRolloverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    // Week numbers depend on the first day of the week, so it is set before anything is stored;
    // the expected W and TW values hold for this setting.
    SetFirstWeekday(1);
    StoreEvent(1, MakeDate(3, 15, 2024), MakeDate(3, 17, 2024), true);
    StoreEvent(2, MakeDate(2, 29, 2024), MakeDate(2, 29, 2024), true);
    StoreEvent(3, MakeDate(6, 1, 2024), MakeDate(6, 2, 2024), false);
    StoreEvent(4, MakeDate(12, 30, 2024), MakeDate(1, 2, 2025), true);
  }
  // Clears faults here as well, because a failed ASSERT leaves a test at once and would otherwise
  // carry its injected fault into whatever runs next in the same process.
  void TearDown() override { store::ClearFaults(); }
  void OpenSettings() {
    driver.Start(Termine, "Termine");
    driver.UseWindow("Termine und Ereignisse");
    driver.ChooseTab("Einstellungen");
  }
  testing::Driver driver;
};

TEST_F(YearRolloverTest, MovesEveryFixedDateOneYearOnWithItsDerivedFields) {
  OpenSettings();
  driver.Press("?Button75");
  // The bar counts moved events, so it ends at 3: event 3 is not fixed and is neither moved nor
  // counted.
  EXPECT_EQ(driver.Value("?Progress"), 3);
  // Week counters: (week year - 1996) * 53 + week; month counters (year - 1996) * 12 + month.
  EXPECT_EQ(Stored(), (Rows{"1 15.03.2025-17.03.2025 W11-12 TW1548-1549 M3-3 TM351-351 J2025-2025 F1",
                            "2 01.03.2025-01.03.2025 W9-9 TW1546-1546 M3-3 TM351-351 J2025-2025 F1",
                            "3 01.06.2024-02.06.2024 W22-22 TW1506-1506 M6-6 TM342-342 J2024-2024 F0",
                            "4 30.12.2025-02.01.2026 W53-1 TW1590-1591 M12-1 TM360-361 J2025-2026 F1"}));
  // The second press starts from the dates already moved. Event 1 goes to week 11 of 2026, and
  // (2026 - 1996) * 53 + 11 gives 1601. The leap day had become 1 March in 2025 and stays on 1
  // March.
  driver.Press("?Button75");
  EXPECT_EQ(Stored()[0], "1 15.03.2026-17.03.2026 W11-12 TW1601-1602 M3-3 TM363-363 J2026-2026 F1");
  EXPECT_EQ(Stored()[1], "2 01.03.2026-01.03.2026 W9-9 TW1599-1599 M3-3 TM363-363 J2026-2026 F1");
  driver.Press("?Close");
}

TEST_F(YearRolloverTest, WithoutFixedDatesItSaysSo) {
  // Removing the database drops the four events of SetUp, so the one stored next, which is not
  // fixed, is the only event left.
  std::filesystem::remove("LD.db");
  StoreEvent(3, MakeDate(6, 1, 2024), MakeDate(6, 2, 2024), false);
  OpenSettings();
  driver.Press("?Button75");
  const auto box = driver.PendingModal();
  ASSERT_TRUE(box);
  const auto& message = std::get<ui::MessageBoxRequest>(box->request);
  EXPECT_EQ(message.caption, "Keine FixDaten gefunden !");
  EXPECT_EQ(message.text, "Jahreswechsel");
  driver.AnswerMessage("OK");
  // Finding nothing to move is not an error: the bar stays at 0 and the window remains open,
  // unlike after a failed transaction.
  EXPECT_EQ(driver.Value("?Progress"), 0);
  EXPECT_TRUE(driver.Running());
  driver.Press("?Close");
}

// A failed write at any row, or a transaction that cannot begin, leaves every event as
// it was, and the window ends.
TEST_F(YearRolloverTest, AFailureAtAnyRowMovesNothing) {
  // The last number of a case is how many such operations succeed before one fails. With three
  // fixed events, Put after 0, 1 and 2 fails at the first, second and third write. Logout stands
  // for a transaction that cannot begin and Commit for one that fails after the writes are done.
  const Rows before = Stored();
  struct Case {
    store::Operation op;
    const char* table;
    int after;
  } cases[] = {{store::Operation::Put, "TERMIN", 0},    {store::Operation::Put, "TERMIN", 1},
               {store::Operation::Put, "TERMIN", 2},    {store::Operation::Reget, "TERMIN", 4},
               {store::Operation::Logout, "TERMIN", 0}, {store::Operation::Commit, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.op)) + " after " + std::to_string(c.after));
    OpenSettings();
    store::InjectFault(c.op, c.table, 90, c.after);
    driver.Press("?Button75");
    const auto box = driver.PendingModal();
    ASSERT_TRUE(box);
    EXPECT_EQ(std::get<ui::MessageBoxRequest>(box->request).caption, "Jahreswechsel nicht durchgeführt");
    EXPECT_EQ(std::get<ui::MessageBoxRequest>(box->request).text, "Transaktionsfehler");
    driver.AnswerMessage("OK");
    EXPECT_FALSE(driver.Running()) << "the window ended";
    // Events written before the failure must be rolled back too. With Put after 2, two events had
    // already been moved inside the transaction, yet the rows have to equal the earlier ones.
    EXPECT_EQ(Stored(), before);
    // The next round opens the window afresh and reads the same table, so the old fault must be
    // gone before that.
    store::ClearFaults();
  }
  // The driver counts beeps across the whole loop: six cases with one beep apiece.
  EXPECT_EQ(driver.Beeps(), 6);
}

// A date that would leave the calendar stops the rollover before anything is written.
TEST_F(YearRolloverTest, ADateBeyondTheRangeStopsItBeforeAnyWrite) {
  // One year on would be 24 December 2100. The other fixed events could be moved, but one date out
  // of range has to hold back the whole rollover. The bar at 0 shows that no event was written,
  // and the window stays open, unlike after a failed write.
  StoreEvent(5, MakeDate(12, 24, 2099), MakeDate(12, 24, 2099), true);
  const Rows before = Stored();
  OpenSettings();
  driver.Press("?Button75");
  ASSERT_TRUE(driver.PendingModal());
  EXPECT_EQ(std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).caption, "Jahreswechsel nicht durchgeführt");
  driver.AnswerMessage("OK");
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(driver.Value("?Progress"), 0);
  EXPECT_TRUE(driver.Running());
  driver.Press("?Close");
}

// Stops the process for good once the rollover has written `rows` events: the parent
// kills it there.
class StopAfterRows : public ui::Observer {
 public:
  StopAfterRows(int rows, int pipe) : rows_(rows), pipe_(pipe) {}
  void Settle(const ui::Window& w) override {
    // Other windows can settle as well, so the label is checked before the bar is looked up.
    const ui::Control* bar = w.Label() == "TERMINE$WINDOW" ? w.Find(w.NumberOf("?Progress")) : nullptr;
    // The bar rises as events are written, so its value tells how far the open transaction has
    // got. Below the wanted number the rollover simply runs on.
    if (!bar || bar->value < rows_) return;
    const char written = 1;
    // The byte tells the parent that the point is reached. If it cannot be sent, the child ends at
    // once with a code of its own.
    if (write(pipe_, &written, 1) != 1) _exit(3);
    // pause returns after a handled signal, so the loop is needed to keep the process inside the
    // transaction until it is killed.
    for (;;) pause();
  }

 private:
  int rows_, pipe_;
};

// A child process runs the rollover on the same database and is killed after two of the three
// fixed events. Afterwards the parent reads the store and must find the old rows, so the guarantee
// cannot rest on any cleanup code in the dying process.
TEST_F(YearRolloverTest, AProcessKilledInTheMiddleMovesNothing) {
  const Rows before = Stored();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    StopAfterRows stop(2, fds[1]);
    ui::AddObserver(&stop);
    // An exception must not escape into the test runner, since the child is a copy of it and would
    // go on to run and report tests a second time. _exit ends the child without destructors or
    // exit handlers for the same reason.
    try {
      OpenSettings();
      driver.Press("?Button75");
    } catch (...) {
    }
    _exit(2);
  }
  // The parent has to close its copy of the write end. Otherwise read would wait for ever if the
  // child ended without sending its byte, instead of returning 0 and failing the assertion.
  close(fds[1]);
  char written = 0;
  ASSERT_EQ(read(fds[0], &written, 1), 1) << "the rollover never reached its second row";
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  // Makes sure the child died from the signal. Had it ended by itself, unchanged rows would prove
  // nothing about an interrupted transaction.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Stored(), before);
}

}  // namespace
}  // namespace lrd
