/*
 * Checks the full content of the numbered standard messages: caption, text, icon, buttons, default
 * button and what follows the box. BuildStandardMessage gets a number, two texts and an error, and
 * returns the finished message or nothing for an unknown number. The first test compares each
 * number with its row in kAll, using the same texts and error throughout; the second covers the
 * numbers whose wording depends on the first text or the error code; the third covers inserted
 * texts that look like placeholders and numbers outside the range.
 */
#include "core/messages/standard_message_table.h"

#include <gtest/gtest.h>

using namespace lrd;

namespace {

// Short names keep the rows of kAll readable; the icon marks a message as a notice or error (E) or
// as a question (Q), though 16, 18 and 25 offer a choice with E.
constexpr ui::Icon E = ui::Icon::Exclamation;
constexpr ui::Icon Q = ui::Icon::Question;
// The values are flags and are joined with |, so YES | NO means a box with both buttons, while the
// default button is a single one of them.
constexpr int OK = ui::button::Ok, YES = ui::button::Yes, NO = ui::button::No, RETRY = ui::button::Retry,
              CANCEL = ui::button::Cancel;

// One finished message as the table should deliver it, with the texts already inserted. `number`
// is the one passed to BuildStandardMessage.
struct Expected {
  int number;
  const char* caption;
  const char* text;
  ui::Icon icon;
  int buttons;
  int defaultButton;
  // What the program does after the box is answered: Return goes on, Halt ends the application,
  // and HaltOnNo, used by message 2 alone, ends it only when the answer is No.
  AfterBox after;
  // Filled for the rows that can end the application, 1 to 5 and 22, and "" for those that return.
  const char* haltText;
};

// Every message with text1 "Adressen  " and text2 "Werkzeuge " (trailing blanks are cut)
// and the error "Record Not Available (33)".
const Expected kAll[] = {
    {1, "Invalid File", "Error: (Record Not Available (33)) accessing Adressen.  Press OK to end this application.", E,
     OK, OK, AfterBox::Halt, "Invalid File!"},
    {2, "Invalid Key", "Adressen key file is invalid.  Do you want to rebuild the key?", Q, YES | NO, YES,
     AfterBox::HaltOnNo, "Invalid Key!"},
    {3, "Key Rebuild Error",
     "Error: (Record Not Available (33)) repairing key for Adressen.  Press OK to end this application.", E, OK, OK,
     AfterBox::Halt, "Error Rebuilding Key!"},
    {4, "File Creation Error", "Error: (Record Not Available (33)) creating Adressen.  Press OK to end this application.",
     E, OK, OK, AfterBox::Halt, "File Creation Error!"},
    {5, "File Creation Error",
     "Error: (Record Not Available (33)) opening created file:Adressen.  Press OK to end this application.", E, OK, OK,
     AfterBox::Halt, "File Creation Error!"},
    {6, "Procedure not defined", "The Procedure Adressen has not been defined.", E, OK, OK, AfterBox::Return, ""},
    {7, "", "Unable to read keyed record.  Error: Record Not Available (33).  Insert Aborted", E, OK, OK,
     AfterBox::Return, ""},
    {8, "Range Error", "The value of Adressen must be lower than Werkzeuge.", E, OK, OK, AfterBox::Return, ""},
    {9, "Range Error", "The value of Adressen must be higher than Werkzeuge.", E, OK, OK, AfterBox::Return, ""},
    {10, "Range Error", "The value of Adressen must be between Werkzeuge.", E, OK, OK, AfterBox::Return, ""},
    {11, "Field Contents Error", "The value for Adressen must be found in the Werkzeuge file.", E, OK, OK,
     AfterBox::Return, ""},
    {12, "Referential Integrity Update Error",
     "This record is referenced from the file Adressen.  Linking field(s) have been restricted from change and have "
     "been reset to original values.",
     E, OK, OK, AfterBox::Return, ""},
    {13, "Referential Integrity Delete Error",
     "This record is referenced from the file Adressen.  This record cannot be deleted while these references exist.",
     E, OK, OK, AfterBox::Return, ""},
    {14, "Record Insert Error", "An error was experienced during the update of record.  Error: Record Not Available (33).",
     E, OK, OK, AfterBox::Return, ""},
    {15, "Update Operation Error",
     "An error (Record Not Available (33)) was experienced when attempting to update a record from the file.  Probable "
     "Cause: Adressen.",
     E, OK, OK, AfterBox::Return, ""},
    {16, "Record Update Error", "An error was experienced changing this record.  Do you want to try to save again?", E,
     YES | NO | CANCEL, CANCEL, AfterBox::Return, ""},
    {17, "Delete Operation Error",
     "An error (Record Not Available (33)) was experienced when attempting to delete a record from the file Adressen.",
     E, OK, OK, AfterBox::Return, ""},
    {18, "Record Update Error", "An error was experienced deleting this record.  Do you want to try to save again?", E,
     YES | NO | CANCEL, CANCEL, AfterBox::Return, ""},
    {19, "Invalid Request",
     "This procedure was called to insert a record, however inserts are not allowed for this procedure.  Press OK to "
     "return to the calling procedure",
     E, OK, OK, AfterBox::Return, ""},
    {20, "Invalid Request",
     "This procedure was called to change a record, however changes are not allowed for this procedure.  Press OK to "
     "return to the calling procedure",
     E, OK, OK, AfterBox::Return, ""},
    {21, "Invalid Request",
     "This procedure was called to delete a record, however deletions are not allowed for this procedure.  Press OK to "
     "return to the calling procedure",
     E, OK, OK, AfterBox::Return, ""},
    {22, "File Creation Not Allowed",
     "The File Adressenwas not found, and creation of the file is not allowed.  Press OK to end this application.", E,
     OK, OK, AfterBox::Halt, "File Creation Error!"},
    {23, "Update Cancelled", "Are you sure you want to cancel?", Q, YES | NO, NO, AfterBox::Return, ""},
    {24, "Duplicate Key Error", "Adding this record creates a duplicate entry for the key:Adressen", E, OK, OK,
     AfterBox::Return, ""},
    {25, "Auto Increment Error",
     "Attempts to automatically number this record have failed.  Error: Record Not Available (33).", E, RETRY | CANCEL,
     CANCEL, AfterBox::Return, ""},
    {26, "File Load Error", "Adressen File Load Error.  Error: Record Not Available (33).", E, OK, OK, AfterBox::Return,
     ""},
    {27, "Cancel Request", "Are you certain you want to stop loading Adressen?", Q, OK | CANCEL, CANCEL,
     AfterBox::Return, ""},
    {28, "File Load Error", "Adressen File Load Error.  The file you've requested contains no text.", E, OK, OK,
     AfterBox::Return, ""},
    {29, "Beginning of File Error",
     "The beginning of the viewed file was encountered.  Do you want to start again from the end of the file?", Q,
     YES | NO, YES, AfterBox::Return, ""},
    {30, "File Access Error", "File (Adressen) could not be opened.  Error: Record Not Available (33).", E, OK, OK,
     AfterBox::Return, ""},
    {31, "Process DELETE Error",
     "An error was experienced when deleting a record from the Werkzeuge file.  Error: Record Not Available (33)", E,
     OK, OK, AfterBox::Return, ""},
    {32, "Confirm Delete",
     "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", Q, OK | CANCEL,
     CANCEL, AfterBox::Return, ""},
    {33, "Update Cancelled", "Do you want to save the changes to this record?", Q, YES | NO | CANCEL, NO,
     AfterBox::Return, ""},
    {34, "Transaction Framing Error",
     "Error: (Record Not Available (33)) attempting to frame the adressen transaction on Werkzeuge.  Adressen "
     "transaction cancelled.",
     E, OK, OK, AfterBox::Return, ""},
    {35, "Record Retrieval Error",
     "Error: (Record Not Available (33)) attempting to access a record from the Adressen file.  Returning to previous "
     "window.",
     E, OK, OK, AfterBox::Return, ""},
    {36, "View Open Error",
     "Error: (Record Not Available (33)) attempting to open the current VIEW. Filter and Range Limits ignored.", E, OK,
     OK, AfterBox::Return, ""},
    {37, "Record Added", "This record has been added to the file. Do you want to add another record?", Q, YES | NO, YES,
     AfterBox::Return, ""},
    {38, "Record Was Not Updated",
     "This record was changed by another station. Those changes will now be displayed. Use the Ditto Button or Ctrl+' "
     "to recall your changes.",
     E, OK, OK, AfterBox::Return, ""},
};

// Code 33 is neither 0 nor 89, the two codes that give message 15 another wording, so kAll sees
// its ordinary text. The description is inserted whole, which is why the number in brackets shows
// up in the messages.
const MessageError kError{33, "Record Not Available (33)"};

}  // namespace

