// The five collection list reports as their browses start them: the pages read back as
// text, the order of the handed-over sort tab, the lent tab's items only, and nothing
// shown for an empty collection.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "collections/books/books.h"
#include "collections/music/music.h"
#include "collections/software/software.h"
#include "collections/tools/tools.h"
#include "collections/video/video.h"
#include "core/report/report_handover.h"
#include "core/store/book_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "platform/text/day.h"
#include "stored_records.h"
#include "tests/household/report_pages.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

// One row of kReports: the names a test needs to file items in a collection's own fields, and the
// texts its report must show. The tests never name a collection themselves, so a further report
// needs only a new row.
struct ListReport {
  const char* name;
  const char* procedure;  // the report, by its registered name
  // Just the address is kept here; the declaration behind it is first read when a test stores its
  // items.
  const store::Declaration* file;
  const char* viewerTitle;
  const char* number;    // the first column
  const char* category;  // the category field
  const char* lent;      // the borrower's number
  const char* price;
  // The values Run hands over for these two orders. They differ between the reports: the lent tab
  // is 8 for music, 7 for books and video, 5 for software and tools.
  int categoryTab, lentTab;
  // StoreThree and the tests that file several items multiply each value by the item number, so
  // {"VID:VideoNr", 10} becomes 10, 20, 30 and stays unique. The values must therefore be whole
  // numbers other than 0.
  FieldValues fixed;  // further fields each item needs (a second unique number)
  std::string page;   // the first page with item 1 alone, one item a line
};

// Every TEST_P below runs once per row of kReports, and GetParam() gives that row.
class CollectionReportTest : public ReportPagesTest, public ::testing::WithParamInterface<ListReport> {
 protected:
  // Items 1 to 3 filed under B, A and C, the last two lent to 7 and 5.
  void StoreThree() {
    const ListReport& r = GetParam();
    std::vector<FieldValues> items;
    // The values make the three orders differ: by number 1, 2, 3; by category A, B, C it is 2, 1,
    // 3; by borrower 5, 7 it is 3, 2, with item 1 left out because its borrower is 0. A report
    // that ignored the tab could not pass by chance.
    const char* categories[] = {"B", "A", "C"};
    // Borrowers must stay outside 1 to 4. The book report prints the borrower in the first
    // column's place, on the item's third line, where Numbers() would take such a value for an
    // item number.
    const int lentTo[] = {0, 7, 5};
    for (int n = 1; n <= 3; ++n) {
      FieldValues item{{r.number, n}, {r.category, categories[n - 1]}, {r.lent, lentTo[n - 1]}};
      for (auto [field, value] : r.fixed) item.push_back({field, text::ToInt(value) * n});
      items.push_back(item);
    }
    StoreRecords(*r.file, items);
  }

  // The tab is set before the start because the report takes its order from ReportTab, not from an
  // argument.
  void Run(int tab) {
    ReportTab = tab;
    driver.StartProcedure(GetParam().procedure);
    driver.Pass(1);
  }

  // The items' numbers as the page lists them: the texts of the first column's place
  // below the headings.
  Rows Numbers() const {
    std::istringstream page(Shown());
    Rows numbers;
    std::string line;
    bool heading = true;
    while (std::getline(page, line)) {
      // The x position 1052 is the first column's. This drops the title at 1000 and the page
      // number at 6250, but keeps the first cell of every heading line and item line.
      if (!line.starts_with("text 1052 ")) continue;
      std::istringstream words(line);
      std::string kind, x, y, w, h, shown;
      words >> kind >> x >> y >> w >> h;
      // Skipping the blanks first and then reading to the end keeps a text with spaces whole, such
      // as "Album Nr". An empty cell leaves the string empty, as it is declared anew for each
      // line.
      std::getline(words >> std::ws, shown);
      // The flag drops the first heading only. Further headings in this place, such as
      // "Aufnahmetechnik", and the cells of an item's second and third lines fall out because they
      // are not one of the texts "1" to "4", the numbers the tests file.
      if (heading) heading = false;
      else if (shown == "1" || shown == "2" || shown == "3" || shown == "4") numbers.push_back(shown);
    }
    return numbers;
  }
};

