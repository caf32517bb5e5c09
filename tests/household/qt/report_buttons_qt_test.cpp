// The household's print buttons in the running program: the cash book prints the month
// chosen in its month combo, the appointment window the period of its tab, each through
// the progress window into the report viewer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <functional>

#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "core/store/cash_files.h"
#include "platform/report/page.h"
#include "platform/report/page_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/timer_clock.h"
#include "platform/testing/store_record.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// The viewer is found by this label and not by its title, because the title changes with the
// report: "Vorschau Kassenbuch-Report" or "Vorschau Termin-Report".
constexpr char kViewer[] = "QOR_REPORTVIEWER$WINDOW";

// Records are stored before the program runs, under the lock its threads take.
void Store(const store::Declaration& file, const std::function<void()>& fill) {
  // The lock is held until the function returns, so filling the shared record fields and storing
  // them happen under one hold.
  const runtime::LockScope lock;
  lrd::testing::StoreRecord(file, fill);
}

void StoreBooking(int number, text::Day date, const char* category, const char* amount) {
  Store(db::Kasse, [&] {
    KAS.KASSENR = number;
    KAS.Datum = static_cast<std::int32_t>(date);
    // Month and year are stored next to the date. Deriving them from the same argument keeps the
    // three in agreement.
    KAS.Monat = static_cast<std::uint8_t>(text::Month(date));
    KAS.Jahr = text::Year(date);
    KAS.Typ = 2;
    KAS.Kategorie = category;
    // The amount must be text that Decimal can parse, because the result is dereferenced without a
    // check.
    KAS.Betrag.Assign(*text::Decimal::FromText(amount));
  });
}

void StoreAppointment(std::int32_t number, text::Day date, const char* subject, int week) {
  Store(db::Termine, [&] {
    TER.TerminNr = number;
    TER.Datum = static_cast<std::int32_t>(date);
    // A stored time is one more than MakeTime's value, which leaves 0 free to mean that no time is
    // set.
    TER.Von = static_cast<std::int32_t>(text::MakeTime(9, 0, 0)) + 1;
    TER.Status = 1;
    TER.Betreff = subject;
    // Contact 1 is the address the appointment test stores as Anna Berger, which the report prints
    // as "A.Berger".
    TER.MitWem = 1;
    // The week comes from the caller because it does not follow from the month and year stored
    // below: 1 January 2027 is stored with week 53 but year 2027.
    TER.Woche = static_cast<std::uint8_t>(week);
    TER.Monat = static_cast<std::uint8_t>(text::Month(date));
    TER.Jahr = static_cast<std::int16_t>(text::Year(date));
  });
}

// Gives nullptr when no action carries the tooltip, so callers assert on the result before they
// trigger it.
QAction* ToolButton(qt::FrameView& frame, const QString& tip) {
  for (QAction* a : frame.Tools()->actions())
    if (a->toolTip() == tip) return a;
  return nullptr;
}

// After a press of a print button: one batch on the progress window's timer, then the
// first page in the viewer as text.
std::string FirstPageShown(qt::Renderer& r, qt::WindowView** viewer) {
  // ASSERT macros need a function that returns void, so a failure is reported as a text in angle
  // brackets. The callers start with a null viewer, assert on it and print this text as the
  // reason.
  if (!WaitForWindow(r, "Generating Report")) return "<no progress window>";
  {
    // The block ends before the wait below, because the program's threads need this same lock to
    // go on and open the viewer.
    const runtime::LockScope lock;
    runtime::AdvanceTimerClock(1);
  }
  *viewer = WaitForWindow(r, kViewer);
  if (!*viewer) return "<no viewer>";
  // The first thumbnail's text names a page file. It is parsed for the path, and the file is read
  // and turned into one line per item. A file that cannot be read gives the summary of an empty
  // page, so the caller's text checks fail rather than this helper.
  for (const ui::Control& c : (*viewer)->Last().controls)
    if (c.use == "?Thumb:1")
      if (const auto view = report::ParsePageViewName(c.text))
        return report::PageSummary(report::ReadPageFile(view->path).value_or(report::Page{}));
  return "<no page>";
}

void CloseViewer(qt::Renderer& r, qt::WindowView& viewer) {
  Click(ControlWidget(r, viewer, "?Exit"));
  // Waiting until the widget is gone matters when a test prints again: the next wait for the same
  // label could otherwise find the old viewer.
  ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kViewer) == nullptr; }));
}

