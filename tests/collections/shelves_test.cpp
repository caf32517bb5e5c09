// The video and book collections as a person works with them: what their browses show
// on each tab, lending, their forms' numbers, ranges and fields, and the actors that
// follow their video.
#include <gtest/gtest.h>

#include <filesystem>

#include "collections/books/books.h"
#include "collections/video/video.h"
#include "core/store/address_files.h"
#include "core/store/book_files.h"
#include "core/store/video_files.h"
#include "platform/store/file.h"
#include "music_store.h"
#include "stored_records.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

// Runs the video and book browses and their forms through a Driver, which presses, types and reads
// controls by name in the window currently in use, and checks the outcome in the browse and in the
// stored records. Tests common to both collections take their differences from a Shelf row, while
// the numbering, range, actor and duplicate-number cases have tests of their own. Records are
// stored before the browse starts, and later steps build on the row, tab and window that earlier
// ones left selected. Stored records are compared as texts with "|" between the fields.
Rows StoredVideos() {
  return StoredRecords(db::Video, {"VID:VideoNr", "VID:KassetteNr", "VID:Titel", "VID:Kategorie", "VID:FreigegebenAb",
                                   "VID:Bewertung", "VID:VerliehenAn"});
}
Rows StoredActors() { return StoredRecords(db::Schauspieler, {"SCH:VIDEONR", "SCH:NAME"}); }
Rows StoredBooks() {
  return StoredRecords(db::Buecher, {"BUCH:BuchNr", "BUCH:Titel1", "BUCH:Titel2", "BUCH:Autor1", "BUCH:Autor2",
                                     "BUCH:Autor3", "BUCH:Kategorie", "BUCH:VerliehenAn"});
}
// Makes one single-field record per name and keeps the given order, so a caller can store
// categories unsorted.
std::vector<FieldValues> Categories(const char* field, const std::vector<std::string>& names) {
  std::vector<FieldValues> out;
  for (const std::string& n : names) out.push_back({{field, n}});
  return out;
}

// Cells of the browses' rows (four colour values follow each coloured column).
constexpr int kVideoNr = 1;
constexpr int kVideoTitel = 8;
constexpr int kBookNr = 0;
constexpr int kBookTitel1 = 12;

// What the two browses differ in, as far as these tests look.
struct Shelf {
  const char* name;
  const char* browse;  // the browse, by its registered name
  const char* initialTitle;
  int defaultTab;
  // The two prefixes differ for videos: picking the tab gives "Video [Kategorie -]", while
  // choosing a category gives "Videos [Kategorie -Krimi]".
  const char* tabPrefix;       // the title before a picked tab's suffix
  const char* categoryPrefix;  // the title before "[Kategorie -...]" after the category button
  const char* selectLabel;
  const char* lentSuffix;
  const char* lentEmpty;
  const char* formLabel;
  // Holds the control's name with its "?"; the text after that first character is the field name
  // that the refusal message quotes.
  const char* lending;  // the form's borrower number
  const char* categoryCombo;  // the form's category drop list
  const char* categoryEntry;  // the category form's entry, its title and its key's label
  const char* categoryTitle;
  const char* categoryKeyLabel;
  // Index of the title among a browse row's cells, colour values counted in; a column added before
  // it shifts this number.
  int titleCell;
  // Two items titled in this order on the default tab, one in each of two categories.
  std::function<void()> store;
  // Besides naming the file to delete from, its address decides whether a test reads back videos
  // or books.
  const store::Declaration* file;
};