TEST_P(CollectionReportTest, AnItemPrintsEveryColumnThroughItsPictureUnderItsHeading) {
  const ListReport& r = GetParam();
  // The category, borrower and price are the filled cells to look for, besides the number. What is
  // left unset shows how the report prints a missing value: texts stay empty, while numbers such
  // as the running time print 0.
  FieldValues item{{r.number, 1}, {r.category, "Klassik"}, {r.lent, 12}, {r.price, *text::Decimal::FromText("12345.67")}};
  // The further fields go in unmultiplied, which equals the value for item 1 in the other tests.
  item.insert(item.end(), r.fixed.begin(), r.fixed.end());
  StoreRecords(*r.file, {item});
  Run(1);
  // Stops here if another window or none is open, since the page comparison would then say nothing
  // about the report.
  ASSERT_EQ(driver.Title(), r.viewerTitle);
  EXPECT_EQ(driver.Text("?Position"), "Page 1 of 1");
  EXPECT_EQ(Shown(), r.page);
}

// A price the picture holds only without its grouping still prints grouped, as the
// prices too wide for it do.
TEST_P(CollectionReportTest, PricesOfEveryWidthPrintWithTheirThousandsGrouped) {
  const ListReport& r = GetParam();
  std::vector<FieldValues> items;
  int n = 0;
  for (const char* price : {"1234.5", "99999.99"}) {
    // The number is raised before the loop below uses it, so the two items get 1 and 2, and the
    // video numbers become 10 and 20.
    FieldValues item{{r.number, ++n}, {r.category, "Klassik"}, {r.price, *text::Decimal::FromText(price)}};
    for (auto [field, value] : r.fixed) item.push_back({field, text::ToInt(value) * n});
    items.push_back(item);
  }
  StoreRecords(*r.file, items);
  Run(1);
  const std::string page = Shown();
  // The price stands in a different place in each report, so the page is searched instead of one
  // cell. The blank before and the line end after the amount make it the end of a cell's text:
  // "101.234,50" would not match " 1.234,50".
  EXPECT_NE(page.find(" 1.234,50\n"), std::string::npos) << page;
  EXPECT_NE(page.find(" 99.999,99\n"), std::string::npos) << page;
}

TEST_P(CollectionReportTest, ListsInTheOrderOfTheHandedOverTabAndTheLentTabListsOnlyTheLent) {
  StoreThree();
  Run(1);
  EXPECT_EQ(Numbers(), (Rows{"1", "2", "3"}));
  // Closes the viewer of this run, so that the next Shown() reads the page of the newly started
  // report.
  driver.CloseWindow();
  Run(GetParam().categoryTab);
  EXPECT_EQ(Numbers(), (Rows{"2", "1", "3"})) << "category order";
  driver.CloseWindow();
  // The high bytes are not the tab's.
  Run(GetParam().lentTab + 0x100);
  // For music the tab handed over is 8 + 256 = 264, whose low byte is 8 again. Borrower 5 has item
  // 3 and borrower 7 has item 2, hence 3 before 2.
  EXPECT_EQ(Numbers(), (Rows{"3", "2"})) << "the lent items by borrower";
}

TEST_P(CollectionReportTest, TheCategoryTabListsTheItemsWithoutACategoryTooFirst) {
  StoreThree();
  // Adds a fourth item to the three already stored. It has neither category nor borrower, so it
  // must lead the category order and be missing from the lent one.
  StoreRecords(*GetParam().file, {{{GetParam().number, 4}}});
  Run(GetParam().categoryTab);
  EXPECT_EQ(Numbers(), (Rows{"4", "2", "1", "3"})) << "every item, the one without a category under a blank one";
  driver.CloseWindow();
  Run(GetParam().lentTab);
  EXPECT_EQ(Numbers(), (Rows{"3", "2"})) << "still only the lent ones";
}

TEST_P(CollectionReportTest, ItemsWithoutACategoryComeFirstInTheOrderTheyWereFiledThenTheRestByCategory) {
  const ListReport& r = GetParam();
  std::vector<FieldValues> items;
  // Only the first entry names std::pair: it fixes the element type of the list, and the bare
  // braces after it convert to that type. Filing 3, 1, 4, 2 mixes blank and filled categories. "a"
  // before "B" needs an order that ignores case, as by character codes "B" would come first.
  for (auto [n, category] : {std::pair{3, ""}, {1, "a"}, {4, ""}, {2, "B"}}) {
    FieldValues item{{r.number, n}, {r.category, category}};
    for (auto [field, value] : r.fixed) item.push_back({field, text::ToInt(value) * n});
    items.push_back(item);
  }
  StoreRecords(*r.file, items);
  Run(r.categoryTab);
  EXPECT_EQ(Numbers(), (Rows{"3", "4", "1", "2"}));
}

TEST_P(CollectionReportTest, AnEmptyCollectionShowsNothing) {
  StoreRecords(*GetParam().file, {});
  Run(1);
  // Not even an empty viewer may open, so the check is on the windows and not on a page.
  EXPECT_TRUE(driver.WindowTitles().empty());
}

