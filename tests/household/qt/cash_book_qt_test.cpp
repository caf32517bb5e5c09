// The cash book in the running program: opened from the frame's toolbar, a booking typed
// into the real widgets with its amount worked out on the calculator's keypad, and the
// month chosen in the month combo.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <string>
#include <vector>

#include "platform/qt/list_cells.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "platform/ui/clipboard.h"
#include "tests/app/program_harness.h"
#include "tests/german_locale.h"
#include "tests/household/cash_store.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

constexpr char kBook[] = "KASSENBUCH$KASSEWINDOW";
constexpr char kForm[] = "UPDATEKASSE$QUICKWINDOW";
constexpr char kCategoryForm[] = "UPDATEKASSENKATEGORIE$QUICKWINDOW";
constexpr char kCalculator[] = "QORCALCULATORSTYLE2$WINDOW";

// Sends a key as the numeric keypad does: the keypad modifier tells it from the same key in the
// main block.
void Keypad(QWidget* target, Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
  QTest::keyClick(target, key, Qt::KeypadModifier | more);
}

TEST(CashBookInTheProgram, ABookingWithACalculatedAmountCountsInItsMonth) {
  // The fixed date makes the cash book open on January 2025, whatever day the test runs.
  text::SetTestClock(text::MakeDate(1, 10, 2025), 1);
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* button = nullptr;
    // Looks the button up by its tooltip, so its place in the toolbar doesn't matter.
    for (QAction* a : frame.Tools()->actions())
      if (a->toolTip() == "Kassenbuch") button = a;
    ASSERT_TRUE(button && button->isEnabled());
    button->trigger();
    qt::WindowView* book = WaitForWindow(r, kBook);
    ASSERT_TRUE(book);
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(r.WidgetOf(kBook))->windowTitle(), "Kassenbuch Januar");
    // The total's field is kept for the whole test and read again after each step that should
    // change it.
    auto* expense = Control<QLineEdit>(r, *book, "?AusgabeTotal");
    ASSERT_TRUE(expense);
    EXPECT_EQ(expense->text(), "0.00");

    Click(Control<QPushButton>(r, *book, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    Control<QLineEdit>(r, *form, "?KAS:Datum")->setFocus();
    // Selects the whole date first, so that the typed one replaces it. It must lie in January 2025
    // to count in the month the book shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    Type("12.01.25");
    auto* category = Control<QComboBox>(r, *form, "?KAS:Kategorie");
    category->setFocus();
    Type("Strom");
    // Leaving the field is what has the category checked: Strom is not stored yet, so its own form
    // opens and must be answered before the booking can go on.
    Press(Qt::Key_Tab);
    qt::WindowView* categoryForm = WaitForWindow(r, kCategoryForm);
    ASSERT_TRUE(categoryForm) << "a new category is added first";
    Click(Control<QPushButton>(r, *categoryForm, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kCategoryForm));

    // 12.5 x 2 on the keypad, copied, and the calculator closed by its key.
    Click(Control<QPushButton>(r, *form, "?PopCalculator"));
    qt::WindowView* calculator = WaitForWindow(r, kCalculator);
    ASSERT_TRUE(calculator);
    QWidget* calc = r.WidgetOf(kCalculator);
    EXPECT_TRUE(calc->isWindow());
    EXPECT_EQ(calc->windowTitle(), "Taschenrechner");
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5, Qt::Key_Asterisk, Qt::Key_2}) {
      // The focus widget is asked for anew at each key, and the events are settled in between, so
      // that no key goes to a control that has just lost the focus.
      Keypad(QApplication::focusWidget(), k);
      ASSERT_TRUE(qt::testing::Settle());
    }
    Keypad(QApplication::focusWidget(), Qt::Key_Enter);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(Control<QLineEdit>(r, *calculator, "?Display")->text(), "25");
    // Alt+C copies the display. The program's own clipboard text is there at once, while the
    // desktop's clipboard may follow later and is therefore waited for.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(ui::ClipboardText(), "25");
    EXPECT_TRUE(qt::testing::PumpUntil([] { return QGuiApplication::clipboard()->text() == "25"; }))
        << "on the desktop's clipboard";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
    ASSERT_TRUE(WaitForClose(r, kCalculator));
    // Closing the calculator hands its result to the form. The same value is 25 on the display,
    // 25,00 in the amount field and 25.00 in the book's total.
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?KAS:Betrag")->text(), "25,00");

    Click(Control<QPushButton>(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));
    EXPECT_EQ(expense->text(), "25.00");

    // The next month in the month combo, by key.
    auto* month = Control<QComboBox>(r, *book, "?SelectedMonth");
    month->setFocus();
    // The booking of 12 January must leave the total in February and be back in January, which
    // shows that the total follows the chosen month.
    QTest::keyClick(month, Qt::Key_Down);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(r.WidgetOf(kBook))->windowTitle(), "Kassenbuch Februar");
    EXPECT_EQ(expense->text(), "0.00");
    QTest::keyClick(month, Qt::Key_Up);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(expense->text(), "25.00");

    Click(Control<QPushButton>(r, *book, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kBook) == nullptr; }));
  });
  // The test clock is given back outside the lambda, so this also happens when an assertion has
  // left the lambda early.
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

