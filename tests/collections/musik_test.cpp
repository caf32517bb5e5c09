// The music browse and carrier form as a person works with them: albums added with a
// new musician and category, lending, the tabs, locators and totals.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <filesystem>

#include "collections/music/music.h"
#include "core/store/music_files.h"
#include "core/report/report_handover.h"
#include "music_store.h"
#include "platform/runtime/procedures.h"
#include "stored_records.h"
#include "tests/german_locale.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

// Each test fills the store first, then calls Open() and works through the driver as a user would,
// checking both the windows and the stored records.
class MusikTest : public ::testing::Test {
 protected:
  // copy_file without options throws if the target exists, so a test must start in a working
  // directory that has no DATETIME yet.
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  void Open() {
    driver.StartProcedure("Musik");
    // A failed ASSERT in a helper leaves the helper only; the test that called Open() still runs
    // on.
    ASSERT_EQ(driver.Title(), "Tonträger [Alle -Sortiert nach Musiker/Komponist]") << driver.Describe();
  }
  // The names in list order, so a comparison checks the sorting along with the content.
  Rows Names() const { return Column(driver, "?Browse:1", kAlbumName); }

  Driver driver;
};

TEST_F(MusikTest, AnAlbumAddedWithANewMusicianAndCategoryGetsTheNextNumber) {
  // The single album has number 7, so the next one must be 8: one above the highest number, not
  // the count of albums plus one, which would give 2.
  StoreAlbums({{.number = 7, .name = "Abba", .titel = "Gold", .preis = "9.99"}});
  StoreMusicians({"Abba"});
  Open();
  EXPECT_EQ(driver.Value("?CurrentTab"), 3);
  EXPECT_EQ(Names(), (Rows{"Abba"}));
  EXPECT_EQ(driver.Text("?SummePreis"), "9,99");

  driver.Press("?Insert");
  ASSERT_EQ(driver.Title(), "Tonträger  (New)") << driver.Describe();
  EXPECT_EQ(driver.Text("?MTIT:AlbumNr"), "8");
  EXPECT_EQ(driver.Value("?MTIT:Tonträger"), 3);  // CD
  EXPECT_EQ(driver.Text("?MTIT:Bewertung"), "1");
  // A name the musician file lacks opens the musician form with the name already filled in. OK
  // there stores it and leads back to the album form; the category below goes the same way.
  driver.Type("?MTIT:Name", "Beatles");
  ASSERT_EQ(driver.Title(), "Musiker/Komponist erfassen") << driver.Describe();
  EXPECT_EQ(driver.Text("?MUS:Musiker"), "Beatles");
  driver.Press("?OK");
  driver.Type("?MTIT:Kategorie", "Rock");
  ASSERT_EQ(driver.Title(), "Kategorie erfassen") << driver.Describe();
  driver.Press("?OK");
  driver.Type("?MTIT:Titel", "Abbey Road");
  driver.Type("?MTIT:Preis", "12,50");
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Tonträger [Alle -Sortiert nach Musiker/Komponist]") << driver.Describe();
  EXPECT_EQ(Names(), (Rows{"Abba", "Beatles"}));
  // 9.99 + 12.50 = 22.49: the total includes the new album as soon as the form closes.
  EXPECT_EQ(driver.Text("?SummePreis"), "22,49");
  EXPECT_EQ(StoredAlbums(), (Rows{"7|Abba|Gold||0", "8|Beatles|Abbey Road|Rock|0"}));
  EXPECT_EQ(StoredMusicians(), (Rows{"Abba", "Beatles"}));
  EXPECT_EQ(StoredMusicCategories(), (Rows{"Rock"}));
}

// No window shows the single tracks: they stay with their album and go with it.
TEST_F(MusikTest, TheFormShowsNoSingleTracksAndTheTracksGoWithTheirAlbum) {
  StoreMusicians({"Abba"});
  StoreAlbums({{.number = 1, .name = "Abba", .titel = "Gold", .tracks = {"Waterloo", "SOS"}}});
  Open();
  driver.Press("?Insert");
  ASSERT_EQ(driver.Text("?MTIT:AlbumNr"), "2") << driver.Describe();
  // The number 2 was merely offered: after the cancel the store must still hold album 1 alone.
  driver.Press("?Cancel");
  EXPECT_EQ(StoredAlbums(), (Rows{"1|Abba|Gold||0"}));

  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Change");
  ASSERT_EQ(driver.Title(), "Tonträger  (Abba)") << driver.Describe();
  // The driver throws for a tab or list the window does not have, which is how the absence is
  // proved here.
  EXPECT_THROW(driver.ChooseTab("Einzeltitel"), DriverError);
  EXPECT_THROW(driver.Rows("?Browse:2"), DriverError);
  // Only the call matters, not its result: it would throw if the tab did not exist.
  EXPECT_NO_THROW(driver.Hidden("?Tab:4")) << "the notes tab";
  driver.Press("?OK");
  // Saving the album through its form must leave its tracks and their order untouched.
  EXPECT_EQ(StoredTracks(), (Rows{"1|Waterloo", "1|SOS"}));

  // Delete first shows the album in its form; the record goes when OK is pressed there.
  driver.Press("?Delete");
  ASSERT_EQ(driver.Title(), "Tonträger  (Abba)") << driver.Describe();
  driver.Press("?OK");
  EXPECT_TRUE(StoredAlbums().empty());
  EXPECT_TRUE(StoredTracks().empty());
}

