// The appointment window's lists and forms in the running program, by mouse and keys:
// an appointment whose contact is picked from the address list, changed and deleted
// from its row, and a task inserted and ticked done.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "core/store/address_files.h"
#include "platform/testing/store_record.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/ui/feedback.h"
#include "tests/app/program_harness.h"
#include "tests/household/calendar_store.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kWindow[] = "TERMINE$WINDOW";
constexpr char kForm[] = "UPDATETERMINE$QUICKWINDOW";
constexpr char kSelect[] = "SELECTADRESS$QUICKWINDOW";
constexpr char kTaskForm[] = "UPDATEAUFGABEN$QUICKWINDOW";

// The address is written through the shared record ADR, which the lambda fills while StoreRecord
// is at work on the Adressen file.
void StoreAddress(int number, const char* name) {
  lrd::testing::StoreRecord(db::Adressen, [&] {
    ADR.AdressNr = number;
    ADR.Name = name;
  });
}

TEST(AppointmentFormsInTheProgram, AnAppointmentWithItsContactIsEnteredChangedAndDeletedFromItsRow) {
  // The fixed day, 15 March 2024, is what makes the new appointment one of today, which the cyan
  // cell below depends on. An ASSERT that fails inside the lambda leaves only the lambda, so the
  // system clock is still put back after RunProgram.
  text::SetTestClock(text::MakeDate(3, 15, 2024), 1);
  StoreAddress(7, "Berg");
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    frame.Tools()->actions()[2]->trigger();
    qt::WindowView* view = WaitForWindow(r, kWindow);
    ASSERT_TRUE(view);
    QTableWidget* list = ListTable(r, *view, "?List");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rowCount(), 0);

    Click(Control<QPushButton>(r, *view, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    Control<QLineEdit>(r, *form, "?TER:Betreff")->setFocus();
    Type("Zahnarzt");
    auto* priority = Control<QSpinBox>(r, *form, "?TER:Priorität");
    priority->setFocus();
    // One press more than the range needs: counted from 0, three presses reach 3 and the fourth
    // must change nothing.
    for (int i = 0; i < 4; ++i) Press(Qt::Key_Up);
    EXPECT_EQ(priority->value(), 3) << "the spin stops at its range";
    // Into "Treffen mit" while it names nobody: the address list opens at once.
    Click(Control<QLineEdit>(r, *form, "?TER:MitWem"));
    qt::WindowView* select = WaitForWindow(r, kSelect);
    ASSERT_TRUE(select);
    Click(Control<QPushButton>(r, *select, "?Select"));
    ASSERT_TRUE(WaitForClose(r, kSelect));
    // Picking the address fills two controls, the stored number and the name that belongs to it;
    // both texts are trimmed because only the value matters here.
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?TER:MitWem")->text().trimmed(), "7");
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?ADR:Name")->text().trimmed(), "Berg");
    Click(Control<QPushButton>(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));

    // The list has to show the new row without being reopened, since the same table pointer is
    // used from the first look to the last.
    ASSERT_EQ(list->rowCount(), 1);
    EXPECT_EQ(list->item(0, 4)->text(), "Berg");
    EXPECT_EQ(list->item(0, 5)->text(), "Zahnarzt");
    EXPECT_FALSE(list->item(0, 5)->icon().isNull()) << "the open appointment's icon";
    EXPECT_EQ(list->item(0, 0)->background().color(), QColor(0, 255, 255)) << "today is cyan";

    // A double click changes the row; the close box cancels.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, 1)).center());
    // The form is fetched anew after each opening, because the earlier pointer belongs to a window
    // that has closed.
    form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    EXPECT_EQ(r.WidgetOf(kForm)->windowTitle(), "Termin bearbeiten  (Zahnarzt)");
    Press(Qt::Key_Escape);
    ASSERT_TRUE(WaitForClose(r, kForm));

    // The Delete key on the list deletes through the form.
    list->setFocus();
    // The key goes to whatever holds the focus, so the list must have it first; the closed form
    // does not count on giving it back.
    Press(Qt::Key_Delete);
    form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    EXPECT_EQ(r.WidgetOf(kForm)->windowTitle(), "Termin löschen ?  (Zahnarzt)");
    Click(Control<QPushButton>(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));
    EXPECT_EQ(list->rowCount(), 0);
    // With its last row gone the list has nothing to change, so the button must be disabled along
    // with it.
    EXPECT_FALSE(Control<QPushButton>(r, *view, "?Change")->isEnabled());

    // A task by the Insert key on its empty list, ticked done with the space bar.
    auto* sheet = Control<QTabBar>(r, *view, "?SheetTE");
    // The tabs count from 0, so index 2 is the third one, whose list is "?List:3".
    QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->tabRect(2).center());
    ASSERT_TRUE(qt::testing::Settle());
    QTableWidget* tasks = ListTable(r, *view, "?List:3");
    tasks->setFocus();
    Press(Qt::Key_Insert);
    qt::WindowView* taskForm = WaitForWindow(r, kTaskForm);
    ASSERT_TRUE(taskForm);
    Control<QLineEdit>(r, *taskForm, "?AUF:Betreff")->setFocus();
    Type("Steuer");
    Control<QCheckBox>(r, *taskForm, "?AUF:OK")->setFocus();
    // The space bar toggles the focused check box; the icon in the new row later shows that the
    // tick was saved with the task.
    Press(Qt::Key_Space);
    Click(Control<QPushButton>(r, *taskForm, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kTaskForm));
    ASSERT_EQ(tasks->rowCount(), 1);
    EXPECT_EQ(tasks->item(0, 0)->text(), "Steuer");
    EXPECT_FALSE(tasks->item(0, 0)->icon().isNull()) << "done";

    Click(Control<QPushButton>(r, *view, "?Close"));
    ASSERT_TRUE(WaitForClose(r, kWindow));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

// The appointment and the event form, each from its own tab of the calendar window.
struct DatedForm {
  int tab;  // of "?SheetTE"
  // Each tab has its own insert button, so the use name differs from tab to tab.
  const char* insert;
  const char* form;
  const char* date;
  const char* subject;
};

// Both forms go through the same steps: empty the date, try to save, see the refusal, type a date
// and save. One calendar window serves both rounds, so the second round also shows that the first
// left it usable.
TEST(AppointmentFormsInTheProgram, AnAppointmentOrEventWithoutADateIsRefusedUntilOneIsTyped) {
  const DatedForm forms[] = {{0, "?Insert", kForm, "?TER:Datum", "?TER:Betreff"},
                             {1, "?Insert:2", "UPDATEEREIGNISS$QUICKWINDOW", "?ERE:Datum", "?ERE:Betreff"}};
  text::SetTestClock(text::MakeDate(3, 15, 2024), 1);
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    frame.Tools()->actions()[2]->trigger();
    qt::WindowView* view = WaitForWindow(r, kWindow);
    ASSERT_TRUE(view);
    auto* sheet = Control<QTabBar>(r, *view, "?SheetTE");
    for (const DatedForm& f : forms) {
      QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->tabRect(f.tab).center());
      ASSERT_TRUE(qt::testing::Settle());
      Click(Control<QPushButton>(r, *view, f.insert));
      qt::WindowView* form = WaitForWindow(r, f.form);
      ASSERT_TRUE(form) << f.form;
      auto* date = Control<QLineEdit>(r, *form, f.date);
      Click(date);
      // Select all and delete empties the field whatever date the form has put there.
      QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
      Press(Qt::Key_Delete);
      // Moving on to the subject takes the focus off the date, so finding it there after OK proves
      // that the refusal moved it back.
      Click(Control<QLineEdit>(r, *form, f.subject));
      Type("Ohne Datum");
      // The count is taken just before OK, so the one extra beep can only come from the refusal
      // and not from the typing before it.
      const int beeps = ui::BeepCount();
      Click(Control<QPushButton>(r, *form, "?OK"));
      ASSERT_TRUE(qt::testing::Settle());
      // Comparing the view itself, and not just asking for some open form, shows that the form was
      // never closed and opened again.
      ASSERT_EQ(r.ViewOf(f.form), form) << "nothing saved that no list would show";
      EXPECT_EQ(ui::BeepCount(), beeps + 1);
      EXPECT_EQ(QApplication::focusWidget(), date);
      // No click is needed here: the refusal has left the focus in the empty date field, and the
      // typed text goes there.
      Type("16.03.2024");
      Click(Control<QPushButton>(r, *form, "?OK"));
      ASSERT_TRUE(WaitForClose(r, f.form));
    }
    Click(Control<QPushButton>(r, *view, "?Close"));
    ASSERT_TRUE(WaitForClose(r, kWindow));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
  const auto rows = lrd::testing::StoredCalendarRows();
  // Two rows, one for each form, show that the refused attempts stored nothing of their own.
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) EXPECT_EQ(row.Datum, static_cast<std::int32_t>(text::MakeDate(3, 16, 2024)));
}

}  // namespace
}  // namespace lrd::app::testing
