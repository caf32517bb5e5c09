// The form machinery through the scripted driver, on the test address and category forms.
#include "core/form/form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/store/address_files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "test_forms.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

// Call starts a form, the driver then works its controls by name, and Finished checks how it
// ended. Records stay in the store between calls of one test, so later calls build on what earlier
// ones saved.
class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // copy_file throws if DATETIME is already there, so each test needs a fresh working directory.
    std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME");
    RegisterTestForms();
    // The script is shared by all tests, so its counters and planned results are reset here.
    Script() = SaveScript{};
  }
  // Calls the form with a request; for a change or delete, on the stored address `number`.
  void Call(const char* procedure, int request, int number = 0) {
    driver.Start(CallForm(procedure, request,
                          [number] {
                            store::Clear(db::Adressen);
                            if (number == 0) return;
                            // Get looks the record up by its key, so the number has to be in the
                            // buffer first. With number 0 the buffer just stays cleared, as an
                            // insert needs it.
                            ADR.AdressNr = number;
                            store::Watch(db::Adressen);
                            store::Get(db::Adressen, *db::Adressen.key("ADR:KEYADRESSNR"));
                          },
                          result));
  }
  // Response 1 means completed with OK, even if nothing had to be written; 2 means cancelled or
  // failed. `result` is reused by later calls, so the form must have ended before the response
  // counts.
  void Finished(int response) {
    EXPECT_FALSE(driver.Running());
    EXPECT_EQ(result.response, response);
  }

  Driver driver;
  CallResult result;
};

TEST_F(FormTest, AnInsertNumbersFromTheHighestNumberAndSavesOnOk) {
  Call("TestAdresse", 1);
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "1");
  EXPECT_EQ(Addresses(), Rows{"1|||"});  // reserved at once
  driver.Type("?ADR:Name", "Meier");
  // OK rewrites the record reserved at opening instead of adding another, so there is still one
  // row.
  driver.Press("?OK");
  Finished(1);
  EXPECT_EQ(Addresses(), Rows{"1||Meier|"});

  AddAddress(7, "Schmidt");
  Call("TestAdresse", 1);
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "8");  // after the highest, though 2 to 6 are free
  driver.Press("?OK");
  Finished(1);
}

TEST_F(FormTest, CancellingOrClosingAnInsertRemovesTheReservedRecordAndItsChildren) {
  AddAddress(3, "Alt");
  AddFurtherNumber(3, "0815");
  for (bool closeBox : {false, true}) {
    Call("TestAdresse", 1);
    EXPECT_EQ(Addresses(), (Rows{"3||Alt|", "4|||"}));
    driver.Type("?ADR:Name", "Neu");
    // The child goes straight into the store, not through the form, so the cancel has to find it
    // by its address number.
    AddFurtherNumber(4, "0711");  // a child added to the reserved record meanwhile
    closeBox ? driver.CloseWindow() : driver.Press("?Cancel");
    Finished(2);
    EXPECT_EQ(Addresses(), Rows{"3||Alt|"});
    EXPECT_EQ(FurtherNumbers(), Rows{"3|0815"});
    // The script is not reset between the rounds, so the count adds up: 1 after the button, 2
    // after the close box. The child removed along with its address is not counted. Number 4 is
    // reserved in both rounds because the first cancel makes 3 the highest again.
    EXPECT_EQ(Script().deletes, closeBox ? 2 : 1);
  }
}

TEST_F(FormTest, ChildrenAddedToAReservedInsertGoWithItOnCancel) {
  Call("TestAdresse", 1);
  for (const char* number : {"0711", "0815"}) {
    // The child form opens over the address form, and its OK leads back to it. Each child is
    // stored at once, before the address is confirmed, so cancelling the address has to remove
    // both.
    driver.Press("?Insert");
    EXPECT_EQ(driver.Title(), "Rufnummer erfassen  (New)");
    EXPECT_EQ(driver.Text("?ADR2:AdressNr"), "1");  // primed with the reserved number
    driver.Type("?ADR2:Nummer", number);
    driver.Press("?OK");
  }
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Rows("?Rufnummern"), (Rows{"0711", "0815"}));
  EXPECT_EQ(driver.Focus(), 7);  // back on the child list
  EXPECT_EQ(FurtherNumbers(), (Rows{"1|0711", "1|0815"}));
  driver.Press("?Cancel");
  Finished(2);
  EXPECT_TRUE(Addresses().empty());
  EXPECT_TRUE(FurtherNumbers().empty());
}