// January holds 7.77 and February 0.20 and 0.10, so a page for February must show the subtotal
// 0.30 and no 7.77. The clock stands on 10 January, which makes the month before the key press
// differ from the one printed.
TEST(ReportButtonsInTheProgram, TheCashBookPrintsTheMonthChosenInItsCombo) {
  text::SetTestClock(text::MakeDate(1, 10, 2025), 1);
  StoreBooking(1, text::MakeDate(1, 12, 2025), "Strom", "7.77");
  StoreBooking(2, text::MakeDate(2, 3, 2025), "Strom", "0.20");
  StoreBooking(3, text::MakeDate(2, 5, 2025), "Strom", "0.10");
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = ToolButton(frame, "Kassenbuch");
    ASSERT_TRUE(button);
    button->trigger();
    qt::WindowView* book = WaitForWindow(r, "KASSENBUCH$KASSEWINDOW");
    ASSERT_TRUE(book);
    auto* month = qobject_cast<QComboBox*>(ControlWidget(r, *book, "?SelectedMonth"));
    ASSERT_TRUE(month);
    month->setFocus();
    // One step down goes from January to February. The window title checked below proves that the
    // program has taken the change before the print button is pressed.
    QTest::keyClick(month, Qt::Key_Down);
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(qobject_cast<QMdiSubWindow*>(r.WidgetOf("KASSENBUCH$KASSEWINDOW"))->windowTitle(), "Kassenbuch Februar");
    auto* print = qobject_cast<QPushButton*>(ControlWidget(r, *book, "?Button7"));
    ASSERT_TRUE(print && print->isEnabled());
    Click(print);
    qt::WindowView* viewer = nullptr;
    const std::string page = FirstPageShown(r, &viewer);
    ASSERT_TRUE(viewer) << page;
    EXPECT_EQ(viewer->Widget()->windowTitle(), "Vorschau Kassenbuch-Report");
    EXPECT_NE(page.find("Kassenbuchabrechnung Februar/2025\n"), std::string::npos) << page;
    EXPECT_EQ(page.find("7.77"), std::string::npos) << "January's booking is left out\n" << page;
    EXPECT_NE(page.find("Zwischensumme :\ntext 5600 2956 1300 167 0.30\n"), std::string::npos) << page;
    CloseViewer(r, *viewer);
    Click(ControlWidget(r, *book, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf("KASSENBUCH$KASSEWINDOW") == nullptr; }));
  });
  // The test clock would outlast this test, so it is taken back here. A failed ASSERT inside the
  // lambda returns from the lambda alone, so this line is still reached.
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

// New Year's Day 2027 lies in week 53 of 2026, which began on 28 December.
TEST(ReportButtonsInTheProgram, TheAppointmentWindowPrintsThePeriodOfItsTab) {
  // On this day the week and the month cut the three appointments differently: week 53 holds 28
  // December and 1 January, while the month of January holds 1 and 4 January.
  text::SetTestClock(text::MakeDate(1, 1, 2027), 1);
  Store(db::Adressen, [] {
    ADR.AdressNr = 1;
    ADR.Vorname = "Anna";
    ADR.Name = "Berger";
  });
  StoreAppointment(1, text::MakeDate(12, 28, 2026), "Montag", 53);
  StoreAppointment(2, text::MakeDate(1, 1, 2027), "Neujahr", 53);
  StoreAppointment(3, text::MakeDate(1, 4, 2027), "Woche1", 1);
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = ToolButton(frame, "Termine und Ereignisse");
    ASSERT_TRUE(button);
    button->trigger();
    qt::WindowView* window = WaitForWindow(r, "TERMINE$WINDOW");
    ASSERT_TRUE(window);
    auto* period = qobject_cast<QTabBar*>(ControlWidget(r, *window, "?SheetTermine"));
    auto* print = qobject_cast<QPushButton*>(ControlWidget(r, *window, "?Button79"));
    ASSERT_TRUE(period && print);
    ASSERT_TRUE(print->isEnabled());
    // Tab indexes count from 0, so 1 is the week and 2 the month. "Neujahr" belongs to both
    // periods, and each of the other two subjects must vanish in one of them.
    const struct {
      int tab;
      const char* title;
      std::vector<const char*> listed, left;
    } periods[] = {{1, "Termine der 53 Kalenderwoche in 2026", {"Montag", "Neujahr"}, {"Woche1"}},
                   {2, "Termine des Monats Januar in 2027", {"Neujahr", "Woche1"}, {"Montag"}}};
    for (const auto& p : periods) {
      QTest::mouseClick(period, Qt::LeftButton, {}, period->tabRect(p.tab).center());
      // The click has to be worked off before printing, or the report could still be started for
      // the period shown before.
      ASSERT_TRUE(qt::testing::Settle());
      Click(print);
      qt::WindowView* viewer = nullptr;
      const std::string page = FirstPageShown(r, &viewer);
      ASSERT_TRUE(viewer) << page;
      EXPECT_EQ(viewer->Widget()->windowTitle(), "Vorschau Termin-Report");
      EXPECT_NE(page.find(std::string(p.title) + "\n"), std::string::npos) << page;
      // A listed subject must fill its item, hence the space before it and the line end after it.
      // A subject left out is searched for bare, so it may not turn up anywhere on the page.
      for (const char* subject : p.listed) EXPECT_NE(page.find(std::string(" ") + subject + "\n"), std::string::npos) << page;
      for (const char* subject : p.left) EXPECT_EQ(page.find(subject), std::string::npos) << page;
      EXPECT_NE(page.find(" A.Berger\n"), std::string::npos) << page;
      CloseViewer(r, *viewer);
    }
    Click(ControlWidget(r, *window, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf("TERMINE$WINDOW") == nullptr; }));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
