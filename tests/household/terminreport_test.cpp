// The appointment report as the appointment window starts it: its pages read back as text.
#include "household/calendar/terminreport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/report/report_handover.h"
#include "report_pages.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using text::MakeDate;

// The defaults describe an appointment without times, contact or place, so a test names just what
// it is about. Designated initialisers must follow the order of these fields.
struct Row {
  text::Day date = 0;
  int hour = 0;  // 0: no times
  // The report lists status 1. The tests store 0 and 2 as an event and a task, which must stay off
  // its pages.
  std::uint8_t status = 1;
  std::string subject;
  // The number of an address, or 0 for no contact.
  std::int32_t contact = 0;
  std::string place;
  int week = 0;  // as the form stores it: the date's week number
};

// Numbers the rows from 1 in list order. The count starts again with each call, so a test should
// store its rows in a single call.
void StoreRows(const std::vector<Row>& rows) {
  std::int32_t number = 0;
  for (const Row& r : rows)
    StoreRecord(db::Termine, [&] {
      TER.TerminNr = ++number;
      TER.Datum = static_cast<std::int32_t>(r.date);
      // One is added to a set time, so 0 can stand for no time.
      TER.Von = r.hour ? static_cast<std::int32_t>(text::MakeTime(r.hour, 0, 0)) + 1 : 0;
      // The end is an hour and a half after the start, so 9 gives 09:00 to 10:30. Hours up to 22
      // keep the end on the same day.
      TER.Bis = r.hour ? static_cast<std::int32_t>(text::MakeTime(r.hour + 1, 30, 0)) + 1 : 0;
      TER.Status = r.status;
      TER.Betreff = r.subject;
      TER.MitWem = r.contact;
      TER.Wo = r.place;
      TER.Woche = static_cast<std::uint8_t>(r.week);
      // Month and year follow the calendar date and not the week: 1 January 2027 is stored with
      // week 53, month 1 and year 2027.
      TER.Monat = static_cast<std::uint8_t>(text::Month(r.date));
      TER.Jahr = static_cast<std::int16_t>(text::Year(r.date));
    });
}

void StoreAddress(std::int32_t number, const char* first, const char* name) {
  StoreRecord(db::Adressen, [&] {
    ADR.AdressNr = number;
    ADR.Vorname = first;
    ADR.Name = name;
  });
}

// The year of the date and the year of its week are kept apart because they differ around the turn
// of the year: for 1 January 2027 they are 2027 and 2026.
struct Period {
  int tab;
  text::Day date;
  int week, month, year, weekYear;
};

class AppointmentReportTest : public ReportPagesTest {
 protected:
  // Hands the period over as the appointment window does and starts the report.
  void Run(const Period& p) {
    // The period travels in shared variables, so they must be set before the report starts. The
    // tab is passed on uncut, which lets the tests give it values above one byte.
    ReportTab = p.tab;
    ReportDate = static_cast<std::int32_t>(p.date);
    ReportWeek = static_cast<std::uint8_t>(p.week);
    ReportMonth = static_cast<std::uint8_t>(p.month);
    ReportYear = p.year;
    ReportWeekYear = p.weekYear;
    driver.Start(TERMINREPORT, "report");
  }
  // The title, then each listed appointment's date and subject: "title|date subject|...".
  std::string Listed() const {
    std::istringstream lines(Shown());
    std::string kind, line, out;
    int x = 0, y = 0, w = 0, h = 0;
    // Each line of the page text is a kind, four numbers and then the item's text, which may be
    // empty or hold spaces. That is why the rest is read as a whole line and loses just the one
    // space in front of it.
    while (lines >> kind >> x >> y >> w >> h && std::getline(lines, line)) {
      const std::string text = line.empty() ? line : line.substr(1);
      if (kind != "text") continue;
      // Items are told apart by position: 1230 is the height of the title, 752 the date column and
      // 2750 the subject column. Heights above 1896 leave out the column headings at 1546, as the
      // first row's text stands at 1927.
      if (y == 1230) out += text;
      if (x == 752 && y > 1896) out += "|" + text;
      if (x == 2750 && y > 1896) out += " " + text;
    }
    return out;
  }
};

