// The list engine's hooks: totals in exact cents, the lent tab's borrower text and the
// window title from the tab, and a locator entry on a tab.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/browse/list_procedure.h"
#include "core/store/book_files.h"
#include "core/store/cash_files.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

namespace lrd {
namespace {

using ui::ControlType;

// The show callbacks of the lists below copy their totals here, and the tests read them after
// Start. Each new report overwrites the last one.
ListTotals shownTotals;

// Books: tab 1 by title with a locator entry, tab 2 the lent books with the borrower.
void BookList() {
  // BUCH:VerliehenAn is no column but has to be among the hidden fields, because the lent tab
  // passes its value to borrowerText. The lent tab's order = 2 means the second entry of orders,
  // which is also the one on tab 2. The title is titleWord followed by the order's title, so the
  // blank at the end of the word separates them, as in "Bücher [Verliehen]".
  ListProcedure p(
      {.procedure = "TestBuecher",
       .window = {.label = "TESTBUECHER$QUICKWINDOW",
                  .caption = "Bücher",
                  .controls = {{.type = ControlType::List, .use = "?Browse:1", .at = {0, 0, 150, 40},
                                .format = "80L@s40@40R@n10.2@"},
                               {.type = ControlType::Sheet,
                                .use = "?CurrentTab",
                                .children = {{.type = ControlType::Tab,
                                              .caption = "Titel",
                                              .children = {{.type = ControlType::Entry, .use = "?BUCH:Titel1",
                                                            .picture = "@s40", .bound = ui::Bind(BUCH.Titel1)}}},
                                             {.type = ControlType::Tab, .caption = "Verliehen"}}},
                               {.type = ControlType::String, .use = "?LentText"}}},
       .files = {&db::Buecher},
       .tipExclusions = {"?Browse:1"}},
      {.file = &db::Buecher,
       .fileLabel = "Buecher",
       .columns = {{.field = "BUCH:Titel1", .picture = "@s40"}, {.field = "BUCH:Preis", .picture = "@n10.2"}},
       .hiddenFields = {"BUCH:VerliehenAn"},
       .orders = {{.key = "BUCH:KEYTITEL1", .locator = LocatorKind::Incremental, .locatorEntry = "?BUCH:Titel1", .tab = 1,
                   .title = "[Alle]"},
                  {.key = "BUCH:KEYVERLIEHENAN", .tab = 2, .title = "[Verliehen]"}},
       .sheet = "?CurrentTab",
       .totals = {.kind = TotalsKind::Sum, .field = "BUCH:Preis", .show = [](const ListTotals& t) { shownTotals = t; }},
       .lentTab = LentTabSetting{.order = 2, .lendingField = "BUCH:VerliehenAn",
                                 .borrowerText = [](std::int64_t nr) { return "an " + std::to_string(nr); },
                                 .textControl = "?LentText", .emptyText = "Keine Bücher verliehen !", .everySelection = true},
       .titleRule = TitleRule::WordPlusSuffix,
       .titleWord = "Bücher "});
  p.Run();
}

// The cash book's amounts in one order, with that order and those totals.
void RunCashList(SortOrderSetting order, TotalsSetting totals) {
  // The list is the window's single control and there is no sheet, so the one order passed in is
  // in force from the start.
  ListProcedure p({.procedure = "TestKasse",
                   .window = {.label = "TESTKASSE$QUICKWINDOW",
                              .controls = {{.type = ControlType::List, .use = "?Browse:1", .at = {0, 0, 150, 40},
                                            .format = "40R@n10.2@"}}},
                   .files = {&db::Kasse}},
                  {.file = &db::Kasse,
                   .fileLabel = "Kasse",
                   .columns = {{.field = "KAS:Betrag", .picture = "@n10.2"}},
                   .orders = {std::move(order)},
                   .totals = std::move(totals)});
  p.Run();
}

void CashList() {
  // SumByType keeps a sum for each value of KAS:Typ beside the overall sum. With the bookings from
  // SetUp, type 1 gets 100.10 + 0.20 = 100.30 and type 2 gets 5.05.
  RunCashList({.key = "KAS:KEYKASSENR"}, {.kind = TotalsKind::SumByType, .field = "KAS:Betrag", .typeField = "KAS:Typ",
                                          .show = [](const ListTotals& t) { shownTotals = t; }});
}

// A filter naming a variable nobody bound, on an order with thumb stops and totals, so a
// rebuild reads its view four times.
void BadFilterList() {
  // The expression names Unbound and not the name given in resetName, so the view cannot be opened
  // with this filter.
  RunCashList({.key = "KAS:KEYKASSENR",
               .filter = ListFilterSetting{.expression = "KAS:Typ = Unbound",
                                           .resetName = "BRW1::Sort1:Reset:KAS:Typ",
                                           .keyField = "KAS:Typ",
                                           .liveFile = &db::Kasse,
                                           .liveField = "KAS:Typ"},
               .stops = StopsKind::Number},
              {.kind = TotalsKind::Sum, .field = "KAS:Betrag", .show = [](const ListTotals& t) { shownTotals = t; }});
}

// SetUp writes the books and bookings straight into the files, and each test then starts one of
// the list procedures above on them through the driver.
class ListHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shownTotals = {};
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    for (const store::Declaration* d : {&db::Buecher, &db::Kasse}) {
      store::Create(*d);
      store::Open(*d);
    }
    // The amounts stay text until Decimal reads them, so no binary fraction gets in: as doubles,
    // 0.10 + 0.20 would already differ from 0.30. Emil has lentTo 0, which stands for a book that
    // is not lent.
    const struct {
      const char* title;
      const char* price;
      int lentTo;
    } books[] = {{"Faust", "0.10", 1}, {"Momo", "0.20", 7}, {"Emil", "19.99", 0}};
    int nr = 0;
    for (const auto& b : books) {
      // Clear empties the buffer before each record, so no field keeps a value from the book
      // before.
      store::Clear(db::Buecher);
      BUCH.BuchNr = ++nr;
      BUCH.Titel1 = b.title;
      BUCH.Preis.Assign(*text::Decimal::FromText(b.price));
      BUCH.VerliehenAn = b.lentTo;
      store::Add(db::Buecher);
    }
    const struct {
      const char* amount;
      int type;
    } bookings[] = {{"100.10", 1}, {"0.20", 1}, {"5.05", 2}};
    nr = 0;
    for (const auto& k : bookings) {
      store::Clear(db::Kasse);
      KAS.KASSENR = ++nr;
      KAS.Betrag.Assign(*text::Decimal::FromText(k.amount));
      KAS.Typ = static_cast<std::uint8_t>(k.type);
      store::Add(db::Kasse);
    }
    // The files are closed again here because each list names the file it works on in its own
    // files setting.
    for (const store::Declaration* d : {&db::Buecher, &db::Kasse}) store::Close(*d);
  }
  static std::string Cents(const text::Decimal& d) { return d.ToString(); }

