/*
 * Drives the address form through a scripted driver and checks both what its window shows and what
 * the store holds afterwards. A test stores its records first, then runs the form through Call
 * with request 1 for an insert, 2 for a change or 3 for a delete, and works its controls by their
 * use names. The form's result arrives in call.response, 1 after a completed OK and 2 after
 * Cancel. Driver and result belong to the fixture, so a test that calls the form twice closes the
 * first one before it starts the next.
 */
#include "address/update_adressen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "address/update_adress_kategorie.h"
#include "address_book.h"
#include "core/store/address_files.h"
#include "platform/os/telephony.h"
#include "platform/runtime/global_lock.h"
#include "platform/store/file.h"
#include "platform/testing/store_lock.h"
#include "platform/ui/window.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

class UpdateAdressenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file without options fails when the target exists, so a test has to start in a working
    // directory that has no DATETIME yet.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    // Typing a missing category calls the category form by name.
    (void)&UpdateAdressKategorie;
  }
  // Calls the form for an insert (primed with `category`) or on the stored address 1.
  void Call(int request, const std::string& category = {}) {
    // The preparation runs later, on the form's own thread, so request and category are captured
    // by value; a reference to the category would outlive the argument it names.
    driver.Start(CallFormWith(UpdateAdressen, request,
                              [request, category] {
                                // Clearing first keeps field values of an earlier call, or of the
                                // records just stored, out of the form.
                                store::Clear(db::Adressen);
                                ADR.Kategorie = category;
                                // The number serves as the key that ReadForForm looks up for a
                                // change or a delete. An insert reads nothing, and the form
                                // replaces the 1 with its own next number.
                                ADR.AdressNr = 1;
                                if (request != 1) ReadForForm("Adressen", "ADR:KEYADRESSNR");
                              },
                              call));
  }
  // A row is its cells joined by " | ": label, number, then four colour values, where -1 stands
  // for no colour of its own.
  Rows Numbers() const { return driver.Rows("?Browse:2"); }

  Driver driver;
  FormCall call;
};

TEST_F(UpdateAdressenTest, InsertWithTwoFurtherNumbersThenCancelLeavesNothing) {
  // The highest stored number is 6, so the new address below gets 7. Berg and his number also show
  // that the cancel removes nothing but the new address's rows.
  StoreAddresses({{.number = 6, .name = "Berg"}});
  StoreFurtherNumber(6, 1, "Büro", "0711");
  Call(1);
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "7");
  driver.Type("?ADR:Name", "Abel");
  driver.ChooseTab("Weitere Rufnummern");
  EXPECT_TRUE(Numbers().empty());
  EXPECT_FALSE(driver.Enabled("?Change:3"));
  EXPECT_FALSE(driver.Enabled("?ButtonTAPI"));
  for (const char* number : {"0171 1", "0171 2"}) {
    driver.Press("?Insert:3");
    EXPECT_EQ(driver.Title(), "Rufnummer erfassen  (New)");
    EXPECT_EQ(driver.Text("?ADR2:AdressNr"), "7");
    driver.Type("?ADR2:Nummer", number);
    driver.Press("?OK");
  }
  EXPECT_EQ(Numbers().size(), 2u);
  // Both numbers are already in the store under address 7 although the address itself has not been
  // confirmed. That is why Cancel has to delete them again and cannot just close the window.
  EXPECT_EQ(StoredFurtherNumbers(), (Rows{"6|1|Büro|0711", "7|1||0171 1", "7|1||0171 2"}));
  driver.Press("?Cancel");
  EXPECT_EQ(call.response, 2);
  EXPECT_EQ(StoredAddressCount(), 1);
  EXPECT_EQ(StoredFurtherNumbers(), Rows{"6|1|Büro|0711"});
}

