// The address category select list through the driver.
#include <gtest/gtest.h>

#include <filesystem>

#include "address/select_adress_kategorie.h"
#include "core/store/address_files.h"
#include "core/store/use_counter.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

constexpr const char* kList = "?Browse:1";

// Filled in once the list has returned, so done tells a list that is still open (false) from one
// that has answered.
struct Answer {
  int response = 0;
  std::string kategorie;
  bool done = false;
};

class SelectAdressKategorieTest : public ::testing::Test {
 protected:
  // copy_file without options throws if the target exists, so each test has to start in a
  // directory without a DATETIME file.
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // Fills the table through the shared ADR1 buffer, one Add per name. An empty vector still
  // creates the table, which is how the empty list is tested.
  void Categories(const std::vector<std::string>& names) {
    store::Create(db::AdressKategorie);
    store::Open(db::AdressKategorie);
    for (const auto& n : names) {
      ADR1.Kategorie = n;
      store::Add(db::AdressKategorie);
    }
    store::Close(db::AdressKategorie);
  }
  // Calls the list as a caller does, with the request and the category it leaves.
  void Call(int request, std::string current = {}) {
    // Start comes back while the list is still open, so request and current are captured by copy;
    // the parameters of Call are gone by the time the list closes.
    driver.Start([this, request, current] {
      UseFile(db::AdressKategorie);  // the caller has the file open, so its buffer counts
      RequestCode = request;
      ADR1.Kategorie = current;
      SelectAdressKategorie();
      // The response and the category are taken before ReleaseFile, while the file use that makes
      // the buffer count is still in force.
      answer.response = ResponseCode;
      answer.kategorie = ADR1.Kategorie.str();
      answer.done = true;
      ReleaseFile(db::AdressKategorie);
    });
  }
  // SelectedRow counts from 1 and gives 0 for no highlight, which becomes an empty string here.
  // With row 4 highlighted the name is read from index 3.
  std::string Selected() {
    const int n = driver.SelectedRow(kList);
    return n ? driver.Rows(kList).at(static_cast<std::size_t>(n - 1)) : std::string();
  }
  // Posts the right click straight to the last open window, then dismisses the menu with "0" and
  // returns the latest recorded menu text. The lock ends with the inner block so that it is not
  // held while WaitIdle waits for the event to be handled.
  std::string RightClickPopup() {
    {
      runtime::LockScope lock;
      ui::OpenWindows().back()->Post(ui::ev::NewSelection, 1, ui::key::MouseRight);
    }
    driver.WaitIdle();
    driver.ChoosePopup("0");
    return driver.Popups().empty() ? std::string() : driver.Popups().back();
  }

  testing::Driver driver;
  Answer answer;
};

// With no rows the menu greys its select item (the leading ~), yet the button stays enabled.
// Pressing it answers 1 with a blank category, so "Familie" from the caller does not survive.
TEST_F(SelectAdressKategorieTest, EmptyTableSelectsACleared) {
  Categories({});
  Call(4, "Familie");
  EXPECT_EQ(driver.Title(), "Adresskategorien");
  EXPECT_TRUE(driver.Rows(kList).empty());
  EXPECT_EQ(RightClickPopup(), "~&Selektieren|-|&Hilfe!");
  EXPECT_TRUE(driver.Enabled("?Select"));
  driver.Press("?Select");
  ASSERT_TRUE(answer.done);
  EXPECT_EQ(answer.response, 1);
  EXPECT_EQ(answer.kategorie, "");
}

TEST_F(SelectAdressKategorieTest, OpensOnTheCallersCategoryOrTheNextOne) {
  Categories({"Arbeit", "Familie", "Freunde", "Verein"});
  Call(4, "Freunde");
  EXPECT_EQ(Selected(), "Freunde");
  EXPECT_EQ(RightClickPopup(), "&Selektieren|-|&Hilfe!");
  driver.Press("?Select");
  EXPECT_EQ(answer.response, 1);
  EXPECT_EQ(answer.kategorie, "Freunde");

  // Reset before each further call, so that the values left by the previous one cannot satisfy the
  // checks.
  answer = {};
  Call(4, "Gone");  // no longer exists: the next category
  EXPECT_EQ(Selected(), "Verein");
  driver.Key(kList, "DoubleClick");
  EXPECT_EQ(answer.response, 1);
  EXPECT_EQ(answer.kategorie, "Verein");

  answer = {};
  Call(4, "Zoo");  // beyond the last: the last page with its last row
  EXPECT_EQ(Selected(), "Verein");
  EXPECT_EQ(driver.Rows(kList).size(), 4u);
}

TEST_F(SelectAdressKategorieTest, FirstLetterStepsThroughItsCategories) {
  Categories({"Arbeit", "Familie", "Freunde", "Kirche", "Verein"});
  Call(4);
  EXPECT_EQ(Selected(), "Arbeit");
  const struct {
    const char* key;
    const char* selected;
  } steps[] = {{"f", "Familie"}, {"f", "Freunde"}, {"F", "Familie"}, {"g", "Kirche"}, {"z", "Verein"}, {"a", "Arbeit"}};
  // From Arbeit, f goes to Familie and then Freunde, and F wraps back to Familie, so letter case
  // does not matter. No category begins with g, so the next one, Kirche, is taken; z lies beyond
  // the last and stays at Verein.
  for (const auto& s : steps) {
    driver.Key(kList, s.key);
    EXPECT_EQ(Selected(), s.selected) << s.key;
  }
  driver.Key(kList, "BackSpace");  // no locator text to take back
  EXPECT_EQ(Selected(), "Arbeit");
}

TEST_F(SelectAdressKategorieTest, CloseLeavesTheHighlightedCategory) {
  Categories({"Arbeit", "Familie", "Freunde"});
  Call(4, "Arbeit");
  // Row 2 is Familie. Closing answers 2 but still hands back the highlighted category, so a caller
  // has to look at the response, not the category, to recognise a closed list.
  driver.ChooseRow(kList, 2);
  driver.Press("?Close");
  ASSERT_TRUE(answer.done);
  EXPECT_EQ(answer.response, 2);
  EXPECT_EQ(answer.kategorie, "Familie");

  answer = {};
  Call(4, "Freunde");
  driver.CloseWindow();
  EXPECT_EQ(answer.response, 2);
  EXPECT_EQ(answer.kategorie, "Freunde");
}

TEST_F(SelectAdressKategorieTest, OutsideSelectModeTheSelectButtonIsOff) {
  Categories({"Arbeit", "Familie"});
  Call(0);
  EXPECT_FALSE(driver.Enabled("?Select"));
  EXPECT_FALSE(driver.Hidden("?Select"));
  EXPECT_EQ(RightClickPopup(), "~&Selektieren|-|&Hilfe!");
  driver.ChooseRow(kList, 2);
  // The double click must leave the list open, which is why done is still false; the later close
  // then answers 2.
  driver.Key(kList, "DoubleClick");  // nothing to select
  EXPECT_FALSE(answer.done);
  driver.CloseWindow();
  EXPECT_EQ(answer.response, 2);
}

TEST_F(SelectAdressKategorieTest, IsARegisteredProcedure) {
  EXPECT_TRUE(runtime::FindProcedure("SelectAdressKategorie"));
}

}  // namespace
}  // namespace lrd