TEST_F(FormTest, AChildListShowsTheRecordsOfItsParentOnly) {
  AddAddress(5, "Meier");
  // This number belongs to another address and must not show up in the list. It is added first, so
  // it also comes first in the record order checked at the end.
  AddFurtherNumber(6, "0999");
  AddFurtherNumber(5, "0711");
  AddFurtherNumber(5, "0815");
  Call("TestAdresse", 2, 5);
  EXPECT_EQ(driver.Rows("?Rufnummern"), (Rows{"0711", "0815"}));
  // Rows count from 1, so row 2 is "0815".
  driver.ChooseRow("?Rufnummern", 2);
  driver.Press("?Delete");
  EXPECT_EQ(driver.Title(), "Rufnummer löschen ?  (Meier)");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?Rufnummern"), Rows{"0711"});
  driver.Press("?OK");
  Finished(1);
  EXPECT_EQ(Script().updates, 0);  // the address itself did not change
  EXPECT_EQ(FurtherNumbers(), (Rows{"6|0999", "5|0711"}));
}

TEST_F(FormTest, ANumberingThatCannotGoHigherFailsWithMessage25) {
  // This is the highest value of a signed 32-bit number, so adding 1 to it would overflow.
  AddAddress(2147483647, "Letzte");
  Call("TestAdresse", 1);
  ASSERT_TRUE(driver.PendingModal());
  EXPECT_EQ(driver.PendingModal() ? std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).caption : "",
            "Auto Increment Error");
  driver.AnswerMessage("Retry");
  // Retry meets the same highest number and brings the message again. Cancel then ends the call
  // without a window and without a reserved record.
  driver.AnswerMessage("Cancel");
  Finished(2);
  EXPECT_TRUE(driver.WindowTitles().empty());
  EXPECT_EQ(Addresses(), Rows{"2147483647||Letzte|"});
}

TEST_F(FormTest, AChangeWritesOnlyWhatDiffersAndAMemoAloneIsAChange) {
  AddAddress(5, "Meier", "alt");
  Call("TestAdresse", 2, 5);
  EXPECT_EQ(driver.Title(), "Adresse bearbeiten  (Meier)");
  driver.Press("?OK");
  Finished(1);
  // OK on an unchanged record still gives response 1, but no save is made.
  EXPECT_EQ(Script().updates, 0);

  Call("TestAdresse", 2, 5);
  driver.Type("?ADR:Notizen", "neu");
  driver.Press("?OK");
  Finished(1);
  EXPECT_EQ(Script().updates, 1);
  EXPECT_EQ(Addresses(), Rows{"5||Meier|neu"});
}

TEST_F(FormTest, AFailedChangeAsksWhetherToTryAgain) {
  struct Case {
    const char* answer;
    bool open;     // the form stays open
    int updates;   // real saves done
  } cases[] = {{"Yes", false, 1}, {"No", false, 0}, {"Cancel", true, 0}};
  AddAddress(5, "Meier");
  for (const Case& c : cases) {
    // The first save reports failure and is not counted. "Yes" saves again, finds no planned
    // result left and saves for real, giving updates = 1. Assigning a new script also sets the
    // counter back to 0.
    Script() = SaveScript{.updateResults = {1}};
    Call("TestAdresse", 2, 5);
    // The answer doubles as the new name, so each round really changes the record: after "Yes" is
    // stored, "No" and "Cancel" still differ from it.
    driver.Type("?ADR:Name", c.answer);
    driver.Press("?OK");
    driver.AnswerMessage(c.answer);
    EXPECT_EQ(driver.Running(), c.open) << c.answer;
    EXPECT_EQ(Script().updates, c.updates) << c.answer;
    if (c.open) {
      EXPECT_EQ(driver.Focus(), 5);  // the first field, ?ADR:Name
      driver.Press("?Cancel");
    }
    // "No" closes the form unsaved, and after "Cancel" the form is closed by its own button, so
    // both end with response 2.
    Finished(c.updates ? 1 : 2);
  }
}

TEST_F(FormTest, DeleteModeDisablesTheFieldsAndDeletesOnOk) {
  AddAddress(5, "Meier");
  Call("TestAdresse", 3, 5);
  EXPECT_EQ(driver.Title(), "Adresse löschen ?  (Meier)");
  EXPECT_FALSE(driver.Enabled("?ADR:Name"));
  EXPECT_FALSE(driver.Hidden("?Trash"));
  driver.Press("?OK");
  // The form in delete mode is itself the confirmation; OK deletes without a further message.
  EXPECT_TRUE(driver.Messages().empty());
  Finished(1);
  EXPECT_TRUE(Addresses().empty());
}

