// The category select lists in the real window: opened from a browse's category tab, a
// category picked by its first letter and the Select button from the keyboard, another
// by a double click; the browse then shows the records of exactly the category the user
// saw highlighted.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "core/store/address_files.h"
#include "core/store/cash_files.h"
#include "core/store/music_files.h"
#include "platform/qt/list_view.h"
#include "platform/runtime/global_lock.h"
#include "platform/testing/store_record.h"
#include "platform/text/clock.h"
#include "platform/text/day.h"
#include "tests/app/program_harness.h"
#include "tests/platform/qt/qt_pump.h"

namespace lrd::app::testing {
namespace {

// Two names share the first letter, so typing it twice has to step from one to the other, and
// Arbeit is left as a row that is not highlighted for the double click.
const char* const kCategories[] = {"Arbeit", "Familie", "Freunde"};

// One address is stored for each category, so a browse filtered by a category must show exactly
// one row. The two other store functions keep to the same pattern.
void StoreAddresses() {
  runtime::LockScope lock;
  int number = 0;
  for (const char* category : kCategories) {
    lrd::testing::StoreRecord(db::AdressKategorie, [&] { ADR1.Kategorie = category; });
    lrd::testing::StoreRecord(db::Adressen, [&] {
      ADR.AdressNr = ++number;
      ADR.Name = std::string("Name ") + category;
      ADR.Kategorie = category;
    });
  }
}

void StoreBookings() {
  runtime::LockScope lock;
  // Month, day, year: 12 January 2025. The test sets its clock to the same date, so the bookings
  // lie in the month the cash book opens with.
  const text::Day day = text::MakeDate(1, 12, 2025);
  int number = 0;
  for (const char* category : kCategories) {
    lrd::testing::StoreRecord(db::KassenKategorie, [&] {
      KAS1.Kategorie = category;
      KAS1.Typ = 2;
    });
    lrd::testing::StoreRecord(db::Kasse, [&] {
      KAS.KASSENR = ++number;
      KAS.Datum = static_cast<std::int32_t>(day);
      // Month and year are stored beside the date and are derived from the same day, so the three
      // cannot disagree.
      KAS.Monat = static_cast<std::uint8_t>(text::Month(day));
      KAS.Jahr = text::Year(day);
      // The same type as the category stored just above, so that booking and category belong
      // together.
      KAS.Typ = 2;
      KAS.Kategorie = category;
      KAS.Betrag.Assign(*text::Decimal::FromText("10.00"));
    });
  }
}

void StoreAlbums() {
  runtime::LockScope lock;
  int number = 0;
  for (const char* category : kCategories) {
    lrd::testing::StoreRecord(db::MusikKategorie, [&] { MUS1.Kategorie = category; });
    lrd::testing::StoreRecord(db::Titel, [&] {
      MTIT.AlbumNr = ++number;
      MTIT.Titel = std::string("Album ") + category;
      MTIT.Kategorie = category;
    });
  }
}

// What differs between the three browses: how to fill the store, how to open the browse, and the
// labels of the two windows. The entry is a plain function pointer, so its lambdas cannot capture
// anything.
struct SelectCase {
  const char* name;
  void (*store)();
  QAction* (*entry)(qt::FrameView&);
  const char* browse;
  const char* select;
};

// Without this GoogleTest would print the parameter as raw bytes in its messages.
void PrintTo(const SelectCase& c, std::ostream* out) { *out << c.name; }

const SelectCase kCases[] = {
    {"Addresses", StoreAddresses, [](qt::FrameView& f) { return MenuEntry(f, "Lar&ido", "&Adressen"); },
     "ADRESSEN$QUICKWINDOW", "SELECTADRESSKATEGORIE$QUICKWINDOW"},
    {"CashBook", StoreBookings, [](qt::FrameView& f) { return ToolbarButton(f, "Kassenbuch"); },
     "KASSENBUCH$KASSEWINDOW", "SELECTKASSENKATEGORIE$QUICKWINDOW"},
    {"Music", StoreAlbums, [](qt::FrameView& f) { return MenuEntry(f, "Lar&ido", "&Musik"); }, "MUSIK$QUICKWINDOW",
     "SELECTMUSIKKATEGORIE$QUICKWINDOW"},
};

// Opens the select list from the browse's category button; null when it did not open.
QTableWidget* OpenSelect(qt::Renderer& r, qt::WindowView& browse, const SelectCase& c) {
  Click(ControlWidget(r, browse, "?Categorie"));
  qt::WindowView* select = WaitForWindow(r, c.select);
  return select ? ListTable(r, *select) : nullptr;
}

QStringList Categories(const QTableWidget& table) {
  QStringList texts = ColumnTexts(table, "Kategorie");
  // The cells may carry padding around the text, which would break the comparisons with the plain
  // category names.
  for (QString& t : texts) t = t.trimmed();
  return texts;
}

QString Highlighted(const QTableWidget& table) {
  const QStringList texts = Categories(table);
  // Qt gives -1 as the current row when there is none; the result is then an empty string, which
  // matches no category.
  return table.currentRow() >= 0 && table.currentRow() < texts.size() ? texts[table.currentRow()] : QString();
}

class CategorySelectQt : public ::testing::TestWithParam<SelectCase> {};

TEST_P(CategorySelectQt, TheCategoryPickedByKeyboardOrMouseIsTheOneTheBrowseFilters) {
  const SelectCase& c = GetParam();
  text::SetTestClock(text::MakeDate(1, 12, 2025), 1);
  // Records and clock are in place before the program starts, so the browse finds them when it
  // opens.
  c.store();
  const int code = RunProgram([&](qt::Renderer& r, qt::FrameView& frame) {
    QAction* entry = c.entry(frame);
    ASSERT_TRUE(entry && entry->isEnabled());
    entry->trigger();
    qt::WindowView* browse = WaitForWindow(r, c.browse);
    ASSERT_TRUE(browse);
    ClickTab(*browse, "Kategorie");
    ASSERT_TRUE(qt::testing::Settle());
    // The browse stays open to the end, so this table serves all three rounds. The select list is
    // a new window each time, and its table has to be fetched again after each opening.
    QTableWidget* items = ListTable(r, *browse);
    ASSERT_TRUE(items);

    // Keyboard: the first letter steps through its categories, Tab reaches Select.
    QTableWidget* table = OpenSelect(r, *browse, c);
    ASSERT_TRUE(table);
    table->setFocus(Qt::MouseFocusReason);
    // The first f lands on Familie, the second goes on to Freunde.
    for (const char* letter : {"f", "f"}) {
      Type(letter);
      ASSERT_TRUE(qt::testing::Settle());
    }
    // Kept as a copy, because the list and its table are gone once the selection closes the
    // window.
    const QString seen = Highlighted(*table);
    EXPECT_EQ(seen, "Freunde");
    Press(Qt::Key_Tab);
    ASSERT_TRUE(qt::testing::Settle());
    // Space presses whatever has the focus, so the test first makes sure that Tab really arrived
    // at Select.
    ASSERT_EQ(QApplication::focusWidget(), ControlWidget(r, *r.ViewOf(c.select), "?Select"));
    Press(Qt::Key_Space);
    ASSERT_TRUE(WaitForClose(r, c.select));
    EXPECT_EQ(Categories(*items), QStringList({seen}));

    // Mouse: a double click on a row that was not highlighted picks that row.
    table = OpenSelect(r, *browse, c);
    ASSERT_TRUE(table);
    const int row = static_cast<int>(Categories(*table).indexOf("Arbeit"));
    ASSERT_GE(row, 0);
    // If the row were highlighted already, the double click could not show that the mouse chose
    // it.
    ASSERT_NE(table->currentRow(), row);
    // visualItemRect is given in the coordinates of the viewport, so the double click is sent
    // there and not to the table.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualItemRect(table->item(row, 0)).center());
    ASSERT_TRUE(WaitForClose(r, c.select));
    EXPECT_EQ(Categories(*items), QStringList({"Arbeit"}));

    // The close button shows what it is, and leaving by it keeps the highlighted category.
    table = OpenSelect(r, *browse, c);
    ASSERT_TRUE(table);
    auto* close = Control<QPushButton>(r, *r.ViewOf(c.select), "?Close");
    ASSERT_TRUE(close);
    EXPECT_TRUE(!close->text().isEmpty() || !close->icon().isNull()) << "a blank button";
    table->setFocus(Qt::MouseFocusReason);
    // The browse still shows Arbeit from the round before, so moving to Familie makes sure that
    // the final comparison cannot pass on the old filter.
    Type("f");
    ASSERT_TRUE(qt::testing::Settle());
    ASSERT_EQ(Highlighted(*table), "Familie");
    Click(close);
    ASSERT_TRUE(WaitForClose(r, c.select));
    EXPECT_EQ(Categories(*items), QStringList({"Familie"}));
    // Closing the frame ends the program and lets RunProgram return its exit code.
    frame.close();
  });
  // The test clock outlives the program run, so it is reset here; a failed ASSERT in the script
  // does not skip this line.
  text::UseSystemClock();
  EXPECT_EQ(code, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, CategorySelectQt, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::app::testing