TEST_F(UpdateAdressenTest, TelephoneNumbersAreYellowAndOnlyTheyCanBeDialled) {
  StoreAddresses({{.number = 1, .name = "Abel", .vorname = "Eva"}});
  StoreFurtherNumber(1, 1, "Handy", "0171 5");
  StoreFurtherNumber(1, 2, "Fax", "0711 9");
  // Same kind as the first number but with nothing to dial: the row is coloured like a telephone
  // number, yet the dial button has to stay off.
  StoreFurtherNumber(1, 1, "Alt", "");
  os::CallRecorder calls;
  Call(2);
  EXPECT_EQ(driver.Title(), "Adresse bearbeiten  (Abel)");
  driver.ChooseTab("Weitere Rufnummern");
  EXPECT_EQ(Numbers(), (Rows{"Handy | 0171 5 | -1 | 65535 | -1 | -1", "Fax | 0711 9 | -1 | -1 | -1 | -1",
                             "Alt |  | -1 | 65535 | -1 | -1"}));
  // Dialling needs kind 1 and a number that is not empty. Row 1 has both, row 2 is of kind 2, and
  // row 3 is of kind 1 but empty.
  const bool dialable[] = {true, false, false};
  for (int row = 1; row <= 3; ++row) {
    driver.ChooseRow("?Browse:2", row);
    EXPECT_EQ(driver.Enabled("?ButtonTAPI"), dialable[row - 1]) << row;
  }
  driver.ChooseTab("Allgemein");
  driver.Type("?ADR:Vorname", "Ida");  // the address as edited
  driver.ChooseTab("Weitere Rufnummern");
  driver.ChooseRow("?Browse:2", 1);
  driver.Press("?ButtonTAPI");
  ASSERT_EQ(calls.Calls().size(), 1u);
  EXPECT_EQ(calls.Calls()[0], (os::CallRequest{"0171 5", "", "Abel", "Ida"}));
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
}

TEST_F(UpdateAdressenTest, AMissingCategoryIsAddedThroughTheCategoryForm) {
  StoreCategory("Familie");
  Call(1);
  driver.Type("?ADR:Kategorie", "Verein");
  EXPECT_EQ(driver.Title(), "Kategorie erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "Verein");
  // Cancelling the category form stores no category but leaves the typed text in the address form,
  // so the user can correct it.
  driver.Press("?Cancel");
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Verein");

  // Only Familie is stored at this point, so the lower-case spelling is still a missing category
  // and opens the category form again.
  driver.Type("?ADR:Kategorie", "verein");
  driver.Press("?OK");  // the category form
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "verein");
  driver.Type("?ADR:Kategorie", "familie");  // a listed one takes the stored spelling
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Familie");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  // Just the confirmed spelling was added; the cancelled Verein left no record.
  EXPECT_EQ(StoredCategories(), (Rows{"Familie", "verein"}));
  EXPECT_EQ(StoredAddressCategories(), Rows{"1|Familie"});
}

TEST_F(UpdateAdressenTest, WithoutCategoriesAChangeShowsTheStoredCategoryAndOkAddsIt) {
  // The address names a category that has no category record, as the category file is empty here.
  StoreAddresses({{.number = 1, .name = "Abel", .category = "Alt"}});
  Call(2);
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Alt");
  driver.Press("?OK");
  ASSERT_EQ(driver.Text("?ADR1:Kategorie"), "Alt") << driver.Describe();
  // The first OK opened the category form instead of saving. This one confirms the category, and
  // the save of the address then completes without a further press.
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredCategories(), Rows{"Alt"});
  EXPECT_EQ(StoredAddressCategories(), Rows{"1|Alt"});
}