TEST_F(FormTest, TheHistoryKeyBringsBackWhatWasTypedBeforeTheOtherStationsVersion) {
  AddAddress(5, "Meier", "alt");
  // Result 2 tells the form that another station changed the record. The function puts that
  // station's version into the buffer, and the form stays open showing it.
  Script() = SaveScript{.updateResults = {2}, .otherStation = [] {
                          ADR.Name = "Andere";
                          ADR.Notizen = "fremd";
                        }};
  Call("TestAdresse", 2, 5);
  driver.Type("?ADR:Name", "Huber");
  driver.Type("?ADR:Notizen", "mein");
  driver.Press("?OK");
  EXPECT_TRUE(driver.Running());
  EXPECT_EQ(driver.Text("?ADR:Name"), "Andere");
  driver.Key("?ADR:Name", "Ctrl+'");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Huber");
  driver.Key("?ADR:Notizen", "Ctrl+'");  // memos are not restored
  EXPECT_EQ(driver.Text("?ADR:Notizen"), "fremd");
  driver.Key("?ADR:AdressNr", "Ctrl+'");  // nor the automatic number (not even alerted)
  EXPECT_EQ(driver.Text("?ADR:AdressNr"), "5");
  // No planned result is left, so this save is real. The stored row mixes both versions: the
  // restored name "Huber" and the other station's memo "fremd".
  driver.Press("?OK");
  Finished(1);
  EXPECT_EQ(Addresses(), Rows{"5||Huber|fremd"});
}

TEST_F(FormTest, AMissingCategoryOpensTheCategoryFormAndIsTakenOnceSaved) {
  AddCategory("Privat");
  Call("TestAdresse", 1);
  EXPECT_EQ(driver.Rows("?ADR:Kategorie"), Rows{"Privat"});
  driver.Type("?ADR:Kategorie", "privat");  // listed: takes the list's spelling
  EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Privat");

  // A value not in the list opens the category form already filled with it. Cancelling stores no
  // category but leaves the typed value in the drop field, which is why the later OK meets it
  // again.
  driver.Type("?ADR:Kategorie", "Verein");
  EXPECT_EQ(driver.Title(), "Kategorie erfassen  (New)");
  EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "Verein");
  driver.Press("?Cancel");
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");
  EXPECT_EQ(driver.Focus(), 4);  // back on the drop field
  EXPECT_EQ(Categories(), Rows{"Privat"});

  driver.Press("?OK");  // the pass meets the unlisted value again
  EXPECT_EQ(driver.Title(), "Kategorie erfassen  (New)");
  driver.Press("?OK");
  EXPECT_EQ(Categories(), (Rows{"Privat", "Verein"}));
  Finished(1);  // the refilled list holds the value, and the pass went on to the save
  EXPECT_EQ(Addresses(), Rows{"1|Verein||"});
}

TEST_F(FormTest, ABlankCategoryIsAcceptedAsItIs) {
  AddCategory("Privat");
  Call("TestAdresse", 1);
  driver.Type("?ADR:Name", "Meier");
  driver.Press("?OK");
  // A blank value is not in the list either, yet it opens no category form and the save goes
  // through.
  Finished(1);
  EXPECT_EQ(Addresses(), Rows{"1||Meier|"});
}