TEST_F(AppointmentReportTest, TheDayListsItsAppointmentsByStartTimeWithTheirContacts) {
  StoreAddress(1, "Anna", "Berger");
  StoreAddress(2, "", "Müller");
  StoreAddress(3, "Ömer", "Yilmaz");
  const text::Day day = MakeDate(1, 15, 2025);
  // The rows are stored out of order, so the page must sort them by start time: 9, 10, 11, 12 and
  // 14 o'clock. The event, the task and the appointment of the next day have to stay away.
  StoreRows({
      {.date = day, .hour = 14, .subject = "Zahnarzt", .contact = 1, .place = "Praxis"},
      {.date = day, .hour = 9, .subject = "Frühstück", .contact = 3, .place = "Café"},
      {.date = day, .hour = 10, .subject = "Anruf", .contact = 2},
      {.date = day, .hour = 11, .subject = "Allein"},
      {.date = day, .hour = 12, .subject = "Gelöscht", .contact = 99},  // the address is gone
      {.date = day, .hour = 8, .status = 0, .subject = "Ereignis"},
      {.date = day, .hour = 8, .status = 2, .subject = "Aufgabe"},
      {.date = MakeDate(1, 16, 2025), .hour = 8, .subject = "Morgen"},
  });
  Run({.tab = 1, .date = day, .week = 3, .month = 1, .year = 2025, .weekYear = 2025});
  EXPECT_EQ(driver.Title(), "Generating Report");
  // One of eight is 12.5 percent, shown cut to 12. The three rows that are not printed count as
  // well.
  EXPECT_EQ(driver.Text("?Progress:PctText"), " 12% Completed");  // one of all eight rows
  // A single further pass is enough for the remaining rows, after which the viewer has taken the
  // place of the progress window.
  driver.Pass(1);
  ASSERT_EQ(driver.Title(), "Vorschau Termin-Report");
  // Rows are 230 apart, with boxes at 1896, 2126 and so on, and their texts 31 lower. The contact
  // is the first letter of the first name, a dot and the name, so an empty first name leaves
  // ".Müller", while no contact and a deleted address both leave a single dot.
  EXPECT_EQ(Shown(),
            "text 700 1000 600 167 Stand  :\n"
            "text 1300 1000 1000 167 1.01.2025\n"
            "text 700 1230 6900 219 Termine am Mittwoch, 15.01.2025\n"
            "box 700 1500 6900 260\n"
            "text 752 1546 1000 167 Datum\n"
            "text 1650 1546 1000 167 Von\n"
            "text 2200 1546 1000 167 Bis\n"
            "text 2750 1546 1000 167 Betreff\n"
            "text 4800 1546 1000 167 Kontakt\n"
            "text 6350 1546 1000 167 Ort\n"
            "text 6850 9000 698 167 Seite  1\n"
            "box 700 1896 6900 230\n"
            "text 752 1927 850 167 15.01.2025\n"
            "text 1650 1927 500 167 09:00\n"
            "text 2200 1927 500 167 10:30\n"
            "text 2750 1927 2000 167 Frühstück\n"
            "text 4800 1927 1500 167 Ö.Yilmaz\n"  // the first letter, not its first byte
            "text 6350 1927 1200 167 Café\n"
            "box 700 2126 6900 230\n"
            "text 752 2157 850 167 15.01.2025\n"
            "text 1650 2157 500 167 10:00\n"
            "text 2200 2157 500 167 11:30\n"
            "text 2750 2157 2000 167 Anruf\n"
            "text 4800 2157 1500 167 .Müller\n"
            "text 6350 2157 1200 167 \n"
            "box 700 2356 6900 230\n"
            "text 752 2387 850 167 15.01.2025\n"
            "text 1650 2387 500 167 11:00\n"
            "text 2200 2387 500 167 12:30\n"
            "text 2750 2387 2000 167 Allein\n"
            "text 4800 2387 1500 167 .\n"
            "text 6350 2387 1200 167 \n"
            "box 700 2586 6900 230\n"
            "text 752 2617 850 167 15.01.2025\n"
            "text 1650 2617 500 167 12:00\n"
            "text 2200 2617 500 167 13:30\n"
            "text 2750 2617 2000 167 Gelöscht\n"
            "text 4800 2617 1500 167 .\n"
            "text 6350 2617 1200 167 \n"
            "box 700 2816 6900 230\n"
            "text 752 2847 850 167 15.01.2025\n"
            "text 1650 2847 500 167 14:00\n"
            "text 2200 2847 500 167 15:30\n"
            "text 2750 2847 2000 167 Zahnarzt\n"
            "text 4800 2847 1500 167 A.Berger\n"
            "text 6350 2847 1200 167 Praxis\n");
  driver.CloseWindow();
}

