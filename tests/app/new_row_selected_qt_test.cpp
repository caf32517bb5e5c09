// After an insert in the appointment window's task and event lists, the list highlights
// the new row and "Bearbeiten" opens that record, every time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <cstdlib>

#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/ui/window.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Runs the whole program once per list and inserts records by keyboard, comparing three views of
// the result after each insert: the table's current row, the text in that row and the row chosen
// in the window's model. Both lists go through one test body, and a table of cases supplies the
// control names, form and columns that differ. At intervals the change button is pressed as well,
// and the title of the form it opens shows which record it took.
constexpr char kWindow[] = "TERMINE$WINDOW";
constexpr char kTaskForm[] = "UPDATEAUFGABEN$QUICKWINDOW";
constexpr char kEventForm[] = "UPDATEEREIGNISS$QUICKWINDOW";

// The environment variable replaces the standard count. Text that is no number becomes 0 through
// atoi, and then the window is only opened and closed.
int Runs(int standard) {
  const char* runs = std::getenv("LARIDO_INSERT_RUNS");
  return runs ? std::atoi(runs) : standard;
}

// The row the list's model control has chosen, from 1.
int ChosenRow(qt::Renderer& r, qt::WindowView& view, std::string_view list) {
  // The lambda writes into this local by reference, and the name passed in must belong to a
  // control of the window, since the result of Find is dereferenced.
  int value = 0;
  r.Edit(view.Id(), [&](ui::Window& w) { value = w.Find(list)->value; });
  return value;
}

struct ListCase {
  const char* name;
  // Tab and column positions count from 0, as Qt does.
  int sheetTab;  // of "?SheetTE"
  const char* list;
  const char* change;
  const char* form;
  const char* date;  // the form's date field, typed first; null for none
  const char* subject;
  int subjectColumn;
  const char* changeTitle;
};

const ListCase kLists[] = {
    {"tasks", 2, "?List:3", "?Change:3", kTaskForm, nullptr, "?AUF:Betreff", 0, "Aufgabe-Daten (ToDo) bearbeiten"},
    {"events", 1, "?List:2", "?Change:2", kEventForm, "?ERE:Datum", "?ERE:Betreff", 2, "Ereignissdaten bearbeiten"},
};

TEST(NewRowSelected, EveryInsertHighlightsTheNewRowAndChangeOpensIt) {
  // The fixed day matches the date typed into the event form below.
  text::SetTestClock(text::MakeDate(3, 15, 2024), 1);
  for (const ListCase& c : kLists) {
    SCOPED_TRACE(c.name);
    const int count = Runs(25);
    const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
      frame.Tools()->actions()[2]->trigger();
      qt::WindowView* view = WaitForWindow(r, kWindow);
      ASSERT_TRUE(view);
      auto* sheet = Control<QTabBar>(r, *view, "?SheetTE");
      ASSERT_TRUE(sheet);
      QTest::mouseClick(sheet, Qt::LeftButton, {}, sheet->tabRect(c.sheetTab).center());
      ASSERT_TRUE(qt::testing::Settle());
      QTableWidget* table = ListTable(r, *view, c.list);
      ASSERT_TRUE(table);
      for (int i = 0; i < count; ++i) {
        // Steps of 7 through 26 letters make the initials jump: runs 0 to 4 give A, H, O, V, C.
        // The run number keeps subjects distinct once letters repeat.
        const QString subject = QString("%1 Eintrag %2").arg(QChar('A' + (i * 7) % 26)).arg(i);
        table->setFocus();
        Press(Qt::Key_Insert);
        qt::WindowView* form = WaitForWindow(r, c.form);
        ASSERT_TRUE(form) << "run " << i;
        if (c.date) Retype(Control<QLineEdit>(r, *form, c.date), "15.03.2024");
        Retype(Control<QLineEdit>(r, *form, c.subject), subject);
        Press(Qt::Key_Return);
        ASSERT_TRUE(WaitForClose(r, c.form)) << "run " << i;
        const int row = table->currentRow();
        ASSERT_GE(row, 0) << "run " << i;
        ASSERT_TRUE(table->item(row, c.subjectColumn));
        ASSERT_EQ(table->item(row, c.subjectColumn)->text(), subject) << "run " << i;
        // Table rows count from 0 and the model's from 1, so table row 3 must be choice 4.
        ASSERT_EQ(ChosenRow(r, *view, c.list), row + 1) << "run " << i;
        // Only runs 4, 9, 14 and so on go on to open the form, five times in 25.
        if (i % 5 != 4) continue;
        Click(Control<QPushButton>(r, *view, c.change));
        form = WaitForWindow(r, c.form);
        ASSERT_TRUE(form) << "run " << i;
        EXPECT_EQ(form->Widget()->windowTitle(), QString("%1  (%2)").arg(c.changeTitle, subject));
        Press(Qt::Key_Escape);
        ASSERT_TRUE(WaitForClose(r, c.form));
      }
      Click(Control<QPushButton>(r, *view, "?Close"));
      ASSERT_TRUE(WaitForClose(r, kWindow));
    });
    EXPECT_EQ(code, 0);
  }
  // A failed ASSERT inside the lambda leaves only the lambda, so the clock is still put back.
  text::UseSystemClock();
}

}  // namespace
}  // namespace lrd::app::testing
