// The category window on each of its seven tabs: the tab's list and form, a rename that
// reaches every record filed under the old text, and a failed rename that leaves
// everything as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "collections/categories/browse_kategorie.h"
#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/cash_files.h"
#include "core/store/music_files.h"
#include "core/store/software_files.h"
#include "core/store/tool_files.h"
#include "core/store/video_files.h"
#include "platform/store/fault.h"
#include "platform/testing/driver.h"
#include "stored_records.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

// One tab of the category window together with the collection it serves. The file holds the
// category texts, and items holds the records that carry such a text in itemField, which is what a
// rename has to keep in step.
struct Box {
  const char* name;
  const char* tab;
  const char* title;
  // Tells apart the controls that the tabs have in common: "?List" with ":3" is the list of the
  // video tab, while the first tab has no suffix.
  const char* suffix;  // of the tab's USE names
  const store::Declaration* file;
  // Serves twice: as the field of the stored category and, with "?" in front, as the entry control
  // on the tab's form.
  const char* field;
  const store::Declaration* items;
  const char* itemNumber;
  const char* itemField;
  bool typed = false;  // the cash categories carry a type shown before the text
};

std::string Use(const Box& b, const char* name) { return std::string(name) + b.suffix; }

// Every test starts from two categories and three items, two of them filed under "gelb" and one
// under "Blau". The item under the other category shows that a rename touches only the records it
// should.
class CategoryWindowTest : public ::testing::TestWithParam<Box> {
 protected:
  void SetUp() override {
    // copy_file throws when the target exists, so each test needs a working folder that does not
    // hold this file yet.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    const Box& b = GetParam();
    std::vector<FieldValues> categories;
    // "gelb" is stored first although it sorts second, so the order in the file and the order in
    // the list can be told apart.
    for (const char* text : {"gelb", "Blau"}) {
      categories.push_back({{b.field, text}});
      // The type 2 stored here is the "2 | " that Row puts in front of the text for the cash tab.
      if (b.typed) categories.back().push_back({"KAS1:Typ", 2});
    }
    StoreRecords(*b.file, categories);
    StoreRecords(*b.items, {{{b.itemNumber, 1}, {b.itemField, "gelb"}}, {{b.itemNumber, 2}, {b.itemField, "gelb"}},
                            {{b.itemNumber, 3}, {b.itemField, "Blau"}}});
  }

  // A failed ASSERT in here returns from this helper only; the calling test goes on.
  void OpenOnTab() {
    driver.Start(BrowseKategorie, "BrowseKategorie");
    ASSERT_EQ(driver.Title(), "Larido Kategorien") << driver.Describe();
    driver.ChooseTab(GetParam().tab);
    ASSERT_EQ(driver.Title(), GetParam().title);
  }

  std::string Row(const char* text) const { return GetParam().typed ? std::string("2 | ") + text : text; }
  // The records come back in the order they were stored, unlike the rows of the list, which follow
  // the key.
  Rows Categories() const { return StoredRecords(*GetParam().file, {GetParam().field}); }
  Rows Items() const { return StoredRecords(*GetParam().items, {GetParam().itemField}); }

  // Change on the selected row, the new text typed into the form and saved.
  void Rename(int row, const char* to) {
    // Leaves the driver wherever saving led, either back at the list or at a message, so the
    // caller has to choose the window before it reads the list. Rows count from 1, which makes row
    // 2 "gelb" in the starting state.
    const Box& b = GetParam();
    driver.ChooseRow(Use(b, "?List"), row);
    driver.Press(Use(b, "?Change"));
    driver.UseWindow("");
    driver.Type(std::string("?") + b.field, to);
    driver.Press("?OK");
  }

  Driver driver;
};

