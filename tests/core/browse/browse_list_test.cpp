// The list engine through the driver, on a browse with four sort orders.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/store/address_files.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "tests/core/browse/test_browse.h"

namespace lrd::browse_test {
namespace {

// The names are in ascending order and AddAddresses numbers them from 1, so name order and number
// order give the same sequence: Gross has index 6 here and number 7 in the file.
const std::vector<std::string> kTen = {"Adam", "Berg", "Christ", "Dorn", "Eck",
                                       "Falk", "Gross", "Hahn", "Iser", "Jung"};
constexpr const char* kList = "?Browse:1";

class BrowseListTest : public ::testing::Test {
 protected:
  // Form() is one static object, so answers and recorded calls of an earlier test would carry over
  // without this reset. copy_file throws when its target exists, so the working directory must not
  // hold DATETIME yet.
  void SetUp() override {
    Form() = {};
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  }
  // The files are filled before Start, since the browse reads them as it opens. With fewer
  // categories than names, the remaining addresses keep a blank category.
  void Open(const std::vector<std::string>& names, const std::vector<std::string>& categories = {}) {
    AddAddresses(names, categories);
    AddCategories({"Familie", "Freunde"});
    driver.Start(TestBrowse, "TestBrowse");
  }
  // The names shown, in page order.
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (const std::string& row : driver.Rows(kList)) out.push_back(row.substr(0, row.find(" | ")));
    return out;
  }
  std::string SelectedName() {
    // Rows count from 1 and 0 means no selection, which gives an empty name here instead of an
    // index below zero.
    const int n = driver.SelectedRow(kList);
    return n ? Names().at(static_cast<std::size_t>(n - 1)) : std::string();
  }
  void Drag(int thumb) {
    // The event is posted without a position, so the thumb has to be set on the list, control 1,
    // beforehand.
    WithWindow([&](ui::Window& w) { w[1].thumb = thumb; });
    driver.Post("ScrollDrag", kList);
  }
  void TypeOnList(const std::string& keys) {
    for (char c : keys) driver.Key(kList, std::string(1, c));
  }
  // Four rows fit the list. first may be at most 6, or the range would run past the ten names.
  std::vector<std::string> Page(std::size_t first) {
    return {kTen.begin() + static_cast<long>(first), kTen.begin() + static_cast<long>(first) + 4};
  }

