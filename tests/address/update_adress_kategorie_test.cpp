/*
 * Checks the category form for inserting (request 1), changing (2) and deleting (3), including
 * what a rename or delete does to the addresses using the category. Call fills the ADR1 buffer,
 * reads the stored record when the request needs one, and starts the form. The driver then types
 * and answers message boxes while the form waits. Response 1 means the request was carried out and
 * 2 that it was given up; the stored tables are compared separately, since a response alone does
 * not show what was written.
 */
#include "address/update_adress_kategorie.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/store/address_files.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/ui/message_box.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

class UpdateAdressKategorieTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // Calls the form with the category `text` in the buffer; a change or delete reads it first.
  void Call(int request, const std::string& text) {
    driver.Start(CallFormWith(UpdateAdressKategorie, request,
                              [request, text] {
                                // Clearing comes first, otherwise it would wipe the category just
                                // set. That text is both the starting value of an insert and the
                                // key by which a change or delete finds its record.
                                store::Clear(db::AdressKategorie);
                                ADR1.Kategorie = text;
                                if (request != 1) ReadForForm("AdressKategorie", "ADR1:KEYKATEGORIE");
                              },
                              call));
  }
  // The message box waiting for an answer.
  ui::MessageBoxRequest Box() const {
    const auto pending = driver.PendingModal();
    const auto* box = pending ? std::get_if<ui::MessageBoxRequest>(&pending->request) : nullptr;
    return box ? *box : ui::MessageBoxRequest{.caption = "<none>"};
  }

  Driver driver;
  FormCall call;
};

TEST_F(UpdateAdressKategorieTest, AnInsertAddsTheCategoryTheCallerTyped) {
  std::string buffer;
  // The local is captured by reference, so the form has to return before this test ends. It shows
  // that the added category is still in ADR1 for the caller afterwards.
  call.after = [&buffer] { buffer = ADR1.Kategorie.str(); };
  Call(1, "Verein");
  EXPECT_EQ(driver.Title(), "Kategorie erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "Verein");
  driver.Press("?OK");
  EXPECT_FALSE(driver.Running());
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(buffer, "Verein");
  EXPECT_EQ(StoredCategories(), Rows{"Verein"});
}

TEST_F(UpdateAdressKategorieTest, AnExistingCategoryInAnyLetterCaseIsADuplicate) {
  StoreCategory("Verein");
  // The category key ignores letter case, so VEREIN collides with Verein. The refused insert keeps
  // the form open with the typed text, and Cancel leaves the stored spelling as it was.
  Call(1, "VEREIN");
  driver.Press("?OK");
  EXPECT_EQ(Box().text, "Adding this record creates a duplicate entry for the key:Kategorie");
  driver.AnswerMessage("OK");
  EXPECT_TRUE(driver.Running());
  EXPECT_EQ(driver.Focus(), 4);  // the entry
  EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "VEREIN");
  driver.Press("?Cancel");
  EXPECT_EQ(call.response, 2);
  EXPECT_EQ(StoredCategories(), Rows{"Verein"});
}

TEST_F(UpdateAdressKategorieTest, ABlankCategoryIsRefusedWithTheFocusOnTheEntry) {
  // The insert runs against an empty table, and Alt is stored just before the change. Three spaces
  // count as blank in both; the refusal shows in the form staying open with the focus on the
  // entry, without a message.
  for (int request : {1, 2}) {
    if (request == 2) StoreCategory("Alt");
    Call(request, request == 1 ? "" : "Alt");
    driver.Type("?ADR1:Kategorie", "   ");
    driver.Press("?OK");
    EXPECT_TRUE(driver.Running()) << request;
    EXPECT_EQ(driver.Focus(), 4);
    EXPECT_TRUE(driver.Messages().empty());
    driver.Press("?Cancel");
    EXPECT_EQ(call.response, 2);
  }
  EXPECT_EQ(StoredCategories(), Rows{"Alt"});
}

TEST_F(UpdateAdressKategorieTest, AChangeWithoutAnEditAnswers1AndARenameReachesTheAddresses) {
  StoreCategory("Verein");
  StoreAddress(1, "Meier", "Verein");
  Call(2, "Verein");
  EXPECT_EQ(driver.Title(), "Kategorie bearbeiten  (Adresskategorie)");
  // OK without an edit still answers 1, so a caller cannot conclude from the response that the
  // record was altered.
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);

  Call(2, "Verein");
  driver.Type("?ADR1:Kategorie", "Sport");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCategories(), Rows{"Sport"});
  // The rename was made in the category table, yet address 1 follows it from Verein to Sport.
  EXPECT_EQ(StoredAddressCategories(), Rows{"1|Sport"});
}

TEST_F(UpdateAdressKategorieTest, ADeleteRequestDeletesAtOnceWithoutAWindow) {
  StoreCategory("Verein");
  StoreAddress(1, "Meier", "Verein");
  // The request completes inside Call, with no key press needed. The address itself is kept and
  // loses just its category, hence the empty part after the bar in "1|".
  Call(3, "Verein");
  EXPECT_FALSE(driver.Running());
  EXPECT_TRUE(driver.WindowTitles().empty());
  EXPECT_EQ(call.response, 1);
  EXPECT_TRUE(StoredCategories().empty());
  EXPECT_EQ(StoredAddressCategories(), Rows{"1|"});
}

TEST_F(UpdateAdressKategorieTest, AFailedDeleteGivenUpAnswers2) {
  // Two boxes appear one after the other and must be answered in that order: the first takes OK,
  // and the second asks whether to try again. Both No and Cancel end the request.
  for (const char* answer : {"No", "Cancel"}) {
    Call(3, "Fehlt");  // not stored: the delete cannot read it
    EXPECT_EQ(Box().caption, "Record Retrieval Error");
    driver.AnswerMessage("OK");  // the integrity routine's own message
    EXPECT_EQ(Box().caption, "Record Update Error");
    driver.AnswerMessage(answer);
    EXPECT_FALSE(driver.Running());
    EXPECT_EQ(call.response, 2);
  }
}

TEST_F(UpdateAdressKategorieTest, AfterAnotherStationsChangeTheHistoryKeyBringsBackWhatWasTyped) {
  StoreCategory("Verein");
  Call(2, "Verein");
  driver.Type("?ADR1:Kategorie", "Sport");
  {
    // Another station renames the category meanwhile.
    ADR1.Kategorie = "Verein";
    ASSERT_TRUE(store::Open(db::AdressKategorie));
    // The key field must hold the old name for the lookup, and the new name may be set only after
    // the read, because Put writes back the record just read.
    ASSERT_TRUE(store::Get(db::AdressKategorie, *db::AdressKategorie.key("ADR1:KEYKATEGORIE")));
    ADR1.Kategorie = "Club";
    ASSERT_TRUE(store::Put(db::AdressKategorie));
    store::Close(db::AdressKategorie);
  }
  // The form was opened on Verein but now finds Club in the store, so it writes nothing and shows
  // the stored value. The history key brings Sport back into the entry, and the second OK succeeds
  // because the form now starts from Club.
  driver.Press("?OK");
  ASSERT_EQ(Box().caption, "Record Was Not Updated");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "Club");
  driver.Key("?ADR1:Kategorie", "Ctrl+'");
  EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "Sport");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCategories(), Rows{"Sport"});
}

}  // namespace
}  // namespace lrd::testing