// Both rows store Alphaville at 12.50 and Brazil at 7, so the shared tests can expect the same
// titles and the total 19,50. Books sort by author by default, and Adams before Brecht keeps the
// titles in that same order.
const Shelf kShelves[] = {
    {"Videos", "BrowseVideos", "Videos [Alle-Sortiert nach Titel]", 4, "Video ", "Videos ", "SELECTVIDEOKATEGORIE$QUICKWINDOW",
     "[Filter auf verliehene Videos]", "Keine Videos verliehen !", "UPDATEVIDEO$QUICKWINDOW", "?VID:VerliehenAn",
     "?VID:Kategorie", "?VIDK:Kategorie", "Videokategorie erfassen", "Musikkategorie", kVideoTitel,
     [] {
       // Stored unsorted on purpose of the check: the select list shows Komödie first, so its row
       // 2 is Krimi.
       StoreRecords(db::Videokategorie, Categories("VIDK:Kategorie", {"Krimi", "Komödie"}));
       // The age and rating values lie within the ranges the form accepts, 3 to 18 and 1 to 6, so
       // they do not stop a test that changes this video and presses OK.
       StoreRecords(db::Video, {{{"VID:VideoNr", 1}, {"VID:Titel", "Alphaville"}, {"VID:Kategorie", "Krimi"},
                                 {"VID:Preis", "12.50"}, {"VID:FreigegebenAb", 12}, {"VID:Bewertung", 2}},
                                {{"VID:VideoNr", 2}, {"VID:Titel", "Brazil"}, {"VID:Kategorie", "Komödie"},
                                 {"VID:Preis", "7"}, {"VID:FreigegebenAb", 16}, {"VID:Bewertung", 1}}});
     },
     &db::Video},
    {"Bücher", "BrowseBuecher", "Bücher -[Alle-Sortiert nach Autor]", 5, "Bücher -", "Bücher ",
     "SELECTBUCHKATEGORIE$QUICKWINDOW", "[Filter auf verliehene Bücher]", "Keine Bücher verliehen !",
     "UPDATEBUECHER$QUICKWINDOW", "?BUCH:VerliehenAn", "?BUCH:Kategorie", "?BUK:Kategorie", "Buchkategorie erfassen",
     "Kategorie", kBookTitel1,
     [] {
       StoreRecords(db::Buchkategorie, Categories("BUK:Kategorie", {"Krimi", "Komödie"}));
       StoreRecords(db::Buecher, {{{"BUCH:BuchNr", 1}, {"BUCH:Titel1", "Alphaville"}, {"BUCH:Autor1", "Adams"},
                                   {"BUCH:Kategorie", "Krimi"}, {"BUCH:Preis", "12.50"}},
                                  {{"BUCH:BuchNr", 2}, {"BUCH:Titel1", "Brazil"}, {"BUCH:Autor1", "Brecht"},
                                   {"BUCH:Kategorie", "Komödie"}, {"BUCH:Preis", "7"}}});
     },
     &db::Buecher},
};

class ShelfTest : public ::testing::TestWithParam<Shelf> {
 protected:
  void SetUp() override {
    // Without an overwrite option copy_file throws if the target exists, so each test needs a
    // working directory that has no DATETIME yet.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    // Must come before StartProcedure, because the tests expect the items on the browse's first
    // page.
    GetParam().store();
    driver.StartProcedure(GetParam().browse);
  }
  // The select lists also call their list "?Browse:1", so this reads titles only while the driver
  // is using the browse's window.
  Rows Titles() const { return Column(driver, "?Browse:1", GetParam().titleCell); }
  // Address 1 stored, the first item's form opened, and that address typed as its borrower.
  void LendTheFirstItemToAddress1() {
    StoreAddress(1, "Berger", "Anna", "0228 4711");
    // ChooseRow counts from 1, unlike an index into the rows.
    driver.ChooseRow("?Browse:1", 1);
    driver.Press("?Change");
    driver.UseWindow(GetParam().formLabel);
    driver.Type(GetParam().lending, "1");
    // Confirms that the number was resolved to its address. The form is left open and in use, and
    // pressing OK is up to the caller.
    EXPECT_EQ(driver.Text("?ADR:Name"), "Berger");
  }

  Driver driver;
};