// The steps build on each other: "gelb" becomes "Rot", "Grün" is added between the two, then
// "Blau" is deleted. Each check reads the state left by the step before, so the steps cannot be
// reordered on their own.
TEST_P(CategoryWindowTest, ListsInKeyOrderAndRenamesInsertsAndDeletesThroughTheTabsForm) {
  const Box& b = GetParam();
  OpenOnTab();
  const std::string list = Use(b, "?List");
  EXPECT_EQ(driver.Rows(list), (Rows{Row("Blau"), Row("gelb")})) << "key order, case ignored";
  EXPECT_EQ(driver.SelectedRow(list), 1);

  Rename(2, "Rot");
  driver.UseWindow("BROWSEKATEGORIE$KATEGORIEWINDOW");
  EXPECT_EQ(driver.Rows(list), (Rows{Row("Blau"), Row("Rot")}));
  // "Rot" sorts after "Blau" just as "gelb" did, so the row number stays 2.
  EXPECT_EQ(driver.SelectedRow(list), 2) << "the renamed category stays selected";
  EXPECT_EQ(Categories(), (Rows{"Rot", "Blau"}));
  EXPECT_EQ(Items(), (Rows{"Rot", "Rot", "Blau"})) << "every record filed under the old text follows";

  driver.Key(list, "Insert");
  driver.UseWindow("");
  driver.Type(std::string("?") + b.field, "Grün");
  driver.Press("?OK");
  driver.UseWindow("BROWSEKATEGORIE$KATEGORIEWINDOW");
  ASSERT_EQ(driver.Rows(list).size(), 3u);
  // Only the end of the row is compared, because on the cash tab the type stands before the text
  // and none was typed for this category.
  EXPECT_EQ(driver.Rows(list)[1].ends_with("Grün"), true) << driver.Rows(list)[1];
  EXPECT_EQ(driver.SelectedRow(list), 2);

  // Delete acts at once, without a window or a question; the next row is selected.
  driver.ChooseRow(list, 1);
  // Row 1 is "Blau"; once it is gone "Grün" moves up to row 1, and the selection is expected
  // there.
  driver.Key(list, "Delete");
  EXPECT_EQ(driver.WindowTitles().size(), 1u);
  ASSERT_EQ(driver.Rows(list).size(), 2u);
  EXPECT_EQ(driver.SelectedRow(list), 1);
  EXPECT_EQ(driver.Rows(list)[0].ends_with("Grün"), true);
  EXPECT_EQ(Categories(), (Rows{"Rot", "Grün"}));
}

// A rename writes to two files, the category and its items. Here it breaks off after one item has
// already been changed, so the old state can only come back if that change is undone as well.
TEST_P(CategoryWindowTest, ARenameThatFailsMidwayLeavesTheCategoryAndEveryRecordAsTheyWere) {
  const Box& b = GetParam();
  OpenOnTab();
  // The first record follows the new text, the second refuses.
  store::InjectFault(store::Operation::Put, b.items->table(), 90, 1);
  // Returns with a message still open, which the loop below answers.
  Rename(2, "Rot");
  // Not saved: no second try, and the form given up.
  while (const auto pending = driver.PendingModal()) {
    // Any modal other than a message box ends the test here. The buttons decide the answer: a box
    // that offers No gets No, which declines another try, and one without it gets OK.
    const auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request);
    ASSERT_TRUE(box);
    driver.AnswerMessage(box->buttons & ui::button::No ? "No" : "OK");
  }
  // The fault is removed before the form is cancelled and the files are read, so that it cannot
  // disturb those steps.
  store::ClearFaults();
  EXPECT_EQ(driver.Messages().size(), 2u) << "the failure, then the offer to try again";
  // The form is cancelled only if a second window is still open, so the test holds whether or not
  // the program closed it.
  if (driver.WindowTitles().size() > 1) driver.Press("?Cancel");
  driver.UseWindow("BROWSEKATEGORIE$KATEGORIEWINDOW");
  EXPECT_EQ(Categories(), (Rows{"gelb", "Blau"}));
  EXPECT_EQ(Items(), (Rows{"gelb", "gelb", "Blau"}));
  EXPECT_EQ(driver.Rows(Use(b, "?List")), (Rows{Row("Blau"), Row("gelb")}));
}