TEST_F(UpdateAdressenTest, DeleteShowsTheNumbersReadOnlyAndDeletesThemWithTheAddress) {
  StoreAddresses({{.number = 1, .name = "Abel"}, {.number = 2, .name = "Berg"}});
  StoreFurtherNumber(1, 1, "Handy", "0171");
  StoreFurtherNumber(2, 1, "Büro", "0711");
  Call(3);
  EXPECT_EQ(driver.Title(), "Adresse löschen ?  (Abel)");
  EXPECT_FALSE(driver.Enabled("?CurrentTab"));
  EXPECT_FALSE(driver.Hidden("?Trash"));
  EXPECT_EQ(Numbers(), Rows{"Handy | 0171 | -1 | 65535 | -1 | -1"});
  // The disabled sheet still shows its pages; nothing on them takes input.
  driver.ChooseTab("Weitere Rufnummern");
  // Pages count from 1, so the numbers page is the third one.
  EXPECT_EQ(driver.Value("?CurrentTab"), 3);
  EXPECT_FALSE(driver.Hidden("?Browse:2"));
  EXPECT_FALSE(driver.Enabled("?Browse:2"));
  EXPECT_EQ(Numbers(), Rows{"Handy | 0171 | -1 | 65535 | -1 | -1"});
  EXPECT_FALSE(driver.Enabled("?Insert:3"));
  EXPECT_THROW(driver.Press("?Insert:3"), DriverError);
  EXPECT_THROW(driver.Key("?Browse:2", "Delete"), DriverError);
  driver.ChooseTab("Notizen");
  EXPECT_FALSE(driver.Hidden("?ADR:Notizen"));
  EXPECT_FALSE(driver.Enabled("?ADR:Notizen"));
  driver.ChooseTab("Allgemein");
  EXPECT_THROW(driver.Type("?ADR:Name", "Zorn"), DriverError);
  // Still one window: none of the refused inputs above opened a form for a number.
  EXPECT_EQ(driver.WindowTitles().size(), 1u);
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_EQ(StoredAddressCount(), 1);
  // The number of address 2 survives, so the delete is limited to the rows of the deleted address.
  EXPECT_EQ(StoredFurtherNumbers(), Rows{"2|1|Büro|0711"});
}

TEST_F(UpdateAdressenTest, TheNumbersPopupHasItemsWithoutTextForTheUncaptionedButtons) {
  StoreAddresses({{.number = 1, .name = "Abel"}});
  StoreFurtherNumber(1, 1, "Handy", "0171");
  // The insert gets address number 2, so its list of numbers is empty even though address 1 has
  // one.
  Call(1);
  driver.ChooseTab("Weitere Rufnummern");
  driver.Key("?Browse:2", "MouseRight");
  EXPECT_THROW(driver.ChoosePopup("2"), DriverError) << "greyed on an empty list";
  driver.ChoosePopup("1");
  // The items are separated by "|". The first has an empty text and inserts; the "~" greys the
  // next two, which is why choosing item 2 threw above.
  EXPECT_EQ(driver.Popups().back(), "|~|~|-|&Hilfe!");
  EXPECT_EQ(driver.Title(), "Rufnummer erfassen  (New)");
  driver.Press("?Cancel");
  // The first Cancel closed the number form, this one closes the address form, so that the next
  // Call finds none open.
  driver.Press("?Cancel");

  Call(2);
  driver.ChooseTab("Weitere Rufnummern");
  driver.Key("?Browse:2", "MouseRight");
  driver.ChoosePopup("2");
  // With a row in the list the "~" marks are gone, and item 2 now opens the number for a change.
  EXPECT_EQ(driver.Popups().back(), "|||-|&Hilfe!");
  EXPECT_EQ(driver.Title(), "Rufnummer bearbeiten  (Abel)");
  driver.Press("?Cancel");
  driver.Key("?Browse:2", "MouseRight");
  // Choosing 0 picks no item and opens no form, so the single Cancel that follows closes the
  // address form itself.
  driver.ChoosePopup("0");
  driver.Press("?Cancel");
  EXPECT_EQ(StoredFurtherNumbers(), Rows{"1|1|Handy|0171"});
}