TEST_P(ShelfTest, TheTitleFollowsTheTabsAndTheCategoryChosenInTheSelectList) {
  const Shelf& s = GetParam();
  ASSERT_EQ(driver.Title(), s.initialTitle) << driver.Describe();
  EXPECT_EQ(driver.Value("?CurrentTab"), s.defaultTab);
  EXPECT_EQ(Titles(), (Rows{"Alphaville", "Brazil"}));
  // 12,50 and 7,00 added up, shown with a decimal comma.
  EXPECT_EQ(driver.Text("?SummePreis"), "19,50");

  driver.ChooseTab("Kategorie");
  EXPECT_EQ(driver.Title(), std::string(s.tabPrefix) + "[Kategorie -]");
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 0u) << "no category chosen yet";
  driver.Press("?Categorie");
  driver.UseWindow(s.selectLabel);
  ASSERT_EQ(driver.Rows("?Browse:1"), (Rows{"Komödie", "Krimi"}));
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Select");
  driver.UseWindow("");
  EXPECT_EQ(driver.Title(), std::string(s.categoryPrefix) + "[Kategorie -Krimi]");
  // The category narrows both the rows and the total: only Alphaville is in Krimi, so 12,50
  // remains.
  EXPECT_EQ(Titles(), (Rows{"Alphaville"}));
  EXPECT_EQ(driver.Text("?SummePreis"), "12,50");

  driver.ChooseTab("Verliehen");
  EXPECT_EQ(driver.Title(), std::string(s.tabPrefix) + s.lentSuffix);
  // The stored items name no borrower, so the lent tab starts out empty.
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 0u);
  EXPECT_EQ(driver.Text("?VerleihInfo"), s.lentEmpty);
}

TEST_P(ShelfTest, AnItemLentInItsFormShowsItsBorrowerOnTheLentTab) {
  LendTheFirstItemToAddress1();
  driver.Press("?OK");
  driver.UseWindow("");

  driver.ChooseTab("Verliehen");
  EXPECT_EQ(Titles(), (Rows{"Alphaville"}));
  EXPECT_EQ(driver.Text("?VerleihInfo"), "Berger,Anna () 0228 4711");
  // The total covers the rows of the current tab, so Brazil's 7 is not in it.
  EXPECT_EQ(driver.Text("?SummePreis"), "12,50");
}

// Another station deletes the item the row shows: Change beeps, and the rebuilt page
// comes with its total at once, not at the window's next focus.
TEST_P(ShelfTest, TheTotalFollowsThePageRebuiltForAnItemDeletedElsewhere) {
  const Shelf& s = GetParam();
  driver.ChooseRow("?Browse:1", 1);
  ASSERT_TRUE(store::Open(*s.file));
  // In record order the first Next reads the item stored first, Alphaville, which is also the
  // browse's row 1; Delete then removes the record just read.
  store::SetRecordOrder(*s.file);
  ASSERT_TRUE(store::Next(*s.file));
  ASSERT_TRUE(store::Delete(*s.file));
  store::Close(*s.file);
  // Taken just before the press so that earlier beeps do not count.
  const int beeps = driver.Beeps();
  driver.Press("?Change");
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(driver.Title(), s.initialTitle) << "no form";
  EXPECT_EQ(Titles(), (Rows{"Brazil"}));
  // 19,50 less the deleted item's 12,50.
  EXPECT_EQ(driver.Text("?SummePreis"), "7,00");
}