// The calculator of the booking form while the C library speaks the German desktop's
// language: it starts from the amount as it is and computes as anywhere else.
TEST(CashBookInTheProgram, UnderAGermanDesktopTheCalculatorHandsBackTheAmountUnchangedAndComputes) {
  // With a German locale the C library takes the comma as the decimal sign, so strtod would stop
  // at the point and read 1234.56 as 1234. The object has a name so that it lasts until the end of
  // the test.
  lrd::testing::GermanLocale german;
  const text::Day day = text::MakeDate(1, 10, 2025);
  text::SetTestClock(day, 1);
  lrd::testing::StoreCashCategory(2, "Miete");
  lrd::testing::StoreBooking({.number = 1, .date = day, .category = "Miete", .amount = "1234.56", .text = "Oktober"});
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* book = OpenFromMenu(r, frame, "Lar&ido", "&Kassenbuch", kBook);
    ASSERT_TRUE(book);
    Click(ControlWidget(r, *book, "?Change"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    auto* amount = Control<QLineEdit>(r, *form, "?KAS:Betrag");
    // The amount is stored and calculated with a decimal point, but the form shows it with a
    // decimal comma and points between the thousands.
    EXPECT_EQ(amount->text().toStdString(), "1.234,56");
    // The calculator opened on the amount, cleared first by a click on CE when asked.
    const auto calculate = [&](bool clear, const std::vector<Qt::Key>& keys, const char* display) {
      // Opens the calculator, presses the keys, checks the display and closes it again, which
      // writes the result into the amount field. A failed ASSERT in here leaves only this lambda;
      // the steps after the call still run.
      Click(Control<QPushButton>(r, *form, "?PopCalculator"));
      qt::WindowView* calculator = WaitForWindow(r, kCalculator);
      ASSERT_TRUE(calculator);
      for (QPushButton* b : r.WidgetOf(kCalculator)->findChildren<QPushButton*>())
        if (clear && b->text() == "CE") Click(b);
      for (Qt::Key k : keys) {
        Keypad(QApplication::focusWidget(), k);
        ASSERT_TRUE(qt::testing::Settle());
      }
      EXPECT_EQ(Control<QLineEdit>(r, *calculator, "?Display")->text().toStdString(), display);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier);
      ASSERT_TRUE(WaitForClose(r, kCalculator));
    };
    // Opening and closing without a key must change nothing, neither the digits nor the decimals.
    calculate(false, {}, "1234.56");
    EXPECT_EQ(amount->text().toStdString(), "1.234,56");
    calculate(true, {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3, Qt::Key_Enter}, "15");
    EXPECT_EQ(amount->text().toStdString(), "15,00");
    // Not cleared, so it goes on from the 15,00 the step before left in the field: 15 / 4 = 3.75.
    // The order of these calls matters.
    calculate(false, {Qt::Key_Slash, Qt::Key_4, Qt::Key_Enter}, "3.75");
    EXPECT_EQ(amount->text().toStdString(), "3,75");
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(lrd::testing::StoredBookings(), std::vector<std::string>{"1|10.01.2025|1|2025|2|Miete|3.75|Oktober"});
}

TEST(CashBookInTheProgram, AmountsOfEveryWidthShowWholeWithTheirDecimalPointsInOneLine) {
  const text::Day day = text::MakeDate(1, 10, 2025);
  text::SetTestClock(day, 1);
  // From the narrowest to the widest, with a thousands separator and a minus sign among them, to
  // test both the column's width and the alignment.
  const char* amounts[] = {"0.20", "2500.10", "12345.67", "-99999.99"};
  int number = 0;
  for (const char* amount : amounts) lrd::testing::StoreBooking({.number = ++number, .date = day, .amount = amount});
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* book = OpenFromMenu(r, frame, "Lar&ido", "&Kassenbuch", kBook);
    ASSERT_TRUE(book);
    QTableWidget* list = ListTable(r, *book);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->rowCount(), 4);
    const int column = ColumnHeaded(*list, "Betrag");
    const QFontMetrics metrics = list->fontMetrics();
    std::vector<int> points;
    for (int row = 0; row < list->rowCount(); ++row) {
      const QTableWidgetItem* item = list->item(row, column);
      const QString shown = item->text();
      // Where the cell's text goes, as the list draws it.
      const QRect cell = list->visualItemRect(item);
      // The rectangle the text is drawn in, which is the cell less its margins and the item's
      // indent; measuring against the whole cell would miss a text that is cut.
      const QRect room = qt::CellTextRect(cell, Qt::Alignment(item->textAlignment()), item->data(qt::kIndentRole).toInt());
      EXPECT_LE(metrics.horizontalAdvance(shown), room.width()) << shown.toStdString() << " is cut";
      EXPECT_LE(room.right(), cell.right());
      // The x position of the decimal point: the right edge less the width of the text from its
      // last point on. For 12,345.67 that is the width of .67; the comma before it doesn't count.
      points.push_back(room.right() - metrics.horizontalAdvance(shown.mid(shown.lastIndexOf('.'))));
    }
    EXPECT_EQ(list->item(2, column)->text(), "12,345.67");
    for (int x : points) EXPECT_EQ(x, points.front()) << "the decimal points stand one under the other";
    Click(Control<QPushButton>(r, *book, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kBook) == nullptr; }));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