  lrd::testing::Driver driver;
};

TEST_F(BrowseListTest, EmptyFileOffersOnlyInsert) {
  Open({});
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(driver.SelectedRow(kList), 0);
  EXPECT_FALSE(driver.Enabled("?Change"));
  EXPECT_FALSE(driver.Enabled("?Delete"));
  RightClick(driver);
  driver.ChoosePopup("0");
  ASSERT_FALSE(driver.Popups().empty());
  EXPECT_EQ(driver.Popups().back(), "&Erfassen|~&Bearbeiten|~&Löschen|-|&Hilfe!");
  driver.Post("ScrollDown", kList);
  driver.Key(kList, "Delete");
  driver.Key(kList, "Ctrl+Enter");
  EXPECT_TRUE(Form().calls.empty());
  Form().name = "Neu";
  driver.Key(kList, "Insert");
  EXPECT_EQ(Form().calls, std::vector<int>{1});
  EXPECT_EQ(Names(), std::vector<std::string>{"Neu"});
  EXPECT_TRUE(driver.Enabled("?Change"));
}

// Three records leave one row of the page unused. ScrollDown on row 3 has nowhere to go, and
// PageDown from row 1 finds nothing more to read, so it moves the selection to the last record.
TEST_F(BrowseListTest, FewerRecordsThanRowsHideTheScrollBar) {
  Open({"Adam", "Berg", "Christ"});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Adam", "Berg", "Christ"}));
  EXPECT_FALSE(ScrollBar());
  EXPECT_EQ(Thumb(), 0);
  driver.ChooseRow(kList, 3);
  driver.Post("ScrollDown", kList);
  EXPECT_EQ(driver.SelectedRow(kList), 3);
  driver.ChooseRow(kList, 1);
  driver.Post("PageDown", kList);
  EXPECT_EQ(Names().size(), 3u);
  EXPECT_EQ(driver.SelectedRow(kList), 3);
}

TEST_F(BrowseListTest, ScrollStepsMoveThePageByWhatTheyRead) {
  Open(kTen);
  EXPECT_EQ(Names(), Page(0));
  EXPECT_TRUE(ScrollBar());
  struct Step {
    const char* event;
    std::size_t first;
    int selected;
  };
  // Each step starts where the one before ended. The first three move just the selection, from row
  // 1 to row 4; the fourth moves the page to index 1. PageDown then goes from 1 to 5 and keeps row
  // 3, but from 5 a single record is left to read, so the page stops at 6 and the selection goes
  // to row 4.
  const Step steps[] = {
      {"ScrollDown", 0, 2}, {"ScrollDown", 0, 3}, {"ScrollDown", 0, 4}, {"ScrollDown", 1, 4},
      {"ScrollUp", 1, 3},   {"PageDown", 5, 3},   {"PageDown", 6, 4},   {"ScrollDown", 6, 4},
      {"PageUp", 2, 4},     {"ScrollTop", 0, 1},  {"ScrollUp", 0, 1},   {"PageUp", 0, 1},
      {"ScrollBottom", 6, 4}};
  for (const Step& s : steps) {
    driver.Post(s.event, kList);
    EXPECT_EQ(Names(), Page(s.first)) << s.event;
    EXPECT_EQ(driver.SelectedRow(kList), s.selected) << s.event;
  }
}

// Typed letters add up to one search text: "g" and "gr" both find Gross. Each BackSpace takes one
// letter off, and taking off the last returns to the first record.
TEST_F(BrowseListTest, IncrementalLocatorWithBackSpace) {
  Open(kTen);
  TypeOnList("g");
  EXPECT_EQ(Names(), Page(6));
  EXPECT_EQ(SelectedName(), "Gross");
  TypeOnList("r");
  EXPECT_EQ(SelectedName(), "Gross");
  driver.Key(kList, "BackSpace");
  driver.Key(kList, "BackSpace");
  EXPECT_EQ(Names(), Page(0));
  EXPECT_EQ(SelectedName(), "Adam");
  TypeOnList("z");  // beyond the last key: the last page with its last row
  EXPECT_EQ(Names(), Page(6));
  EXPECT_EQ(SelectedName(), "Jung");
  driver.Key(kList, "BackSpace");
  EXPECT_EQ(SelectedName(), "Adam");
  driver.ChooseRow(kList, 2);
  driver.Key(kList, "BackSpace");  // nothing typed: nothing happens
  EXPECT_EQ(SelectedName(), "Berg");
}

// Only Jung follows Iser, so Gross and Hahn are read in front to fill four rows, and the selection
// sits on row 3 instead of the top row.
TEST_F(BrowseListTest, LocateNearTheEndFillsThePageBackward) {
  Open(kTen);
  TypeOnList("i");
  EXPECT_EQ(Names(), Page(6));
  EXPECT_EQ(SelectedName(), "Iser");
}

TEST_F(BrowseListTest, NumericLocatorOnTheNumberOrder) {
  Open(kTen);
  driver.ChooseTab("Nummer");
  TypeOnList("7");
  EXPECT_EQ(Names(), Page(6));
  EXPECT_EQ(SelectedName(), "Gross");
}

TEST_F(BrowseListTest, DeletingTheLastRowSelectsTheNewLastRow) {
  Open(kTen);
  driver.Post("ScrollBottom", kList);
  driver.Press("?Delete");
  EXPECT_EQ(Form().calls, std::vector<int>{3});
  EXPECT_EQ(Names(), (std::vector<std::string>{"Falk", "Gross", "Hahn", "Iser"}));
  EXPECT_EQ(SelectedName(), "Iser");
}

// Berg renamed to Ypsilon sorts last, so three records before it fill the page. With answer 2 the
// form returns before it deletes, so Iser is still there to be selected.
TEST_F(BrowseListTest, AFormAnswerPlacesThePage) {
  Open(kTen);
  driver.ChooseRow(kList, 2);
  Form().name = "Ypsilon";
  driver.Press("?Change");  // saved: the page starts at the changed record
  EXPECT_EQ(Names(), (std::vector<std::string>{"Hahn", "Iser", "Jung", "Ypsilon"}));
  EXPECT_EQ(SelectedName(), "Ypsilon");
  Form().answer = 2;
  driver.ChooseRow(kList, 2);
  driver.Press("?Delete");  // cancelled: the page stays around the selection
  EXPECT_EQ(SelectedName(), "Iser");
  EXPECT_EQ(Names().size(), 4u);
}

// A page reads only what its rows need, but the form works on the whole record, and its
// rewrite keeps every field the list does not show.
TEST_F(BrowseListTest, AChangeFormGetsTheWholeRecordAndKeepsWhatTheListDoesNotShow) {
  Open(kTen);
  driver.ChooseRow(kList, 3);
  const std::string chosen = SelectedName();
  Form().name = "Zander";
  driver.Press("?Change");
  EXPECT_EQ(Form().strasse, "Weg " + chosen);
  ASSERT_TRUE(store::Open(db::Adressen));
  // The key value is taken from the record buffer, so the buffer is cleared first and then holds
  // nothing but the name to look for.
  store::Clear(db::Adressen);
  ADR.Name = "Zander";
  ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("ADR:KEYNAME")));
  EXPECT_EQ(ADR.Strasse.str(), "Weg " + chosen);
  EXPECT_EQ(store::Records(db::Adressen), 10);
  store::Close(db::Adressen);
}