// A borrower number must name an address at OK, also one typed while the address list
// was closed; 0 is not lent.
TEST_P(ShelfTest, ABorrowerThatNamesNoAddressIsRefusedAtOk) {
  const Shelf& s = GetParam();
  // Also the address typed while it was there, and deleted by another station before OK.
  LendTheFirstItemToAddress1();
  StoreAddress(2, "Kunz", "Karl", "");  // the address list still has one to show
  ASSERT_TRUE(store::Open(db::Adressen));
  // Get looks up by the key's field in the record buffer, so the number is set first; Delete then
  // acts on the record that Get found.
  ADR.AdressNr = 1;
  ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
  ASSERT_TRUE(store::Delete(db::Adressen));
  store::Close(db::Adressen);
  // A round with an empty string types nothing, so OK meets the number 1 entered earlier, whose
  // address has just been deleted. The other rounds type a number that no address has.
  for (const char* number : {"", "9", "-1"}) {
    SCOPED_TRACE(number);
    if (*number) {
      driver.Type(s.lending, number);
      // An unknown number brings up the address list. Closing it without a choice leaves the
      // number in the form, which is the state OK has to refuse.
      driver.UseWindow("SELECTADRESS$QUICKWINDOW");
      driver.Press("?Close");
      driver.UseWindow(s.formLabel);
    }
    driver.Press("?OK");
    ASSERT_TRUE(driver.PendingModal()) << driver.Describe();
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.Messages().back().box.caption, "Field Contents Error");
    // Adding 1 skips the "?", so the videos' message names VID:VerliehenAn.
    EXPECT_EQ(driver.Messages().back().box.text,
              std::string("The value for ") + (s.lending + 1) + " must be found in the Adressen file.");
  }
  // Taken after the refusals with the form still open. Had a refused OK saved anyway, its borrower
  // would be in this snapshot and the comparison after saving 0 would fail.
  const Rows before = s.file == &db::Video ? StoredVideos() : StoredBooks();
  driver.Type(s.lending, "0");
  driver.Press("?OK");
  driver.UseWindow("");
  EXPECT_EQ(driver.Title(), s.initialTitle) << "saved and closed";
  EXPECT_EQ(s.file == &db::Video ? StoredVideos() : StoredBooks(), before) << "not lent, as before";
}

TEST_P(ShelfTest, ACategoryTypedInTheFormIsAddedOnTheWayButNeverTwiceInAnotherCase) {
  const Shelf& s = GetParam();
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Change");
  driver.UseWindow(s.formLabel);
  // A category not yet stored opens the category form on the way, and the item's form waits until
  // that one is done.
  driver.Type(s.categoryCombo, "Western");
  driver.UseWindow("");
  ASSERT_EQ(driver.Title(), s.categoryTitle) << driver.Describe();
  // Differs from the stored "Krimi" only in case, and the key still counts it as a duplicate.
  driver.Type(s.categoryEntry, "KRIMI");
  driver.Press("?OK");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Messages().back().box.text,
            std::string("Adding this record creates a duplicate entry for the key:") + s.categoryKeyLabel);
  driver.Type(s.categoryEntry, "Western");
  driver.Press("?OK");
  driver.UseWindow(s.formLabel);
  // The name saved in the category form is the one the item's form now holds.
  EXPECT_EQ(driver.Text(s.categoryCombo), "Western");
  driver.Press("?OK");
  driver.UseWindow("");
  driver.ChooseTab("Kategorie");
  driver.Press("?Categorie");
  driver.UseWindow(s.selectLabel);
  // Three names and no "KRIMI": the refused entry was not stored. Western sorts last, hence row 3
  // below.
  EXPECT_EQ(driver.Rows("?Browse:1"), (Rows{"Komödie", "Krimi", "Western"}));
  driver.ChooseRow("?Browse:1", 3);
  driver.Press("?Select");
  driver.UseWindow("");
  // Alphaville was stored under Krimi, so finding it under Western shows that the item's own save
  // carried the new category.
  EXPECT_EQ(Titles(), (Rows{"Alphaville"}));
}

// Named by the browse, since a test name has to be plain ASCII letters and digits and "Bücher" is
// not.
INSTANTIATE_TEST_SUITE_P(Collections, ShelfTest, ::testing::ValuesIn(kShelves),
                         [](const auto& info) { return std::string(info.param.browse); });

class VideoFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    StoreRecords(db::Videokategorie, Categories("VIDK:Kategorie", {"Krimi"}));
    const auto video = [](int number, int cassette, const char* titel) {
      return FieldValues{{"VID:VideoNr", number}, {"VID:KassetteNr", cassette}, {"VID:Titel", titel},
                         {"VID:Kategorie", "Krimi"}, {"VID:FreigegebenAb", 6}, {"VID:Bewertung", 1}};
    };
    // The higher number is stored first, so the next number 6 can only follow from the highest
    // one: counting the records or adding 1 to the last stored one would give 3.
    StoreRecords(db::Video, {video(5, 1, "Alphaville"), video(2, 2, "Brazil")});
    // Actors belong to a video through SCH:VIDEONR alone: two to Alphaville, one to Brazil.
    StoreRecords(db::Schauspieler, {{{"SCH:VIDEONR", 5}, {"SCH:NAME", "Anna Karina"}},
                                    {{"SCH:VIDEONR", 5}, {"SCH:NAME", "Eddie Constantine"}},
                                    {{"SCH:VIDEONR", 2}, {"SCH:NAME", "Jonathan Pryce"}}});
    driver.StartProcedure("BrowseVideos");
  }
  Driver driver;
};

TEST_F(VideoFormTest, ANewVideoTakesTheNextNumberAndRefusesValuesOutsideTheirRanges) {
  driver.Press("?Insert");
  ASSERT_EQ(driver.Title(), "Videos  (New)") << driver.Describe();
  EXPECT_EQ(driver.Text("?VID:VideoNr"), "6");
  EXPECT_EQ(driver.Text("?VID:FreigegebenAb"), "6");
  EXPECT_EQ(driver.Text("?VID:Bewertung"), "1");

  struct Case {
    const char* control;
    const char* typed;
    const char* refusal;  // message 10's text, or nullptr: taken
  };
  // Each range is tried just outside and exactly on both its ends, so a bound moved by one fails.
  const Case cases[] = {
      {"?VID:FreigegebenAb", "2", "The value of VID:FreigegebenAb must be between 3 and 18."},
      {"?VID:FreigegebenAb", "19", "The value of VID:FreigegebenAb must be between 3 and 18."},
      {"?VID:FreigegebenAb", "3", nullptr},
      {"?VID:FreigegebenAb", "18", nullptr},
      {"?VID:Bewertung", "0", "The value of VID:Bewertung must be between 1 and 6."},
      {"?VID:Bewertung", "7", "The value of VID:Bewertung must be between 1 and 6."},
      {"?VID:Bewertung", "1", nullptr},
      {"?VID:Bewertung", "6", nullptr},
  };
  for (const Case& c : cases) {
    driver.Type(c.control, c.typed);
    // A value that is taken must leave no message open, or it would get in the way of the next
    // case.
    if (!c.refusal) {
      EXPECT_FALSE(driver.PendingModal()) << c.control << " " << c.typed;
      continue;
    }
    ASSERT_TRUE(driver.PendingModal()) << c.control << " " << c.typed;
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.Messages().back().box.text, c.refusal);
  }

  // Values the record's fields cannot hold are refused where they are typed.
  const char* unfit[][2] = {{"?VID:KassetteNr", "40000"}, {"?VID:Laufzeit", "70000"},
                            {"?VID:KassettenLaufzeit", "-1"}, {"?VID:Preis", "123456789"},
                            {"?VID:FreigegebenAb", "300"}};
  // These are refused by one beep instead of the range message: 300 is tested here, while 19 in
  // the same field belongs to the cases above.
  for (const auto& [control, typed] : unfit) {
    const int beeps = driver.Beeps();
    driver.Type(control, typed);
    EXPECT_EQ(driver.Beeps(), beeps + 1) << control << " " << typed;
  }
  driver.Press("?Cancel");
  // Rows come in the order they were stored, 5 before 2, not in the browse's title order.
  EXPECT_EQ(StoredVideos(), (Rows{"5|1|Alphaville|Krimi|6|1|0", "2|2|Brazil|Krimi|6|1|0"})) << "nothing half-saved";
}