// Clicks the list's row as a person does, which also brings its window to the front.
void ClickRow(QTableWidget& table, int row) {
  // Item rectangles are in the viewport's coordinates, so the click goes to the viewport and not
  // to the table. The row must have an item in its first column.
  QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualItemRect(table.item(row, 0)).center());
  ASSERT_TRUE(qt::testing::Settle());
}

TEST(CashBookInTheProgram, ABookingDeletedInOneCashBookLeavesTheOtherActingOnTheBookingItShows) {
  const text::Day day = text::MakeDate(1, 10, 2025);
  text::SetTestClock(day, 1);
  lrd::testing::StoreBooking({.number = 1, .date = text::MakeDate(1, 3, 2025), .category = "Miete", .amount = "500", .text = "Januar"});
  lrd::testing::StoreBooking({.number = 2, .date = text::MakeDate(1, 5, 2025), .category = "Strom", .amount = "80", .text = "Abschlag"});
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = MenuEntry(frame, "Lar&ido", "&Kassenbuch");
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_TRUE(WaitForWindow(r, kBook));
    // The same menu entry opens a second cash book. Both windows have the same label, so they are
    // told apart by the list of child windows, fetched again at each try until it holds two.
    entry->trigger();
    std::vector<qt::ChildView*> books;
    ASSERT_TRUE(qt::testing::PumpUntil([&] {
      books = ChildWindows(frame, kBook);
      return books.size() == 2;
    }));
    ASSERT_TRUE(qt::testing::Settle());
    qt::ChildView& other = *books[0];
    qt::ChildView& working = *books[1];
    QTableWidget& shown = *ListTable(r, other);
    QTableWidget& acting = *ListTable(r, working);
    // The first book selects Abschlag, the very booking the second book is about to delete, so its
    // selection will point to a row that is gone.
    ClickRow(shown, 1);
    ASSERT_EQ(ColumnTexts(shown, "Kurztext"), QStringList({"Januar", "Abschlag"}));
    ASSERT_EQ(shown.currentRow(), 1);

    ClickRow(acting, 1);
    // The click must have brought the second book to the front before its Delete button is used.
    ASSERT_EQ(frame.Area()->activeSubWindow(), &working);
    Click(ControlWidget(r, working, "?Delete"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    // Delete opens the booking's form to confirm; the short text shows that the right booking is
    // about to go, and OK deletes it.
    EXPECT_EQ(Control<QLineEdit>(r, *form, "?KAS:Kurztext")->text(), "Abschlag");
    Click(ControlWidget(r, *form, "?OK"));
    ASSERT_TRUE(WaitForClose(r, kForm));

    EXPECT_EQ(ColumnTexts(shown, "Kurztext"), QStringList({"Januar"})) << "the other cash book shows the store as it is";
    // The total follows too, without a click in this window: 500 + 80 less the deleted 80.
    EXPECT_EQ(Control<QLineEdit>(r, other, "?AusgabeTotal")->text(), "500.00");
    ClickRow(shown, 0);
    // Change must open the booking now in the list and not the deleted one that was selected
    // before.
    Click(ControlWidget(r, other, "?Change"));
    qt::WindowView* change = WaitForWindow(r, kForm);
    ASSERT_TRUE(change);
    EXPECT_EQ(Control<QLineEdit>(r, *change, "?KAS:Kurztext")->text(), "Januar") << "the booking the user sees";
    // Cancel keeps this form from changing the store, so the one remaining row can be compared
    // exactly below.
    Click(ControlWidget(r, *change, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, kForm));
  });
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(lrd::testing::StoredBookings(), std::vector<std::string>{"1|03.01.2025|1|2025|2|Miete|500.00|Januar"});
}