  testing::Driver driver;
};

// All three books count, lent or not: 0.10 + 0.20 + 19.99 = 20.29. The first window is closed
// before the cash list starts, whose total, 100.10 + 0.20 + 5.05 = 105.35, then replaces the
// books' total in shownTotals.
TEST_F(ListHooksTest, SumsAreExactCents) {
  driver.Start(BookList, "TestBuecher");
  EXPECT_EQ(Cents(shownTotals.sum), "20.29");
  driver.CloseWindow();
  driver.Start(CashList, "TestKasse");
  EXPECT_EQ(Cents(shownTotals.sum), "105.35");
  EXPECT_EQ(Cents(shownTotals.byType.at(1)), "100.30");
  EXPECT_EQ(Cents(shownTotals.byType.at(2)), "5.05");
}

// The lent order sorts by borrower number, so Faust (1) is row 1 and Momo (7) is row 2. The text
// has to change with the selection alone, which is what everySelection asks for.
TEST_F(ListHooksTest, LentTabNamesTheBorrowerOfTheSelectedItem) {
  driver.Start(BookList, "TestBuecher");
  driver.ChooseTab("Verliehen");
  EXPECT_EQ(driver.Title(), "Bücher [Verliehen]");
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 2u);  // the book not lent has no key entry
  EXPECT_EQ(driver.Text("?LentText"), "an 1");
  driver.ChooseRow("?Browse:1", 2);
  EXPECT_EQ(driver.Text("?LentText"), "an 7");
}

// In title order the rows are Emil, Faust, Momo, so "mo" has to move the selection from row 1 to
// row 3.
TEST_F(ListHooksTest, LocatorEntryLocatesAndKeepsTheTypedText) {
  driver.Start(BookList, "TestBuecher");
  EXPECT_EQ(driver.SelectedRow("?Browse:1"), 1);  // Emil
  driver.Type("?BUCH:Titel1", "mo");
  EXPECT_EQ(driver.Rows("?Browse:1").at(static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)).substr(0, 4),
            "Momo");
  // The entry is bound to BUCH.Titel1, the same field the list shows as its first column. It must
  // still hold the typed "mo" and not the title of the record found, and the focus must be back on
  // the list, control 1.
  EXPECT_EQ(driver.Text("?BUCH:Titel1"), "mo");
  EXPECT_EQ(driver.Focus(), 1);
  driver.Type("?BUCH:Titel1", "");  // a blank entry does nothing
  EXPECT_EQ(driver.Rows("?Browse:1").at(static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)).substr(0, 4),
            "Momo");
}

TEST_F(ListHooksTest, AViewThatCannotOpenItsFilterReadsOnWithoutIt) {
  driver.Start(BadFilterList, "TestKasse");
  int shown = 0;
  // A rebuild that reported the failure on each read would show several boxes in a row. The loop
  // answers them all to count them, and the limit of 10 ends the test if they never stop.
  while (const auto pending = driver.PendingModal()) {
    ASSERT_LT(++shown, 10);
    const auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, "View Open Error");
    driver.AnswerMessage("OK");
  }
  EXPECT_EQ(shown, 1);  // one rebuild opens its view once
  // All three bookings are listed and summed, types 1 and 2 alike, so neither the rows nor the
  // totals were filtered.
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 3u);
  EXPECT_EQ(Cents(shownTotals.sum), "105.35");
  // Each later event that opens the view tells it again, once.
  for (const char* event : {"ScrollBottom", "ScrollTop"}) {
    driver.Post(event, "?Browse:1");
    ASSERT_TRUE(driver.PendingModal()) << event;
    // The box has to be answered before the next event is posted; the check after it makes sure
    // that a second one does not follow.
    driver.AnswerMessage("OK");
    EXPECT_FALSE(driver.PendingModal()) << event;
  }
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 3u);
}

}  // namespace
}  // namespace lrd