// Under the German desktop's locale the album's running time and price are shown,
// totalled and stored as typed.
TEST_F(MusikTest, UnderAGermanLocaleTheRunningTimeAndThePriceAreKeptAsTyped) {
  // Must stand before the windows open and live to the end of the test, so that input, totals and
  // storing all happen under this locale.
  GermanLocale german;
  StoreMusicians({"Abba"});
  Open();
  driver.Press("?Insert");
  driver.Type("?MTIT:Name", "Abba");
  driver.Type("?MTIT:Laufzeit", "60");
  EXPECT_EQ(driver.Text("?MTIT:Laufzeit"), "60.00");
  driver.Type("?MTIT:Laufzeit", "9.22");
  EXPECT_EQ(driver.Text("?MTIT:Laufzeit"), "9.22");
  driver.Type("?MTIT:Preis", "12,99");
  EXPECT_EQ(driver.Text("?MTIT:Preis"), "12,99");
  driver.Press("?OK");
  EXPECT_EQ(driver.Text("?SummePreis"), "12,99");
  // The store holds both numbers with a point, while the form shows the price with a comma and the
  // running time with a point. Reopening the form below proves the way back from the store as
  // well.
  EXPECT_EQ(StoredRecords(db::Titel, {"MTIT:Laufzeit", "MTIT:Preis"}), (Rows{"9.22|12.99"}));
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Change");
  EXPECT_EQ(driver.Text("?MTIT:Laufzeit"), "9.22");
  EXPECT_EQ(driver.Text("?MTIT:Preis"), "12,99");
  driver.Press("?Cancel");
}

TEST_F(MusikTest, AnAlbumLentToAnAddressOnAPickedDateShowsItsBorrowerOnTheLentTab) {
  StoreAddress(5, "Müller", "Eva", "0711 1");
  StoreMusicians({"Abba", "Queen"});
  // Borrower 99 names no address, which the lent tab has to report in its own words further down.
  StoreAlbums({{.number = 1, .name = "Abba", .titel = "Gold"}, {.number = 2, .name = "Queen", .titel = "Jazz", .lentTo = 99}});
  Open();
  driver.ChooseRow("?Browse:1", 1);
  driver.Press("?Change");
  ASSERT_EQ(driver.Title(), "Tonträger  (Abba)");
  driver.Press("?CallLookup");
  ASSERT_EQ(driver.Title(), "Auswahl / Übersicht Adressen") << driver.Describe();
  driver.Press("?Select");
  EXPECT_EQ(driver.Text("?MTIT:VerliehenAn"), "5");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Müller");
  driver.Press("?DateLookup");
  ASSERT_EQ(driver.Title(), "1.01.2025") << "the calendar starts on today";
  // 1 January 2025 is a Wednesday, the third column of a week that starts on Monday. The same
  // column one row down is therefore the 8th.
  driver.Press("?Row2Col3");
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?MTIT:VerliehenAm"), "8.01.2025");
  driver.Press("?OK");
  EXPECT_EQ(StoredAlbums(), (Rows{"1|Abba|Gold||5", "2|Queen|Jazz||99"}));

  driver.ChooseTab("Verliehen");
  EXPECT_EQ(driver.Title(), "Tonträger [Filter auf verliehene Tonträger]");
  EXPECT_EQ(Column(driver, "?Browse:1", kAlbumNr), (Rows{"1", "2"}));
  EXPECT_EQ(driver.Text("?VerleihInfo"), "Müller,Eva () 0711 1");
  driver.ChooseRow("?Browse:1", 2);
  EXPECT_EQ(driver.Text("?VerleihInfo"), "Adresse nicht gefunden !") << "the text follows the selection";
}