TEST_F(VideoFormTest, ActorsStayWithAChangedVideoAndGoWithADeletedOne) {
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Change");
  ASSERT_EQ(driver.Title(), "Videos  (Brazil)") << driver.Describe();
  driver.Type("?VID:Titel", "Brazil (1985)");
  // The title changes but the number stays 2, and it is the number that ties Jonathan Pryce to the
  // video.
  driver.Press("?OK");
  driver.UseWindow("");
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Delete");
  ASSERT_EQ(driver.Title(), "Videos  (Alphaville)") << driver.Describe();
  // For a deletion the form only shows the record; its OK carries the deletion out.
  EXPECT_FALSE(driver.Enabled("?VID:Titel"));
  driver.Press("?OK");
  driver.UseWindow("");
  EXPECT_EQ(Column(driver, "?Browse:1", kVideoTitel), (Rows{"Brazil (1985)"}));
  EXPECT_EQ(StoredVideos(), (Rows{"2|2|Brazil (1985)|Krimi|6|1|0"}));
  // Both actors of video 5 went with it, and the one of video 2 outlived the change and the other
  // video's deletion.
  EXPECT_EQ(StoredActors(), (Rows{"2|Jonathan Pryce"}));
}

TEST(BookForm, BooksOfOneNumberStayApartAndKeepTheirAuthorsAndTitles) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  StoreRecords(db::Buchkategorie, Categories("BUK:Kategorie", {"Roman"}));
  // Two books share number 3, so the number alone cannot tell which one a change or deletion
  // means.
  StoreRecords(db::Buecher, {{{"BUCH:BuchNr", 3}, {"BUCH:Titel1", "Erster"}, {"BUCH:Autor1", "Adams"}, {"BUCH:Kategorie", "Roman"}},
                             {{"BUCH:BuchNr", 3}, {"BUCH:Titel1", "Zweiter"}, {"BUCH:Autor1", "Brecht"}, {"BUCH:Kategorie", "Roman"}}});
  Driver driver;
  driver.StartProcedure("BrowseBuecher");
  driver.ChooseTab("BuchNr");
  EXPECT_EQ(Column(driver, "?Browse:1", kBookNr), (Rows{"3", "3"}));

  driver.ChooseTab("Autor1");
  // By author Adams comes first and Brecht second, so row 2 is "Zweiter".
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Change");
  ASSERT_EQ(driver.Title(), "Buchdaten bearbeiten  (Zweiter)") << driver.Describe();
  driver.Type("?BUCH:Titel1", "Dritter");
  driver.Type("?BUCH:Titel2", "Ein Untertitel");
  driver.Type("?BUCH:Autor2", "Zweite Autorin");
  driver.Type("?BUCH:Autor3", "Dritter Autor");
  driver.Press("?OK");
  driver.UseWindow("");
  // The first book must come out untouched; a save that located its record by number alone could
  // have overwritten it.
  EXPECT_EQ(StoredBooks(), (Rows{"3|Erster||Adams|||Roman|0", "3|Dritter|Ein Untertitel|Brecht|Zweite Autorin|Dritter Autor|Roman|0"}));

  driver.Press("?Insert");
  ASSERT_EQ(driver.Title(), "Buchdaten erfassen  (New)") << driver.Describe();
  // One above the highest number in use, 3, although two books carry it.
  EXPECT_EQ(driver.Text("?BUCH:BuchNr"), "4");
  driver.Press("?Cancel");
  driver.UseWindow("");
  // Cancel stores nothing of the book that was offered number 4.
  EXPECT_EQ(StoredBooks().size(), 2u);
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Delete");
  ASSERT_EQ(driver.Title(), "Buchdaten löschen?  (Erster)") << driver.Describe();
  driver.Press("?OK");
  driver.UseWindow("");
  // Only the chosen one of the two books numbered 3 is gone, and the changed one keeps its
  // subtitle and all three authors.
  EXPECT_EQ(StoredBooks(), (Rows{"3|Dritter|Ein Untertitel|Brecht|Zweite Autorin|Dritter Autor|Roman|0"}));
}

}  // namespace
}  // namespace lrd::testing
