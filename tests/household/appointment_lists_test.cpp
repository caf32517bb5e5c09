// The appointment window's lists: which appointments, events and tasks each period tab
// shows, in which order, with the date colours and the icons.
#include <gtest/gtest.h>

#include <filesystem>

#include "appointment_store.h"
#include "household/calendar/termine.h"
#include "platform/testing/driver.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;
using text::MakeDate;

// The list cells hold a colour as a decimal number laid out 0xBBGGRR, so yellow, which is red plus
// green, is 0x00FFFF and not 0xFFFF00.
constexpr const char* kGrey = "12632256";   // 0xC0C0C0
constexpr const char* kYellow = "65535";    // 0x00FFFF
constexpr const char* kCyan = "16776960";   // 0xFFFF00

class AppointmentListsTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  void Open(text::Day today) {
    // The clock has to be set before the window starts, since the window opens on today and takes
    // its first lists from that day.
    text::SetTestClock(today, 1);
    driver.Start(Termine, "Termine");
  }
  // Subjects of a list, in its order.
  Rows Subjects(const char* list, int cell) const {
    Rows out;
    for (const std::string& row : driver.Rows(list)) out.push_back(Cells(row)[static_cast<std::size_t>(cell)]);
    return out;
  }
  Rows Appointments() const { return Subjects("?List", 25); }
  Rows Events() const { return Subjects("?List:2", 10); }
  Driver driver;
};

TEST_F(AppointmentListsTest, DateCellsAndIconsTellPastTodayFutureAndDone) {
  StoreEntry({.number = 1, .date = MakeDate(1, 14, 2025), .subject = "verpasst"});
  StoreEntry({.number = 2, .date = MakeDate(1, 14, 2025), .subject = "erledigt", .done = 1});
  StoreEntry({.number = 3, .date = MakeDate(1, 15, 2025), .subject = "heute"});
  StoreEntry({.number = 4, .date = MakeDate(1, 16, 2025), .subject = "morgen"});
  Open(MakeDate(1, 15, 2025));
  driver.ChooseTab("?TabTMonat");
  Rows seen;
  for (const std::string& row : driver.Rows("?List")) {
    const Rows c = Cells(row);
    // Cell 2 is the date's colour and cell 30 the icon number. The colour follows the date alone,
    // so both rows of the 14th are grey; the icon tells them apart, 1 for missed, 3 for done, 2
    // for today or still to come.
    seen.push_back(c[25] + " " + c[1] + " " + c[2] + " " + c[30]);
  }
  EXPECT_EQ(seen, (Rows{"verpasst 0 " + std::string(kGrey) + " 1", "erledigt 0 " + std::string(kGrey) + " 3",
                        "heute 0 " + std::string(kCyan) + " 2", "morgen 0 " + std::string(kYellow) + " 2"}));
}

// The week is the date library's: Friday 1 January 2027 lies in the last week of 2026,
// with 28 December 2026; the first week of 2026 is a year away.
TEST_F(AppointmentListsTest, EachPeriodTabListsItsAppointmentsInItsOrder) {
  // The numbers do not follow the dates, so an order by number would show. The week of 1 January
  // 2027 runs from Monday 28 December to Sunday 3 January: alt and neu are in, KW1 on the 4th is
  // out.
  StoreEntry({.number = 1, .date = MakeDate(12, 28, 2026), .subject = "alt"});
  StoreEntry({.number = 2, .date = MakeDate(1, 2, 2026), .subject = "2026"});
  StoreEntry({.number = 3, .date = MakeDate(1, 2, 2027), .subject = "neu"});
  StoreEntry({.number = 4, .date = MakeDate(1, 4, 2027), .subject = "KW1"});
  StoreEntry({.number = 5, .date = MakeDate(1, 1, 2027), .subject = "heute"});
  StoreEntry({.number = 6, .date = MakeDate(7, 1, 2027), .subject = "Juli"});
  StoreEntry({.number = 7, .status = 0, .date = MakeDate(1, 1, 2027), .subject = "Ereignis"});
  Open(MakeDate(1, 1, 2027));
  EXPECT_EQ(Appointments(), (Rows{"heute"}));
  driver.ChooseTab("?TabTWoche");
  EXPECT_EQ(Appointments(), (Rows{"alt", "heute", "neu"}));
  driver.ChooseTab("?TabTMonat");
  EXPECT_EQ(Appointments(), (Rows{"heute", "neu", "KW1"}));
  driver.ChooseTab("?TabTJahr");
  EXPECT_EQ(Appointments(), (Rows{"heute", "neu", "KW1", "Juli"}));
  // Back to 1 January 2026 with the year tab still chosen: alt, dated 28 December 2026, belongs to
  // this calendar year although its week reaches into 2027.
  driver.Press("?YearBack");
  EXPECT_EQ(Appointments(), (Rows{"2026", "alt"}));
}

