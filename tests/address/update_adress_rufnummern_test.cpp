/*
 * Tests the form that inserts, changes or deletes one further number of address 7. Call prepares
 * the ADR and ADR2 buffers as a caller would and starts the form with request 1, 2 or 3; the
 * outcome is then read from call.response, the messages and the stored numbers. A hook in
 * call.after runs once the form has returned and checks whether the number left in the buffers can
 * be dialled.
 */
#include "address/update_adress_rufnummern.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "address/dialling.h"
#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "platform/os/telephony.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/testing/store_record.h"
#include "update_form_calls.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

class UpdateAdressRufnummernTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    // The form refuses to store a number whose address is gone, so address 7 has to exist before a
    // test saves one.
    StoreRecord(db::Adressen, [] {
      ADR.AdressNr = 7;
      ADR.Name = "Meier";
    });
  }
  // Calls the form for address 7 "Meier"; a change or delete on its first stored number.
  void Call(int request) {
    driver.Start(CallFormWith(UpdateAdressRufnummern, request,
                              [request] {
                                ADR.AdressNr = 7;
                                // The trailing blanks imitate a padded field; the titles and the
                                // dial request below expect plain "Meier". The first name "Eva" is
                                // set only in the buffer, not in the stored address.
                                ADR.Name = "Meier   ";
                                ADR.Vorname = "Eva";
                                // Clearing comes before the link is set, since it would wipe the
                                // number 7 again; it also keeps values of a previous call out of
                                // an insert.
                                store::Clear(db::AdressRufnummern);
                                ADR2.AdressNr = 7;
                                // An insert starts from the cleared buffer holding just the link.
                                // Change and delete need a stored number, so the test must store
                                // one before Call.
                                if (request != 1) ReadForForm("AdressRufnummern", "ADR2:KEYADRESSNR");
                              },
                              call));
  }

  Driver driver;
  FormCall call;
};

TEST_F(UpdateAdressRufnummernTest, AnInsertStartsAsATelephoneOfTheCallersAddress) {
  for (int i = 0; i < 2; ++i) {  // no unique key: the same entry twice is two entries
    Call(1);
    EXPECT_EQ(driver.Title(), "Rufnummer erfassen  (New)");
    EXPECT_EQ(driver.Value("?ADR2:KommTyp"), 1);
    EXPECT_EQ(driver.Text("?ADR2:AdressNr"), "7");
    EXPECT_THROW(driver.Type("?ADR2:AdressNr", "8"), DriverError);  // the link is shown, not typed
    driver.Type("?ADR2:Bezeichnung", "Handy");
    driver.Type("?ADR2:Nummer", "0171 555");
    driver.Press("?OK");
    // Response 1 means the action was carried out; 2, in the tests below, means it was cancelled
    // or could not be completed.
    EXPECT_EQ(call.response, 1);
  }
  EXPECT_EQ(StoredFurtherNumbers(), (Rows{"7|1|Handy|0171 555", "7|1|Handy|0171 555"}));
}

TEST_F(UpdateAdressRufnummernTest, ACancelledInsertWritesNothing) {
  Call(1);
  driver.Type("?ADR2:Nummer", "0171 555");
  driver.Press("?Cancel");
  EXPECT_EQ(call.response, 2);
  EXPECT_TRUE(StoredFurtherNumbers().empty());
}