// Around the turn of 2026/2027: the week of 28.12.2026 to 3.1.2027 is week 53 of 2026.
TEST_F(AppointmentReportTest, EachPeriodListsItsAppointmentsAndTheWeekAcrossTheYearEndIsWhole) {
  // "Feier" is an event and must appear in none of the lists. "Alt" has the same week number but
  // belongs to 2020, so a report that compared the number alone would list it.
  StoreRows({
      {.date = MakeDate(12, 22, 2026), .hour = 9, .subject = "Vorweihnacht", .week = 52},
      {.date = MakeDate(12, 28, 2026), .hour = 9, .subject = "Montag", .week = 53},
      {.date = MakeDate(12, 31, 2026), .hour = 9, .subject = "Silvester", .week = 53},
      {.date = MakeDate(1, 1, 2027), .hour = 9, .subject = "Neujahr", .week = 53},
      {.date = MakeDate(1, 1, 2027), .hour = 8, .status = 0, .subject = "Feier", .week = 53},
      {.date = MakeDate(1, 3, 2027), .hour = 9, .subject = "Sonntag", .week = 53},
      {.date = MakeDate(1, 4, 2027), .hour = 9, .subject = "Woche1", .week = 1},
      {.date = MakeDate(1, 15, 2027), .hour = 9, .subject = "Mitte", .week = 2},
      {.date = MakeDate(12, 30, 2020), .hour = 9, .subject = "Alt", .week = 53},  // another week 53
  });
  // Both week cases expect this one list, whether the period is handed over from the January side
  // or from the December side of the week.
  const std::string week53 = "Termine der 53 Kalenderwoche in 2026|28.12.2026 Montag|31.12.2026 Silvester"
                             "|1.01.2027 Neujahr|3.01.2027 Sonntag";
  // Month and year go by the calendar: "Neujahr" is in week 53 of 2026 but is missing from the
  // list for the year 2026, and January starts with it although its week began in December.
  const struct {
    Period period;
    std::string listed;
  } cases[] = {
      {{.tab = 2, .date = MakeDate(1, 1, 2027), .week = 53, .month = 1, .year = 2027, .weekYear = 2026}, week53},
      {{.tab = 2, .date = MakeDate(12, 28, 2026), .week = 53, .month = 12, .year = 2026, .weekYear = 2026}, week53},
      {{.tab = 3, .date = MakeDate(1, 1, 2027), .week = 53, .month = 1, .year = 2027, .weekYear = 2026},
       "Termine des Monats Januar in 2027|1.01.2027 Neujahr|3.01.2027 Sonntag|4.01.2027 Woche1|15.01.2027 Mitte"},
      {{.tab = 4, .date = MakeDate(12, 31, 2026), .week = 53, .month = 12, .year = 2026, .weekYear = 2026},
       "Termine des Jahres 2026|22.12.2026 Vorweihnacht|28.12.2026 Montag|31.12.2026 Silvester"},
      // Only the tab number's low byte counts.
      {{.tab = 0x101, .date = MakeDate(1, 1, 2027), .week = 53, .month = 1, .year = 2027, .weekYear = 2026},
       "Termine am Freitag, 1.01.2027|1.01.2027 Neujahr"},
  };
  for (const auto& c : cases) {
    Run(c.period);
    driver.Pass(1);
    ASSERT_EQ(driver.Title(), "Vorschau Termin-Report") << c.listed;
    EXPECT_EQ(Listed(), c.listed);
    // The same driver starts the next report, so the viewer is closed before the loop goes on.
    driver.CloseWindow();
  }
}

TEST_F(AppointmentReportTest, AnEmptyPeriodOrAPeriodTheWindowDoesNotOfferPrintsNothing) {
  // The 15th holds just an event, which leaves the day without appointments. The appointment on
  // the 16th is in the same week, month and year, so a wrongly chosen period would find something
  // to print.
  StoreRows({{.date = MakeDate(1, 15, 2025), .hour = 9, .status = 0, .subject = "Ereignis", .week = 3},
             {.date = MakeDate(1, 16, 2025), .hour = 9, .subject = "Morgen", .week = 3}});
  const Period day{.tab = 1, .date = MakeDate(1, 15, 2025), .week = 3, .month = 1, .year = 2025, .weekYear = 2025};
  // Tab 1 is the day that turns out empty. 0 and 5 lie outside the tabs 1 to 4, and 0x105 comes
  // down to 5 in its low byte.
  for (int tab : {1, 0, 5, 0x105}) {
    Period p = day;
    p.tab = tab;
    Run(p);
    // The report must end by itself, without a window left open and without a message to the user.
    EXPECT_TRUE(driver.WindowTitles().empty()) << tab;
    EXPECT_TRUE(driver.Messages().empty()) << tab;
  }
}

}  // namespace
}  // namespace lrd::testing