// The control of the form that holds Qt's focus now, by its use name; empty for none of them.
std::string FocusedControl(qt::Renderer& r, qt::WindowView& form, const std::vector<std::string>& uses) {
  QWidget* focus = QApplication::focusWidget();
  for (const std::string& use : uses) {
    QWidget* w = ControlWidget(r, form, use);
    // A control made of several widgets, such as an editable combo box, gives the focus to a
    // widget inside it, so an ancestor of the focus widget counts as well. The first name that
    // matches wins.
    if (w && focus && (w == focus || w->isAncestorOf(focus))) return use;
  }
  return {};
}

TEST(CashBookInTheProgram, TabWalksTheBookingFormFromTopToBottom) {
  const int code = RunProgram([](qt::Renderer& r, qt::FrameView& frame) {
    qt::WindowView* book = OpenFromMenu(r, frame, "Lar&ido", "&Kassenbuch", kBook);
    ASSERT_TRUE(book);
    Click(Control<QPushButton>(r, *book, "?Insert"));
    qt::WindowView* form = WaitForWindow(r, kForm);
    ASSERT_TRUE(form);
    // The type's option box is one stop: the form opens on its chosen type, and one Tab
    // leaves the box, one Shift+Tab comes back to that type.
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(FocusedControl(r, *form, {"?KAS:Typ:Radio1", "?KAS:Typ:Radio2"}), "?KAS:Typ:Radio2");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    // The radio buttons stay among the names, so a focus that got stuck in the box is reported by
    // name and not as empty.
    EXPECT_EQ(FocusedControl(r, *form, {"?KAS:Typ:Radio1", "?KAS:Typ:Radio2", "?KAS:Datum"}), "?KAS:Datum");
    // Qt reports Shift+Tab as a key of its own, Backtab, with the Shift modifier set.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(qt::testing::Settle());
    EXPECT_EQ(FocusedControl(r, *form, {"?KAS:Typ:Radio1", "?KAS:Typ:Radio2", "?KAS:Datum"}), "?KAS:Typ:Radio2");
    // Each field with its button beside it, row by row as the form shows them.
    const std::vector<std::string> order = {"?KAS:Datum",     "?DateLookup",  "?KAS:Betrag",
                                            "?PopCalculator", "?KAS:Kategorie", "?KAS:Kurztext"};
    Control<QLineEdit>(r, *form, "?KAS:Datum")->setFocus();
    ASSERT_TRUE(qt::testing::Settle());
    // The walk begins with the field that was given the focus, so six stops take five Tabs. A Tab
    // that lands outside the list adds an empty name and fails the comparison.
    std::vector<std::string> walked{FocusedControl(r, *form, order)};
    for (std::size_t i = 1; i < order.size(); ++i) {
      Press(Qt::Key_Tab);
      ASSERT_TRUE(qt::testing::Settle());
      walked.push_back(FocusedControl(r, *form, order));
    }
    EXPECT_EQ(walked, order);
    Click(Control<QPushButton>(r, *form, "?Cancel"));
    ASSERT_TRUE(WaitForClose(r, kForm));
    Click(Control<QPushButton>(r, *book, "?Close"));
    ASSERT_TRUE(qt::testing::PumpUntil([&] { return r.WidgetOf(kBook) == nullptr; }));
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace lrd::app::testing