TEST_F(AppointmentListsTest, EventsShowOnEveryDayWeekMonthAndYearTheySpan) {
  StoreEntry({.number = 1, .status = 0, .date = MakeDate(12, 30, 2024), .dateBis = MakeDate(1, 2, 2025),
              .subject = "Jahreswechsel"});
  StoreEntry({.number = 2, .status = 0, .date = MakeDate(5, 1, 2023), .dateBis = MakeDate(4, 30, 2026),
              .subject = "Umbau"});
  // Ends before it starts, on the 20th against the 31st; the lists below place it by its start.
  StoreEntry({.number = 3, .status = 0, .date = MakeDate(12, 31, 2024), .dateBis = MakeDate(12, 20, 2024),
              .subject = "verkehrt"});
  StoreEntry({.number = 4, .date = MakeDate(12, 31, 2024), .subject = "Termin"});
  Open(MakeDate(12, 30, 2024));
  driver.ChooseTab("?TabEreigniss");
  // In order of start date: Umbau began in 2023. The event verkehrt starts a day later, and Termin
  // is no event.
  EXPECT_EQ(Events(), (Rows{"Umbau", "Jahreswechsel"}));
  driver.Press("?MonthForward");  // 30 January 2025
  EXPECT_EQ(Events(), (Rows{"Umbau"}));
  driver.ChooseTab("?TabEWoche");
  EXPECT_EQ(Events(), (Rows{"Umbau"}));
  driver.ChooseTab("?TabEMonat");
  // 30 January is past the end of Jahreswechsel, but its last day, 2 January, lies in the same
  // month, so the month tab lists it where day and week did not.
  EXPECT_EQ(Events(), (Rows{"Umbau", "Jahreswechsel"}));
  driver.ChooseTab("?TabEJahr");
  EXPECT_EQ(Events(), (Rows{"Umbau", "Jahreswechsel"}));
  driver.Press("?YearBack");  // 2024: every year an event spans lists it
  EXPECT_EQ(Events(), (Rows{"Umbau", "Jahreswechsel", "verkehrt"}));
  driver.Press("?YearBack");
  EXPECT_EQ(Events(), (Rows{"Umbau"}));
  driver.ChooseTab("?TabEMonat");  // January 2023
  // Umbau starts on 1 May 2023, so the year lists it and its January does not.
  EXPECT_TRUE(Events().empty());
  driver.ChooseTab("?TabETag");
  driver.Press("?YearForward");
  driver.Press("?YearForward");
  driver.Press("?MonthBack");  // 30 December 2024
  EXPECT_EQ(Events(), (Rows{"Umbau", "Jahreswechsel"})) << "an end before its start shows on its start day only";
  driver.ChooseTab("?TabEWoche");
  // The week of 30 December to 5 January holds the 31st, the start of verkehrt.
  EXPECT_EQ(Events(), (Rows{"Umbau", "Jahreswechsel", "verkehrt"}));
}

TEST_F(AppointmentListsTest, TasksByPriorityWithoutThoseOfPriorityZero) {
  StoreEntry({.number = 1, .status = 2, .subject = "drei", .priority = 3});
  StoreEntry({.number = 2, .status = 2, .subject = "null", .priority = 0});
  StoreEntry({.number = 3, .status = 2, .subject = "eins", .priority = 1, .done = 1});
  // Its priority 2 would put it between the two tasks expected, if appointments were let in.
  StoreEntry({.number = 4, .status = 1, .date = MakeDate(1, 1, 2025), .subject = "Termin", .priority = 2});
  Open(MakeDate(1, 1, 2025));
  driver.ChooseTab("?Tab11");
  // The cells are subject, done icon and priority; the task named null is left out for its
  // priority 0.
  EXPECT_EQ(driver.Rows("?List:3"), (Rows{"eins | 1 | 1", "drei | 0 | 3"}));
  driver.ChooseRow("?List:3", 2);
  EXPECT_EQ(driver.Text("?AUF:Notizen"), "");
}

TEST_F(AppointmentListsTest, TheContactColumnShowsTheAddressNamedOrNothing) {
  StoreContact(5, "Berg");
  StoreEntry({.number = 1, .date = MakeDate(1, 1, 2025), .subject = "mit", .contact = 5});
  StoreEntry({.number = 2, .date = MakeDate(1, 1, 2025), .subject = "ohne"});
  StoreEntry({.number = 3, .date = MakeDate(1, 1, 2025), .subject = "gelöscht", .contact = 9});
  // Follows a row whose address 9 does not exist, so a blank carried over from the row before
  // would show.
  StoreEntry({.number = 4, .date = MakeDate(1, 1, 2025), .subject = "wieder", .contact = 5});
  Open(MakeDate(1, 1, 2025));
  EXPECT_EQ(Subjects("?List", 20), (Rows{"Berg", "", "", "Berg"}));
  // Each refresh reads the names anew: none is kept from an earlier page.
  RenameContactElsewhere(5, "Stein");
  // A month on and back returns to 1 January and makes the list read its page again.
  driver.Press("?MonthForward");
  driver.Press("?MonthBack");
  EXPECT_EQ(Subjects("?List", 20), (Rows{"Stein", "", "", "Stein"}));
}

}  // namespace
}  // namespace lrd::testing