// Each page line gives kind, x, y, width and height, then the text. Cells are 1200 apart, five to
// a line, and lines are 200 apart. A column that starts a new line therefore moves much of the
// page: with two heading lines the box is 460 high, items start at 1790 and the closing line lies
// at 2220; with three it is 660, 1990 and 2620. The closing line moves by 400 because both the
// headings and the item grow by a line. An empty cell keeps the blank after its height.
const ListReport kReports[] = {
    {"Musik", "MUSIKREPORT", &db::Titel, "Vorschau CD-MC-LP Report", "MTIT:AlbumNr", "MTIT:Kategorie",
     "MTIT:VerliehenAn", "MTIT:Preis", 2, 8, {},
     "text 1000 1021 6000 219 Report der Tonträger-Tabelle\n"
     "box 1000 1260 6000 660\n"
     "text 1052 1290 1150 167 Album Nr\n"
     "text 2252 1290 1150 167 Name\n"
     "text 3452 1290 1150 167 Titel\n"
     "text 4652 1290 1150 167 Kategorie\n"
     "text 5852 1290 1150 167 Tonträger\n"
     "text 1052 1490 1150 167 Aufnahmetechnik\n"
     "text 2252 1490 1150 167 Laufzeit\n"
     "text 3452 1490 1150 167 Label\n"
     "text 4652 1490 1150 167 Veröffentlichung\n"
     "text 5852 1490 1150 167 Produzent\n"
     "text 1052 1690 1150 167 Bewertung\n"
     "text 2252 1690 1150 167 Preis\n"
     "text 3452 1690 1150 167 Verliehen Am\n"
     "text 4652 1690 1150 167 Verliehen An\n"
     "text 5852 1690 1150 167 Summe Preis\n"
     "text 6250 9000 698 167 Page    1\n"
     "text 1052 1990 1150 167 1\n"
     "text 2252 1990 1150 167 \n"
     "text 3452 1990 1150 167 \n"
     "text 4652 1990 1150 167 Klassik\n"
     "text 5852 1990 1150 167 \n"
     "text 1052 2190 1150 167 \n"
     "text 2252 2190 1150 167 0\n"
     "text 3452 2190 1150 167 \n"
     "text 4652 2190 1150 167 \n"
     "text 5852 2190 1150 167 \n"
     "text 1052 2390 1150 167 0\n"
     "text 2252 2390 1150 167 12.345,67\n"
     "text 3452 2390 1150 167 \n"
     "text 4652 2390 1150 167 12\n"
     "text 5852 2390 1150 167 0.00\n"
     "line 1052 2620 5896 0\n"},
    {"Buecher", "BUCHREPORT", &db::Buecher, "Vorschau Buch-Report", "BUCH:BuchNr", "BUCH:Kategorie", "BUCH:VerliehenAn",
     "BUCH:Preis", 2, 7, {},
     "text 1000 1021 6000 219 Report der Buch-Tabelle\n"
     "box 1000 1260 6000 660\n"
     "text 1052 1290 1150 167 Buch Nr\n"
     "text 2252 1290 1150 167 ISBN\n"
     "text 3452 1290 1150 167 Kategorie\n"
     "text 4652 1290 1150 167 Titel 1\n"
     "text 5852 1290 1150 167 Titel 2\n"
     "text 1052 1490 1150 167 Thema\n"
     "text 2252 1490 1150 167 Autor 1\n"
     "text 3452 1490 1150 167 Autor 2\n"
     "text 4652 1490 1150 167 Verlag\n"
     "text 5852 1490 1150 167 Preis\n"
     "text 1052 1690 1150 167 Verliehen An\n"
     "text 2252 1690 1150 167 Verliehen Am\n"
     "text 6250 9000 698 167 Page    1\n"
     "text 1052 1990 1150 167 1\n"
     "text 2252 1990 1150 167 \n"
     "text 3452 1990 1150 167 Klassik\n"
     "text 4652 1990 1150 167 \n"
     "text 5852 1990 1150 167 \n"
     "text 1052 2190 1150 167 \n"
     "text 2252 2190 1150 167 \n"
     "text 3452 2190 1150 167 \n"
     "text 4652 2190 1150 167 \n"
     "text 5852 2190 1150 167 12.345,67\n"
     "text 1052 2390 1150 167 12\n"
     "text 2252 2390 1150 167 \n"
     "line 1052 2620 5896 0\n"},
    {"Video", "VIDEOREPORT", &db::Video, "Vorschau Video-Report", "VID:KassetteNr", "VID:Kategorie",
     "VID:VerliehenAn", "VID:Preis", 3, 7, {{"VID:VideoNr", 10}},
     "text 1000 1021 6000 219 Report der Video-Tabelle\n"
     "box 1000 1260 6000 660\n"
     "text 1052 1290 1150 167 Kassette Nr\n"
     "text 2252 1290 1150 167 Kassetten Laufzeit\n"
     "text 3452 1290 1150 167 Video Nr\n"
     "text 4652 1290 1150 167 Titel\n"
     "text 5852 1290 1150 167 Kategorie\n"
     "text 1052 1490 1150 167 Regisseur\n"
     "text 2252 1490 1150 167 Veröffentlichung\n"
     "text 3452 1490 1150 167 Laufzeit\n"
     "text 4652 1490 1150 167 Preis\n"
     "text 5852 1490 1150 167 Verliehen An\n"
     "text 1052 1690 1150 167 Verliehen Am\n"
     "text 6250 9000 698 167 Page    1\n"
     "text 1052 1990 1150 167 1\n"
     "text 2252 1990 1150 167 0\n"
     "text 3452 1990 1150 167 10\n"
     "text 4652 1990 1150 167 \n"
     "text 5852 1990 1150 167 Klassik\n"
     "text 1052 2190 1150 167 \n"
     "text 2252 2190 1150 167 0\n"
     "text 3452 2190 1150 167 0\n"
     "text 4652 2190 1150 167 12.345,67\n"
     "text 5852 2190 1150 167 12\n"
     "text 1052 2390 1150 167 \n"
     "line 1052 2620 5896 0\n"},
    {"Software", "SOFTWAREREPORT", &db::Software, "Vorschau Software-Report", "SW:SoftwareNr", "SW:Kategorie",
     "SW:VerliehenAn", "SW:Preis", 2, 5, {},
     "text 1000 1021 6000 219 Report der Software-Tabelle\n"
     "box 1000 1260 6000 460\n"
     "text 1052 1290 1150 167 Software Nr\n"
     "text 2252 1290 1150 167 Serien Nr\n"
     "text 3452 1290 1150 167 Kategorie\n"
     "text 4652 1290 1150 167 Bezeichnung\n"
     "text 5852 1290 1150 167 Version\n"
     "text 1052 1490 1150 167 Hersteller\n"
     "text 2252 1490 1150 167 Vertrieb\n"
     "text 3452 1490 1150 167 Preis\n"
     "text 4652 1490 1150 167 Verliehen An\n"
     "text 5852 1490 1150 167 Verliehen Am\n"
     "text 6250 9000 698 167 Page    1\n"
     "text 1052 1790 1150 167 1\n"
     "text 2252 1790 1150 167 \n"
     "text 3452 1790 1150 167 Klassik\n"
     "text 4652 1790 1150 167 \n"
     "text 5852 1790 1150 167 \n"
     "text 1052 1990 1150 167 \n"
     "text 2252 1990 1150 167 \n"
     "text 3452 1990 1150 167 12.345,67\n"
     "text 4652 1990 1150 167 12\n"
     "text 5852 1990 1150 167 \n"
     "line 1052 2220 5896 0\n"},
    {"Werkzeug", "WERKZEUGREPORT", &db::Werkzeuge, "Vorschau Werkzeug-Report", "WER:WerkzeugNr", "WER:Kategorie",
     "WER:VerliehenAn", "WER:Preis", 2, 5, {},
     "text 1000 1021 6000 219 Report der Werkzeuge-Tabelle\n"
     "box 1000 1260 6000 460\n"
     "text 1052 1290 1150 167 Werkzeug Nr\n"
     "text 2252 1290 1150 167 Kategorie\n"
     "text 3452 1290 1150 167 Bezeichnung\n"
     "text 4652 1290 1150 167 Hersteller\n"
     "text 5852 1290 1150 167 Kaufdatum\n"
     "text 1052 1490 1150 167 Garantie\n"
     "text 2252 1490 1150 167 Preis\n"
     "text 3452 1490 1150 167 Verliehen An\n"
     "text 4652 1490 1150 167 Verliehen Am\n"
     "text 6250 9000 698 167 Page    1\n"
     "text 1052 1790 1150 167 1\n"
     "text 2252 1790 1150 167 Klassik\n"
     "text 3452 1790 1150 167 \n"
     "text 4652 1790 1150 167 \n"
     "text 5852 1790 1150 167 \n"
     "text 1052 1990 1150 167 0\n"
     "text 2252 1990 1150 167 12.345,67\n"
     "text 3452 1990 1150 167 12\n"
     "text 4652 1990 1150 167 \n"
     "line 1052 2220 5896 0\n"},
};

// The row's name becomes the end of the test name. googletest accepts only letters, digits and
// underscores there and needs each name to be unique, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Collections, CollectionReportTest, ::testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::testing