// Another station deletes address 7 (and, by its rules, its numbers) while the form is
// open: OK says once that the address is gone, stores nothing, and the form closes; a
// later address 7 inherits no number.
TEST_F(UpdateAdressRufnummernTest, ANumberOfAnAddressDeletedElsewhereIsNotStored) {
  for (int request : {1, 2}) {
    SCOPED_TRACE(request);
    if (request == 2) StoreFurtherNumber(7, 1, "Büro", "0711 123");
    Call(request);
    driver.Type("?ADR2:Nummer", "0171 555");
    ASSERT_TRUE(store::Open(db::Adressen));
    ADR.AdressNr = 7;
    // Delete acts on the record fetched last, so the Get has to succeed first.
    ASSERT_TRUE(store::Get(db::Adressen, *db::Adressen.key("KEYADRESSNR")));
    ASSERT_TRUE(store::Delete(db::Adressen));
    store::Close(db::Adressen);
    driver.Press("?OK");
    ASSERT_TRUE(driver.PendingModal()) << driver.Describe();
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.Messages().back().box.caption, "Record Retrieval Error");
    EXPECT_FALSE(driver.Running()) << "the form closed after one message";
    EXPECT_EQ(call.response, 2);
    // Only the address record was deleted above, so on a change the number is still there with its
    // old text; the typed 0171 555 is stored in neither pass.
    EXPECT_EQ(StoredFurtherNumbers(), request == 1 ? Rows{} : Rows{"7|1|Büro|0711 123"});
    // Puts address 7 back for the next pass, and shows nothing else than the address is needed for
    // it.
    StoreRecord(db::Adressen, [] {
      ADR.AdressNr = 7;
      ADR.Name = "Neu";
    });
  }
}

TEST_F(UpdateAdressRufnummernTest, AChangeShowsTheAddressNameAndTheKindDecidesWhetherItCanBeDialled) {
  StoreFurtherNumber(7, 1, "Büro", "0711 123");
  Call(2);
  EXPECT_EQ(driver.Title(), "Rufnummer bearbeiten  (Meier)");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);

  bool dialable = true;
  // Starts out true, so the test also fails if the hook never runs.
  call.after = [&dialable] { dialable = CanDialFurtherNumber(); };
  Call(2);
  driver.ChooseRadio("?ADR2:KommTyp", "Fax");
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  EXPECT_FALSE(dialable);
  // Choosing "Fax" turned the stored kind from 1 into 2 and left label and number as they were.
  EXPECT_EQ(StoredFurtherNumbers(), Rows{"7|2|Büro|0711 123"});
}

TEST_F(UpdateAdressRufnummernTest, DeleteModeShowsTheEntryReadOnlyAndDeletesOnOk) {
  StoreFurtherNumber(7, 3, "Privat", "eva@example.org");
  Call(3);
  EXPECT_EQ(driver.Title(), "Rufnummer löschen ?  (Meier)");
  EXPECT_FALSE(driver.Enabled("?ADR2:Nummer"));
  EXPECT_FALSE(driver.Enabled("?ADR2:KommTyp"));
  EXPECT_FALSE(driver.Hidden("?Trash"));
  driver.Press("?Cancel");
  EXPECT_EQ(call.response, 2);
  // The entry must survive the cancel, because the second Call reads it again.
  EXPECT_EQ(StoredFurtherNumbers().size(), 1u);

  Call(3);
  driver.Press("?OK");
  EXPECT_EQ(call.response, 1);
  // OK deletes straight away, without a further question.
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_TRUE(StoredFurtherNumbers().empty());
}

TEST_F(UpdateAdressRufnummernTest, ATelephoneNumberSavedInTheFormCanBeDialled) {
  // Has to exist before the form closes, since the hook dials at that moment.
  os::CallRecorder calls;
  call.after = [] {
    FAM.Name = "Schmidt";
    if (CanDialFurtherNumber()) DialFurtherNumber();
  };
  Call(1);
  driver.Type("?ADR2:Nummer", "0711 98765");
  driver.Press("?OK");
  ASSERT_EQ(calls.Calls().size(), 1u);
  // "Schmidt" comes from FAM.Name, set in the hook; "Eva" shows that the caller's ADR buffer
  // outlives the form.
  EXPECT_EQ(calls.Calls()[0], (os::CallRequest{"0711 98765", "Schmidt", "Meier", "Eva"}));
}

}  // namespace
}  // namespace lrd::testing