// Every tab's total is the sum the store keeps with the albums, looked up and not summed
// over the table: a kept sum put one cent off behind the store's back shows so.
TEST_F(MusikTest, EveryTabsTotalIsTheSumTheStoreKeeps) {
  StoreMusicCategories({"Pop", "Rock"});
  StoreAlbums({{.number = 1, .name = "Abba", .kategorie = "Pop", .preis = "10.10", .lentTo = 4},
               {.number = 2, .name = "Queen", .kategorie = "Rock", .preis = "20.20"},
               {.number = 3, .name = "AC/DC", .kategorie = "rock", .preis = "0.01"}});
  // A connection of the test's own changes the kept sums directly and is closed again before the
  // music window opens.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open("LD.db", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE _sums_MUSTITEL SET cents = cents + 1", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  Open();
  // The prices add up to 10.10 + 20.20 + 0.01 = 30.31. The extra cent shows that the total comes
  // from the kept sum; adding up the albums would give 30,31.
  EXPECT_EQ(driver.Text("?SummePreis"), "30,32");
  driver.ChooseTab("Verliehen");
  EXPECT_EQ(driver.Text("?SummePreis"), "10,11");
  driver.ChooseTab("Titel");
  EXPECT_EQ(driver.Text("?SummePreis"), "0,01") << "no album has a title";
  driver.ChooseTab("Kategorie");
  driver.Press("?Categorie");
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Select");
  ASSERT_EQ(driver.Title(), "Tonträger [Kategorie -Rock]");
  // Rock and rock have a kept sum each: 20.21 + 0.02 = 20.23 after both were raised.
  EXPECT_EQ(driver.Text("?SummePreis"), "20,23") << "both spellings of the category, each one cent off";
}

TEST_F(MusikTest, TheCategoryTabFiltersByTheCategoryPickedInItsSelectListAndTotalsItsPrices) {
  StoreMusicCategories({"Pop", "Rock"});
  StoreMusicians({"Abba", "AC/DC", "Queen"});
  StoreAlbums({{.number = 1, .name = "Abba", .kategorie = "Pop", .preis = "10.10"},
               {.number = 2, .name = "Queen", .kategorie = "Rock", .preis = "20.20"},
               {.number = 3, .name = "AC/DC", .kategorie = "rock", .preis = "0.01"}});
  Open();
  EXPECT_EQ(driver.Text("?SummePreis"), "30,31");
  driver.ChooseTab("Verliehen");
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  EXPECT_EQ(driver.Text("?VerleihInfo"), "Keine Tonträger verliehen !");
  EXPECT_EQ(driver.Text("?SummePreis"), "") << "the total of the tab's view: 0, which the picture blanks";
  driver.ChooseTab("Kategorie");
  // Until a category is picked the filter is blank: the title ends after the dash, and list and
  // total stay empty.
  EXPECT_EQ(driver.Title(), "Tonträger [Kategorie -]");
  EXPECT_TRUE(driver.Rows("?Browse:1").empty());
  EXPECT_EQ(driver.Text("?SummePreis"), "");
  driver.Press("?Categorie");
  ASSERT_EQ(driver.Title(), "Kategorie [Auswahl]") << driver.Describe();
  driver.ChooseRow("?Browse:1", 2);
  driver.Press("?Select");
  EXPECT_EQ(driver.Title(), "Tonträger [Kategorie -Rock]");
  // AC/DC is filed under "rock" and still belongs to Rock, as the filter ignores case. Its cent is
  // in the total: 20.20 + 0.01 = 20.21.
  EXPECT_EQ(Column(driver, "?Browse:1", kAlbumName), (Rows{"Queen", "AC/DC"}));
  EXPECT_EQ(driver.Text("?SummePreis"), "20,21");

  // An insert from the category tab files the new album under the chosen category.
  driver.Press("?Insert");
  EXPECT_EQ(driver.Text("?MTIT:Kategorie"), "Rock");
  driver.Press("?Cancel");
  // A form that read every category for its drop list leaves the chosen one.
  driver.Press("?Change");
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), "Tonträger [Kategorie -Rock]");
  EXPECT_EQ(Column(driver, "?Browse:1", kAlbumName), (Rows{"Queen", "AC/DC"}));
}

TEST_F(MusikTest, TheReportButtonStartsTheListReportWithTheSelectedTab) {
  // Static, so that the lambda can use it without a capture, and atomic, so that it may be written
  // from another thread than the one that reads it.
  static std::atomic<int> seenTab{0};
  // Kept to be registered again at the end, because the replacement would otherwise stay in force
  // for later tests in this process.
  const runtime::Procedure report = runtime::FindProcedure("MUSIKREPORT");
  runtime::RegisterProcedure("MUSIKREPORT", [] { seenTab = ReportTab; });
  StoreAlbums({{.number = 1, .name = "Abba"}});
  Open();
  ASSERT_TRUE(driver.Enabled("?ButtonReport"));
  driver.ChooseTab("Label");
  driver.Press("?ButtonReport");
  driver.WaitIdle();
  EXPECT_EQ(seenTab, 5);
  driver.Press("?Close");
  runtime::RegisterProcedure("MUSIKREPORT", report);
}

}  // namespace
}  // namespace lrd::testing