// A stored value the lookup file lacks (an empty one, then one without it) stays shown
// and is not blanked, but OK passes it through the lookup like a typed value.
TEST_F(FormTest, AStoredValueTheLookupFileLacksStaysShownAndPassesTheLookupAtOk) {
  AddAddress(5, "Meier", "", "Weg");
  // The cast gives the list a single element type; with a bare nullptr beside the string it could
  // not be deduced. Round one runs with no categories at all, round two with "Privat" but still
  // without "Weg".
  for (const char* category : {static_cast<const char*>(nullptr), "Privat"}) {
    SCOPED_TRACE(category ? category : "empty");
    if (category) AddCategory(category);
    Call("TestAdresse", 2, 5);
    EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Weg");
    driver.Type("?ADR:Name", "Maier");
    driver.Press("?OK");
    ASSERT_EQ(driver.Title(), "Kategorie erfassen  (New)") << driver.Describe();
    EXPECT_EQ(driver.Text("?ADR1:Kategorie"), "Weg");
    driver.Press("?Cancel");  // the save ends; the form stays with what was typed
    EXPECT_EQ(driver.Text("?ADR:Kategorie"), "Weg");
    EXPECT_EQ(driver.Text("?ADR:Name"), "Maier");
    // The cancelled lookup stops the save before anything is written, so the next round starts
    // from the same stored row.
    EXPECT_EQ(Addresses(), Rows{"5|Weg|Meier|"});
    driver.Press("?Cancel");
    Finished(2);
  }
  // This time the category form is confirmed: "Weg" is added to the categories, and the
  // interrupted save goes on to write the new name.
  Call("TestAdresse", 2, 5);
  driver.Type("?ADR:Name", "Mayer");
  driver.Press("?OK");
  ASSERT_EQ(driver.Title(), "Kategorie erfassen  (New)") << driver.Describe();
  driver.Press("?OK");
  Finished(1);
  EXPECT_EQ(Categories(), (Rows{"Privat", "Weg"}));
  EXPECT_EQ(Addresses(), Rows{"5|Weg|Mayer|"});
}

TEST_F(FormTest, ADuplicateOnAnotherUniqueKeyNamesThatKeyOrIsAnInsertError) {
  // Both forms run over the same file and meet the same duplicate. One names the key concerned,
  // the other reports a general insert error.
  struct Case {
    const char* procedure;
    const char* text;
  } cases[] = {
      {"TestZweiSchluessel", "Adding this record creates a duplicate entry for the key:Name"},
      {"TestZweiSchluessel14", "An error was experienced during the update of record.  Error: Creates Duplicate Key (40)."},
  };
  AddTwoKeys(1, "Meier");
  for (const Case& c : cases) {
    driver.Start([procedure = c.procedure] {
      RequestCode = 1;
      runtime::FindProcedure(procedure)();
    });
    EXPECT_EQ(driver.Text("?FT:Nr"), "2");
    // "MEIER" collides with the stored "Meier", so the key ignores case. The number is 2 in both
    // rounds because the cancel removes the reserved record.
    driver.Type("?FT:Name", "MEIER");
    driver.Press("?OK");
    ASSERT_TRUE(driver.PendingModal()) << c.procedure;
    EXPECT_EQ(std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).text, c.text);
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.Focus(), 2);
    driver.Press("?Cancel");
    EXPECT_FALSE(driver.Running());
  }
}

TEST_F(FormTest, StoreErrorsOfTheNumberingAndTheSaveAreReported) {
  // A read error while numbering: message 35, nothing reserved, no window.
  store::InjectFault(store::Operation::Previous, "ADRESSEN", 90);
  // The numbering reads the highest number with Previous, so the fault stops it before any record
  // is added.
  Call("TestAdresse", 1);
  ASSERT_TRUE(driver.PendingModal());
  EXPECT_EQ(std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).caption, "Record Retrieval Error");
  driver.AnswerMessage("OK");
  Finished(2);
  EXPECT_TRUE(Addresses().empty());

  // Three failed adds: message 25; Retry tries three more times.
  for (int i = 0; i < 4; ++i) store::InjectFault(store::Operation::Add, "ADRESSEN", 90);
  // Four faults are queued. The first three tries use up three and bring the message; after Retry
  // the fourth try fails too and the fifth adds the record.
  Call("TestAdresse", 1);
  EXPECT_EQ(std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).caption, "Auto Increment Error");
  driver.AnswerMessage("Retry");
  EXPECT_EQ(driver.Title(), "Adresse erfassen  (New)");

  // A failed rewrite of the reserved record: message 14, the form stays.
  store::InjectFault(store::Operation::Put, "ADRESSEN", 90);
  driver.Type("?ADR:Name", "Meier");
  driver.Press("?OK");
  EXPECT_EQ(std::get<ui::MessageBoxRequest>(driver.PendingModal()->request).caption, "Record Insert Error");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Focus(), 5);
  // The single Put fault is used up, so the same form can now save, into the record it reserved
  // before.
  driver.Press("?OK");
  Finished(1);
  EXPECT_EQ(Addresses(), Rows{"1||Meier|"});
  // Faults are kept outside the fixture; one left over would hit a later test in the same process.
  store::ClearFaults();
}

}  // namespace
}  // namespace lrd::testing
