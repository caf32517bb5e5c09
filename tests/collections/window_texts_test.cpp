// The tooltips and status-bar texts the collection windows give their controls.
#include <gtest/gtest.h>

#include <filesystem>

#include "music_store.h"
#include "platform/testing/driver.h"

namespace lrd::testing {
namespace {

// An empty expected text is a check too: that control must report no tip or no status text.
TEST(CollectionWindowTexts, ListsButtonsAndEntriesCarryTheirTipsAndStatusTexts) {
  // copy_file throws when the target exists, so the copy stands before the loop and the test must
  // start in a directory without DATETIME.
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  struct Case {
    const char* procedure;
    const char* control;
    const char* tip;
    const char* status;
  };
  // The same words can be a tip in one window and a status text in another: "Browsing Records" is
  // the tip in BrowseVideos but the status text in Software. The two blanks in "Daten  löschen"
  // for BrowseBuecher are part of the expected text.
  for (const Case& c : {Case{"BrowseVideos", "?Browse:1", "Browsing Records", ""},
                        Case{"Software", "?Browse:1", "", "Browsing Records"},
                        Case{"Musik", "?Browse:1", "", ""},
                        Case{"BrowseBuecher", "?Delete", "Daten  löschen", ""},
                        Case{"Software", "?Delete", "Daten löschen", ""},
                        Case{"Musik", "?VerleihInfo", "Verliehen an...", ""},
                        Case{"SelectVideokategorie", "?Browse:1", "Browsing Records", ""},
                        Case{"SelectSoftwareKategorie", "?Browse:1", "", "Browsing Records"},
                        Case{"SelectWerkzeugKategorie", "?Browse:1", "", "Browsing Records"},
                        Case{"SelectBuchkategorie", "?Browse:1", "", ""}}) {
    SCOPED_TRACE(std::string(c.procedure) + " " + c.control);
    // A new driver per case, so no window of the previous procedure is still open.
    Driver driver;
    driver.StartProcedure(c.procedure);
    EXPECT_EQ(driver.Tip(c.control), c.tip);
    EXPECT_EQ(driver.StatusText(c.control), c.status);
  }
}

TEST(CollectionWindowTexts, TheSoftwareDistributorSaysWhyItIsAnAddressNumber) {
  std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
  Driver driver;
  driver.StartProcedure("Software");
  driver.Press("?Insert");
  // The fields checked below belong to the form, so a wrong window ends the test here.
  ASSERT_EQ(driver.Title(), "Software-daten erfassen") << driver.Describe();
  EXPECT_EQ(driver.Tip("?SW:VertriebNr"), "AdressNr");
  EXPECT_EQ(driver.StatusText("?SW:VertriebNr"), "wg. Ankoppelung an Adress DB");
  EXPECT_EQ(driver.Tip("?SW:VerliehenAn"), "");
  EXPECT_EQ(driver.Tip("?Cancel"), "Aktion abbrechen");
}

}  // namespace
}  // namespace lrd::testing