// Stands outside the fixture because it needs other data: three music categories and no video
// category at all.
TEST(CategoryWindow, TabsKeepTheirOwnPageAndAnEmptyTabOffersOnlyInsert) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  StoreRecords(db::MusikKategorie, {{{"MUS1:Kategorie", "Jazz"}}, {{"MUS1:Kategorie", "Blues"}}, {{"MUS1:Kategorie", "Rock"}}});
  Driver driver;
  driver.Start(BrowseKategorie, "BrowseKategorie");
  driver.ChooseTab("Musik");
  // In key order the rows are Blues, Jazz, Rock, so row 3 is "Rock". A selection away from the
  // first row shows later that the tab was not reset.
  driver.ChooseRow("?List:2", 3);
  driver.ChooseTab("Video");
  EXPECT_EQ(driver.Title(), "Kategorie (Video)");
  EXPECT_TRUE(driver.Rows("?List:3").empty());
  EXPECT_TRUE(driver.Enabled("?Insert:3"));
  EXPECT_FALSE(driver.Enabled("?Change:3"));
  EXPECT_FALSE(driver.Enabled("?Delete:3"));
  EXPECT_EQ(driver.Text("?Delete:3"), "Löschen") << "no accelerator on the video tab";
  // The key is sent although the button is disabled, since the list might act on it by itself.
  driver.Key("?List:3", "Delete");
  EXPECT_EQ(driver.WindowTitles().size(), 1u) << "nothing to delete";
  EXPECT_TRUE(driver.Enabled("?Change:2")) << "the other tabs' buttons are untouched";
  driver.ChooseTab("Musik");
  EXPECT_EQ(driver.SelectedRow("?List:2"), 3) << "the music tab kept its selection";
  driver.Key("?List:2", "b");
  // From "Rock" in row 3 the letter moves up to "Blues" in row 1; the lower case "b" is enough.
  EXPECT_EQ(driver.SelectedRow("?List:2"), 1) << "the first letter locates";
  driver.Press("?Close");
  EXPECT_TRUE(driver.WindowTitles().empty());
}

// The first text names the test and keeps to plain letters, while the second is the tab's label
// with its umlaut. Only the cash entry sets typed.
const Box kBoxes[] = {
    {"Adressen", "Adressen", "Kategorie (Adressen)", "", &db::AdressKategorie, "ADR1:Kategorie", &db::Adressen,
     "ADR:AdressNr", "ADR:Kategorie"},
    {"Musik", "Musik", "Kategorie (Musik)", ":2", &db::MusikKategorie, "MUS1:Kategorie", &db::Titel, "MTIT:AlbumNr",
     "MTIT:Kategorie"},
    {"Video", "Video", "Kategorie (Video)", ":3", &db::Videokategorie, "VIDK:Kategorie", &db::Video, "VID:VideoNr",
     "VID:Kategorie"},
    {"Buecher", "Bücher", "Kategorie (Bücher)", ":4", &db::Buchkategorie, "BUK:Kategorie", &db::Buecher,
     "BUCH:BuchNr", "BUCH:Kategorie"},
    {"Software", "Software", "Kategorie (Software)", ":5", &db::SoftwareKategorie, "SWKAT:Kategorie", &db::Software,
     "SW:SoftwareNr", "SW:Kategorie"},
    {"Werkzeug", "Werkzeug", "Kategorie (Werkzeug)", ":6", &db::WerkzeugKategorie, "WEK:Kategorie", &db::Werkzeuge,
     "WER:WerkzeugNr", "WER:Kategorie"},
    {"Kasse", "Kassenbuch", "Kategorie (Kasse)", ":7", &db::KassenKategorie, "KAS1:Kategorie", &db::Kasse, "KAS:KASSENR",
     "KAS:Kategorie", true},
};

INSTANTIATE_TEST_SUITE_P(Tabs, CategoryWindowTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lrd::testing
