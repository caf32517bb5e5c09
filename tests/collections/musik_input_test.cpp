// What the music windows do with input that does not fit: prices, ratings and years
// beyond their fields, quotes and percent signs in locators and categories, a borrower
// number that names no address, a musician still named by an album.
#include <gtest/gtest.h>

#include <filesystem>

#include "collections/music/music.h"
#include "core/store/music_files.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "music_store.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

class MusikInputTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  void Open() { driver.StartProcedure("Musik"); }

  Driver driver;
};

TEST_F(MusikInputTest, PricesRatingsAndYearsBeyondTheirFieldsAreRefusedAndNothingHalfIsSaved) {
  StoreMusicians({"Abba"});
  StoreAlbums({{.number = 1, .name = "Abba", .titel = "Gold", .preis = "9.99"}});
  Open();
  driver.Press("?Change");
  // A price beyond DECIMAL(7,2) and text that is no amount keep the price as it was.
  for (const char* typed : {"100000", "12,3,4", "zehn"}) {
    const int beeps = driver.Beeps();
    driver.Type("?MTIT:Preis", typed);
    EXPECT_EQ(driver.Beeps(), beeps + 1) << typed;
    EXPECT_EQ(driver.Text("?MTIT:Preis"), "9,99") << typed;
  }
  // A year of five characters does not fit the four of its field.
  const int beeps = driver.Beeps();
  driver.Type("?MTIT:Veröffentlichung", "19999");
  EXPECT_TRUE(driver.Beeps() == beeps + 1 || driver.Text("?MTIT:Veröffentlichung") == "1999")
      << driver.Text("?MTIT:Veröffentlichung");
  // Ratings outside 1..6 give message 10, also when OK accepts them all.
  for (const char* rating : {"0", "7"}) {
    driver.Type("?MTIT:Bewertung", rating);
    EXPECT_EQ(BoxText(driver), "The value of MTIT:Bewertung must be between 1 and 6.") << rating;
    driver.AnswerMessage("OK");
  }
  driver.Press("?OK");
  EXPECT_EQ(BoxText(driver), "The value of MTIT:Bewertung must be between 1 and 6.");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Title(), "Tonträger  (Abba)") << "the form stays open";
  driver.Type("?MTIT:Bewertung", "6");
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), "Tonträger [Alle -Sortiert nach Musiker/Komponist]");
  EXPECT_EQ(Column(driver, "?Browse:1", kAlbumPreis), (Rows{"9,99"}));
}

TEST_F(MusikInputTest, QuotesAndPercentSignsAreTextInLocatorsAndCategories) {
  StoreMusicCategories({"100%", "D'n'B", "Rock"});
  StoreAlbums({{.number = 1, .name = "O'Brien", .kategorie = "D'n'B"},
               {.number = 2, .name = "50% Off", .kategorie = "100%"},
               {.number = 3, .name = "Zappa", .kategorie = "Rock"}});
  Open();
  // Typed into the locator entry (typed on the list in the real-window test).
  driver.Type("?MTIT:Name", "O'");
  EXPECT_EQ(driver.Rows("?Browse:1").size(), 3u) << "nothing is lost by a quote";
  EXPECT_EQ(Column(driver, "?Browse:1", kAlbumName)[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)],
            "O'Brien");
  driver.Post("ScrollTop", "?Browse:1");
  driver.Key("?Browse:1", "5");
  driver.Key("?Browse:1", "0");
  driver.Key("?Browse:1", "%");
  EXPECT_EQ(Column(driver, "?Browse:1", kAlbumName)[static_cast<std::size_t>(driver.SelectedRow("?Browse:1") - 1)],
            "50% Off");

  // Each category filters by its own text, a percent sign matching only itself.
  const struct {
    int row;
    const char* title;
    Rows names;
  } filters[] = {{1, "Tonträger [Kategorie -100%]", {"50% Off"}},
                 {2, "Tonträger [Kategorie -D'n'B]", {"O'Brien"}},
                 {3, "Tonträger [Kategorie -Rock]", {"Zappa"}}};
  driver.ChooseTab("Kategorie");
  for (const auto& f : filters) {
    driver.Press("?Categorie");
    driver.ChooseRow("?Browse:1", f.row);
    driver.Press("?Select");
    EXPECT_EQ(driver.Title(), f.title);
    EXPECT_EQ(Column(driver, "?Browse:1", kAlbumName), f.names) << f.title;
  }
}

TEST_F(MusikInputTest, ADropListTakesTheListedSpellingAndABlankNameIsRefusedByItsForm) {
  StoreMusicCategories({"Rock"});
  StoreMusicians({"Abba"});
  Open();
  driver.Press("?Insert");
  driver.Type("?MTIT:Kategorie", "rock");
  EXPECT_EQ(driver.Text("?MTIT:Kategorie"), "Rock") << "the category's own spelling";
  driver.Type("?MTIT:Name", "ABBA");
  EXPECT_EQ(driver.Text("?MTIT:Name"), "Abba");
  // A musician without a name could never be listed: its form keeps asking.
  driver.Type("?MTIT:Name", "Neu");
  ASSERT_EQ(driver.Title(), "Musiker/Komponist erfassen");
  driver.Type("?MUS:Musiker", "");
  const int beeps = driver.Beeps();
  driver.Press("?OK");
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(driver.Title(), "Musiker/Komponist erfassen");
  driver.Press("?Cancel");
  EXPECT_EQ(driver.Text("?MTIT:Name"), "Neu") << "the typed name stays";
  driver.Press("?Cancel");
  EXPECT_EQ(StoredMusicians(), (Rows{"Abba"}));
  EXPECT_TRUE(StoredAlbums().empty());
}