TEST_F(UpdateAdressenTest, TheNumberFieldIsOnGrey) {
  Call(1);
  // The windows belong to the form's thread, so the lock is held while this thread walks through
  // them.
  runtime::LockScope lock;
  for (const ui::Window* w : ui::OpenWindows()) {
    ASSERT_EQ(w->Label(), "UPDATEADRESSEN$QUICKWINDOW");
    EXPECT_EQ(w->Find(w->NumberOf("?ADR:AdressNr"))->background, 0xC0C0C0);
    EXPECT_EQ(w->Find(w->NumberOf("?ADR:Name"))->background, -1);
  }
}

TEST_F(UpdateAdressenTest, TheHistoryKeyRestoresTheLastSavedFieldsButNotTheNumber) {
  Call(1);
  driver.Type("?ADR:Name", "Abel");
  driver.Type("?ADR:Ort", "Ulm");
  driver.Press("?OK");
  Call(1);
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "2");
  // The key restores the field it is pressed in and no other: Name comes back as Abel while Ort,
  // saved as Ulm, stays empty.
  driver.Key("?ADR:Name", "Ctrl+'");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Abel");
  EXPECT_EQ(driver.Text("?ADR:Ort"), "");
  // The last saved number was 1. Restoring it would give the new address a number already in use,
  // so the field has to stay at 2.
  driver.Key("?ADR:AdressNr", "Ctrl+'");
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "2");
  driver.Press("?OK");
  EXPECT_EQ(StoredAddressCount(), 2);
}

// The notes hold 400 characters: what is typed beyond them is cut when the control is
// taken, and the stored address keeps 400.
TEST_F(UpdateAdressenTest, NotesKeepTheirDeclaredSize) {
  StoreAddresses({{.number = 1, .name = "Abel"}});
  Call(2);
  driver.ChooseTab("Notizen");
  driver.Type("?ADR:Notizen", std::string(10000, 'n'));
  EXPECT_EQ(driver.Text("?ADR:Notizen"), std::string(400, 'n'));
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  store::Open(db::Adressen);
  // Get looks the record up by the key fields in the buffer, so the number is set before the call.
  ADR.AdressNr = 1;
  ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
  EXPECT_EQ(ADR.Notizen, std::string(400, 'n'));
  store::Close(db::Adressen);
}

// Another station holds the store's write lock while a change is saved, and the save
// would first create the tables its rules reach: it fails with the framing message
// after the recovery wait and offers to try again; Cancel keeps the form open with what
// was typed, and OK once the lock is gone saves it.
TEST_F(UpdateAdressenTest, ASaveThatCannotGetTheLockKeepsTheFormAndItsValues) {
  StoreAddresses({{.number = 1, .name = "Abel"}});
  Call(2);
  driver.Type("?ADR:Name", "Abelmann");
  // The lock is taken only after the form is open and the name typed, so that it is the save that
  // meets it and not the opening.
  StoreLock lock;
  ASSERT_TRUE(lock.held());
  LockClock clock;
  driver.Press("?OK");
  auto pending = driver.PendingModal();
  ASSERT_TRUE(pending);
  auto* box = std::get_if<ui::MessageBoxRequest>(&pending->request);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, "Transaction Framing Error") << box->text;
  EXPECT_GE(LockClock::waitedMs(), 12000);
  driver.AnswerMessage("OK");
  pending = driver.PendingModal();
  ASSERT_TRUE(pending);
  // box points into the request held by pending. Assigning the next modal to pending ends that
  // object's old value, so the pointer has to be fetched again.
  box = std::get_if<ui::MessageBoxRequest>(&pending->request);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, "Record Update Error");
  driver.AnswerMessage("Cancel");
  EXPECT_FALSE(driver.Halted());
  EXPECT_EQ(driver.Title(), "Adresse bearbeiten  (Abel)");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Abelmann");
  lock.Release();
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_FALSE(driver.Running());
  // The record is read back from the file, because the form's own buffer would show the typed name
  // even without a save.
  store::Open(db::Adressen);
  ADR.AdressNr = 1;
  ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
  EXPECT_EQ(ADR.Name.str(), "Abelmann");
  store::Close(db::Adressen);
}

}  // namespace
}  // namespace lrd::testing