// Both texts are passed with trailing blanks and the expected texts have none, so each row that
// inserts one also checks the trimming. "Adressen" is no special first text, so 29 and 31 appear
// here in their default form: the beginning of the file and the DELETE wording.
TEST(StandardMessageTable, EveryMessageHasItsWordingIconButtonsAndEnd) {
  // A message added to the table without a row in kAll stops the build, so none can go unchecked.
  static_assert(std::size(kAll) == kStandardMessageCount);
  for (const Expected& x : kAll) {
    // Adds the message number to a failure, which would otherwise only show the two differing
    // values.
    SCOPED_TRACE(x.number);
    const auto m = BuildStandardMessage(x.number, "Adressen  ", "Werkzeuge ", kError);
    // Ends the test before an empty result is dereferenced; the remaining rows are then not
    // compared.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->caption, x.caption);
    EXPECT_EQ(m->text, x.text);
    EXPECT_EQ(m->icon, x.icon);
    EXPECT_EQ(m->buttons, x.buttons);
    EXPECT_EQ(m->defaultButton, x.defaultButton);
    EXPECT_EQ(m->after, x.after);
    EXPECT_EQ(m->haltText, x.haltText);
  }
}

// Covers the messages that choose between wordings. 15 looks at the error code: 89 and 0 both say
// that another station changed the record, while 33 in kAll names a probable cause. 29 and 31 look
// at the first text, where "Down" turns the beginning of the file into its end and "Put" turns
// DELETE into PUT.
TEST(StandardMessageTable, VariantsFollowText1AndTheErrorCode) {
  // Unlike in kAll, each case brings its own error; only the caption and the text are compared, as
  // these are what the variants change.
  struct Case {
    int number;
    const char* text1;
    MessageError error;
    const char* caption;
    const char* text;
  };
  // The word is matched after its trailing blanks are cut but with its letter case: "Down  " gives
  // the end of the file, "down" the beginning. Message 34 inserts its first text twice, in small
  // letters inside the sentence and as it was given at the start of the next, so "Delete" becomes
  // "delete" and then "Delete".
  const Case cases[] = {
      {15, "Adressen", {89, "Record Changed By Another Station (89)"}, "Update Operation Error",
       "This record was changed by another station."},
      {15, "Adressen", {0, " (0)"}, "Update Operation Error", "This record was changed by another station."},
      {29, "Down  ", kError, "End of File Error",
       "The end of the viewed file was encountered.  Do you want to start again from the beginning?"},
      {29, "down", kError, "Beginning of File Error",
       "The beginning of the viewed file was encountered.  Do you want to start again from the end of the file?"},
      {31, "Put", kError, "Process PUT Error",
       "An error was experienced when making changes to the Werkzeuge file.  Error: Record Not Available (33)"},
      {34, "Delete", kError, "Transaction Framing Error",
       "Error: (Record Not Available (33)) attempting to frame the delete transaction on Werkzeuge.  Delete "
       "transaction cancelled."},
  };
  for (const Case& c : cases) {
    // The number alone would not tell the two cases of 15 or of 29 apart; the first text does so
    // for 29.
    SCOPED_TRACE(std::to_string(c.number) + " " + c.text1);
    const auto m = BuildStandardMessage(c.number, c.text1, "Werkzeuge", c.error);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->caption, c.caption);
    EXPECT_EQ(m->text, c.text);
  }
}

TEST(StandardMessageTable, InsertedTextsAreTakenLiterallyAndUnknownNumbersGiveNothing) {
  // Both texts contain what looks like placeholders and a separator. They have to come out
  // unchanged, so an inserted text may not be searched again: a second pass would replace the {2}
  // in the first text with "{1}|x" and the {e} with the error.
  const auto m = BuildStandardMessage(8, "{2}{e}", "{1}|x", kError);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->text, "The value of {2}{e} must be lower than {1}|x.");
  // 39 is the first number past the table, as kAll runs from 1 to 38, and 0 and -1 lie before it.
  // They give an empty result rather than a message with blank texts, so a caller has to test the
  // result before using it.
  for (int n : {0, -1, 39}) EXPECT_FALSE(BuildStandardMessage(n, "", "", kError)) << n;
}