TEST_F(BrowseListTest, GainFocusMovesTheSelectedRecordToTheTop) {
  Open(kTen);
  driver.ChooseRow(kList, 3);
  driver.Post("GainFocus");
  EXPECT_EQ(Names(), Page(2));
  EXPECT_EQ(driver.SelectedRow(kList), 1);
}

TEST_F(BrowseListTest, ThumbDragOnOrdersWithAndWithoutStops) {
  Open(kTen);
  Drag(100);
  EXPECT_EQ(Names(), Page(6));
  EXPECT_EQ(SelectedName(), "Jung");
  EXPECT_EQ(Thumb(), 100);
  Drag(0);
  EXPECT_EQ(Names(), Page(0));
  EXPECT_EQ(Thumb(), 0);
  Drag(50);  // stop 50 between ADAM and JUNG is EXZH
  EXPECT_EQ(SelectedName(), "Falk");
  EXPECT_GT(Thumb(), 1);
  EXPECT_LT(Thumb(), 100);
  // The town order has no stops, so a drag to the middle has no key to go to and the page stays.
  driver.ChooseTab("Ort");
  const std::vector<std::string> before = Names();
  Drag(50);
  EXPECT_EQ(Names(), before);
}

TEST_F(BrowseListTest, ThumbWithoutStopsFollowsTheScrolling) {
  Open(kTen);
  driver.ChooseTab("Nummer");
  driver.ChooseTab("Ort");  // five towns: one more than the page
  driver.Post("ScrollTop", kList);
  driver.Post("PageDown", kList);
  EXPECT_EQ(Thumb(), 100);
  driver.Post("PageUp", kList);
  EXPECT_EQ(Thumb(), 0);
  driver.Post("ScrollDown", kList);
  EXPECT_EQ(Thumb(), 50);
}

TEST_F(BrowseListTest, TabChangeKeepsTheSelectedRecord) {
  Open(kTen);
  driver.ChooseRow(kList, 4);
  driver.ChooseTab("Nummer");
  EXPECT_EQ(SelectedName(), "Dorn");
  driver.ChooseTab("Ort");  // Dorn has no town: the first town after its key
  EXPECT_EQ(Names().front(), "Adam");
}

// The categories go to the first five names, so Freunde matches Berg and Dorn. The form sets no
// category itself: finding Freunde in the buffer shows that the list put it there before the call,
// and so Zoe joins the group. No address has Nachbarn, which gives an empty page.
TEST_F(BrowseListTest, FilteredOrderShowsTheGroupAndPrimesInserts) {
  Open(kTen, {"Familie", "Freunde", "Familie", "Freunde", "Familie"});
  driver.ChooseTab("Kategorie");
  Form().pick = "Freunde";
  driver.Press("?Kat");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Berg", "Dorn"}));
  Form().name = "Zoe";
  driver.Press("?Insert");
  EXPECT_EQ(Form().kategorie, "Freunde");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Berg", "Dorn", "Zoe"}));
  Form().pick = "Nachbarn";
  driver.Press("?Kat");
  EXPECT_TRUE(Names().empty());
}

// The menu's delete item ends in the same form call as the button, with request 3 for the selected
// first row, Adam, which leaves Berg on top.
TEST_F(BrowseListTest, PopupItemsFollowTheButtons) {
  Open(kTen);
  RightClick(driver);
  driver.ChoosePopup("&Löschen");
  ASSERT_FALSE(driver.Popups().empty());
  EXPECT_EQ(driver.Popups().back(), "&Erfassen|&Bearbeiten|&Löschen|-|&Hilfe!");
  EXPECT_EQ(Form().calls, std::vector<int>{3});
  EXPECT_EQ(Names().front(), "Berg");
}

}  // namespace
}  // namespace lrd::browse_test
