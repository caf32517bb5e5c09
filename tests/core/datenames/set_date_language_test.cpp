/*
 * Runs SetDateLanguage against a DATETIME file that is copied in, built record by record, absent
 * or unreadable, and reads the outcome through MonthName, WeekdayName and DateNames. The names are
 * shared state, so they are reset with InitDateNames before each test or round loads a language.
 * Where a message box may come up, the call runs inside a testing::Driver, which holds it at the
 * box until the test answers.
 */
#include "core/datenames/set_date_language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/datenames/date_name_file.h"
#include "core/datenames/date_names.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"

namespace lrd {
namespace {

struct Name {
  const char* language;
  std::uint8_t subject, number;
  const char* translation;
  const char* abbreviation;
};

// Clears the record before each add so that no field of the previous name carries over. The ASSERT
// macros return from this helper only, so the calling test goes on after a failure in here.
void WriteDateNames(std::initializer_list<Name> names) {
  const auto& file = db::DateTime;
  ASSERT_TRUE(store::Create(file));
  ASSERT_TRUE(store::Open(file));
  for (const auto& n : names) {
    store::Clear(file);
    DT.LANGUAGE = n.language;
    DT.SUBJECT = n.subject;
    DT.NUMBER = n.number;
    DT.TRANSLATION = n.translation;
    DT.ABBREVIATION = n.abbreviation;
    ASSERT_TRUE(store::Add(file));
  }
  ASSERT_TRUE(store::Close(file));
}

TEST(SetDateLanguageTest, ShippedFileHoldsTheGermanNames) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  InitDateNames();
  SetDateLanguage("german");
  EXPECT_EQ(MonthName(3, 0), "März");
  EXPECT_EQ(MonthName(12, 1), "Dez");
  EXPECT_EQ(WeekdayName(1, 0), "Sonntag");
  EXPECT_EQ(WeekdayName(2, 1), "Mo");
  EXPECT_EQ(WeekdayName(5, 0), "Donnerstag");  // 10 characters: not cut
  EXPECT_EQ(DateNames.seasons[1], "Frühling");
  EXPECT_EQ(DateNames.zodiac[5], "Jungfrau");
  EXPECT_EQ(DateNames.dayParts[2], "Nachmittag");
  EXPECT_FALSE(store::IsOpen(db::DateTime));
}

TEST(SetDateLanguageTest, PartialLanguageKeepsTheOtherNames) {
  // Subject 1 fills the months and subject 2 the weekdays, so {2, 7} becomes WeekdayName(7, 1) =
  // "Sa". The "German" and "germanic" rows show that the language must match exactly: months 2 and
  // 4 keep their default names.
  WriteDateNames({{"german", 1, 1, "Januar", "Jan"},
                  {"german", 2, 7, "Samstag", "Sa"},
                  {"german", 1, 13, "Dreizehnter", "Dre"},  // outside the month table
                  {"german", 6, 1, "Falsch", "Fal"},        // no such subject
                  {"German", 1, 2, "Februar", "Feb"},       // another language by spelling
                  {"germanic", 1, 4, "Ostarmanoth", "Ost"},
                  {"dutch", 1, 3, "Maart", "Mrt"}});
  InitDateNames();
  SetDateLanguage("german");
  EXPECT_EQ(MonthName(1, 0), "Januar");
  EXPECT_EQ(WeekdayName(7, 1), "Sa");
  EXPECT_EQ(MonthName(2, 0), "Februari");
  EXPECT_EQ(MonthName(3, 0), "March");
  EXPECT_EQ(MonthName(4, 0), "April");
  EXPECT_EQ(WeekdayName(1, 0), "Sunday");

  // A second language overlays the names loaded before.
  SetDateLanguage("dutch");
  EXPECT_EQ(MonthName(3, 1), "Mrt");
  EXPECT_EQ(MonthName(1, 0), "Januar");
}

// Gives an empty request both when nothing is pending and when the pending modal is of another
// kind, so a missing box shows up as a failed comparison of the caption.
ui::MessageBoxRequest PendingBox(const testing::Driver& driver) {
  auto pending = driver.PendingModal();
  if (!pending) return {};
  auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request);
  return box ? *box : ui::MessageBoxRequest{};
}

// Without the file the stop box offers to end the program or to go on with the names
// loaded so far; the missing file is not created.
TEST(SetDateLanguageTest, MissingFileStopBox) {
  for (const char* answer : {"Ignore", "Abort"}) {
    testing::Driver driver;
    InitDateNames();
    // Tells the two answers apart: after Ignore the call returns and sets the flag, after Abort
    // the program halts inside the call and it stays false.
    bool returned = false;
    driver.Start([&] {
      SetDateLanguage("german");
      returned = true;
    });
    auto box = PendingBox(driver);
    EXPECT_EQ(box.caption, "Stop");
    EXPECT_EQ(box.text, "File Not Found");
    EXPECT_EQ(box.buttons, ui::button::Abort | ui::button::Ignore);
    driver.AnswerMessage(answer);
    EXPECT_EQ(returned, std::string(answer) == "Ignore");
    EXPECT_EQ(driver.Halted(), std::string(answer) == "Abort");
    EXPECT_EQ(MonthName(1, 0), "Januari");
    EXPECT_FALSE(std::filesystem::exists("DATETIME"));
  }
}

TEST(SetDateLanguageTest, UnreadableFileStopBox) {
  { std::ofstream("DATETIME") << std::string(5000, 'x'); }
  testing::Driver driver;
  InitDateNames();
  driver.Start([] { SetDateLanguage("german"); });
  EXPECT_EQ(PendingBox(driver).caption, "Stop");
  driver.AnswerMessage("Ignore");
  EXPECT_FALSE(driver.Running());
  EXPECT_EQ(MonthName(1, 0), "Januari");
}

std::string Bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's own file is only read: an empty one is not made into a store, and no
// file is written beside it.
TEST(SetDateLanguageTest, FileIsNeverChanged) {
  struct Case {
    const char* what;
    bool shipped;
    std::filesystem::perms perms;
  };
  // The empty file must bring up the stop box; the write-protected one must load without a box and
  // give month 3 as "März".
  for (const Case& c : {Case{"empty", false, std::filesystem::perms::owner_all},
                        Case{"shipped, write-protected", true, std::filesystem::perms::owner_read}}) {
    SCOPED_TRACE(c.what);
    // copy_file reports an error when its target already exists, so the file of the round before
    // has to go first.
    std::filesystem::remove("DATETIME");
    if (c.shipped) std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    else std::ofstream("DATETIME").close();
    std::filesystem::permissions("DATETIME", c.perms);
    const std::string before = Bytes("DATETIME");
    testing::Driver driver;
    InitDateNames();
    driver.Start([] { SetDateLanguage("german"); });
    if (!c.shipped) {
      EXPECT_EQ(PendingBox(driver).caption, "Stop");
      driver.AnswerMessage("Ignore");
    }
    EXPECT_FALSE(driver.Running());
    EXPECT_EQ(MonthName(3, 0), c.shipped ? "März" : "March");
    EXPECT_EQ(Bytes("DATETIME"), before);
    // SQLite gives these suffixes to its write-ahead log and shared-memory files.
    EXPECT_FALSE(std::filesystem::exists("DATETIME-wal"));
    EXPECT_FALSE(std::filesystem::exists("DATETIME-shm"));
    // Gives the owner full rights again, so that the write protection does not outlast the round.
    std::filesystem::permissions("DATETIME", std::filesystem::perms::owner_all);
  }
}

}  // namespace
}  // namespace lrd