// The musicians' drop list sorts and matches as the lists do: an umlaut with its base
// letter, case ignored, the listed spelling taken.
TEST_F(MusikInputTest, ADropListSortsAndMatchesInTheGermanOrder) {
  StoreMusicians({"Zappa", "Ölkers", "Abba", "Oasis", "ärzte", "Olsen"});
  Open();
  driver.Press("?Insert");
  EXPECT_EQ(driver.Rows("?MTIT:Name"), (Rows{"Abba", "ärzte", "Oasis", "Ölkers", "Olsen", "Zappa"}));
  driver.Type("?MTIT:Name", "ÖLKERS");
  EXPECT_EQ(driver.Text("?MTIT:Name"), "Ölkers");
  driver.Type("?MTIT:Name", "ÄRZTE ");
  EXPECT_EQ(driver.Text("?MTIT:Name"), "ärzte");
  driver.Press("?Cancel");
}

TEST_F(MusikInputTest, ABorrowerNumberThatNamesNoAddressOpensTheAddressListAndShowsNoBorrower) {
  StoreAddress(5, "Müller", "Eva", "");
  StoreMusicians({"Abba"});
  StoreAlbums({{.number = 1, .name = "Abba"}});
  Open();
  driver.Press("?Change");
  // Moving into the number of an album that is not lent opens the list at once.
  driver.Post("Selected", "?MTIT:VerliehenAn");
  ASSERT_EQ(driver.Title(), "Auswahl / Übersicht Adressen") << driver.Describe();
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?MTIT:VerliehenAn"), "0");
  driver.Type("?MTIT:VerliehenAn", "77");
  ASSERT_EQ(driver.Title(), "Auswahl / Übersicht Adressen") << driver.Describe();
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?MTIT:VerliehenAn"), "77") << "the number stays as typed";
  EXPECT_EQ(driver.Text("?ADR:Name"), "");
  driver.Type("?MTIT:VerliehenAn", "5");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Müller");
  driver.Press("?OK");
  EXPECT_EQ(StoredAlbums(), (Rows{"1|Abba|||5"}));
}

TEST_F(MusikInputTest, AMusicianNamedByAnAlbumIsNotDeleted) {
  StoreMusicians({"Abba", "Queen"});
  StoreAlbums({{.number = 1, .name = "Abba"}});
  for (const char* name : {"Abba", "Queen"}) {
    driver.Start([name] {
      store::Open(db::Musiker);
      MUS.Musiker = name;
      store::Get(db::Musiker, *db::Musiker.key("KEYMUSIKER"));
      RequestCode = 3;
      UpdateMusiker();
    }, "UpdateMusiker");
    if (std::string(name) == "Abba") {
      EXPECT_EQ(BoxText(driver), "This record is referenced from the file Titel.  This record cannot be deleted while "
                                 "these references exist.");
      driver.AnswerMessage("OK");
      EXPECT_NE(BoxText(driver), "<none>") << "message 18 offers to try again";
      driver.AnswerMessage("No");
    }
    driver.WaitIdle();
  }
  EXPECT_EQ(StoredMusicians(), (Rows{"Abba"}));
}

// The musician file lacks the performer and the category file is empty: opening the
// album keeps both as stored, and OK passes each through its lookup before saving.
TEST_F(MusikInputTest, AnUnlistedPerformerAndCategoryAreShownAndPassTheirLookupsAtOk) {
  StoreMusicians({"Abba"});
  StoreAlbums({{.number = 1, .name = "Queen", .titel = "Gold", .kategorie = "Rock"}});
  Open();
  driver.Press("?Change");
  EXPECT_EQ(driver.Text("?MTIT:Name"), "Queen");
  EXPECT_EQ(driver.Text("?MTIT:Kategorie"), "Rock");
  driver.Type("?MTIT:Titel", "Innuendo");
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Kategorie erfassen") << driver.Describe();
  driver.Press("?Cancel");
  EXPECT_EQ(driver.Title(), "Tonträger  (Queen)") << "nothing saved: the form stays";
  EXPECT_EQ(StoredAlbums(), Rows{"1|Queen|Gold|Rock|0"});
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Kategorie erfassen") << driver.Describe();
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Musiker/Komponist erfassen") << driver.Describe();
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), "Tonträger [Alle -Sortiert nach Musiker/Komponist]") << driver.Describe();
  EXPECT_EQ(StoredAlbums(), Rows{"1|Queen|Innuendo|Rock|0"});
  EXPECT_EQ(StoredMusicians(), (Rows{"Abba", "Queen"}));
  EXPECT_EQ(StoredMusicCategories(), Rows{"Rock"});
}

}  // namespace
}  // namespace lrd::testing
