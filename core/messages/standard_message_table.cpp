/*
 * Turns a message number, two inserted texts and an error into everything the message box needs.
 * BuildStandardMessage takes the number's row from a constant table, lets Holds choose between the
 * row's two wordings, and has Expand fill the placeholders; icon, buttons and what follows the box
 * are copied from the row. Nothing is shown or halted here: the caller does both from the returned
 * value. No state is kept between calls.
 */
#include "core/messages/standard_message_table.h"

#include <array>

#include "core/messages/message_text.h"
#include "platform/store/error.h"
#include "platform/text/text.h"

namespace lrd {

namespace {

// Wording templates: {1} and {2} are the inserted texts, {1l} text1 in lower case,
// {e} the error description. Inserted texts are never scanned for placeholders.
struct Wording {
  std::string_view caption;
  std::string_view text;
};

// A few messages word themselves differently depending on text1 or the error code.
enum class Variant { None, ErrorZeroOr89, Text1Down, Text1Put };

struct Row {
  Wording wording;
  // None in all rows but 15, 29 and 31, where Holds decides.
  Variant variant;
  // Replaces caption and text together; empty where the variant is None, since Holds is then
  // false.
  Wording variantWording;  // used when the variant's condition holds
  ui::Icon icon;
  // A bit set: YES | NO is 2 + 4 = 6, and OK | CANCEL is 1 + 64 = 65.
  std::int32_t buttons;
  // A single button, in each row one of those in `buttons`. Messages 27 and 32 ask before stopping
  // a load or deleting and preselect CANCEL.
  std::int32_t defaultButton;
  AfterBox after;
  // Passed to runtime::Halt; set in rows 1 to 5 and 22, the ones that can halt, and empty
  // elsewhere.
  std::string_view haltText;
};

// E also stands on 16, 18 and 25, which offer a choice after an error; Q is on the other rows with
// a choice.
constexpr ui::Icon E = ui::Icon::Exclamation;
constexpr ui::Icon Q = ui::Icon::Question;
constexpr std::int32_t OK = ui::button::Ok, YES = ui::button::Yes, NO = ui::button::No, RETRY = ui::button::Retry,
                       CANCEL = ui::button::Cancel;
constexpr Variant NONE = Variant::None;
constexpr AfterBox RET = AfterBox::Return, HALT = AfterBox::Halt;

// Position is the number: row n sits at index n - 1, so inserting or removing a row renumbers
// those that follow. The count must match too, because std::array accepts too few rows and
// zero-fills the rest. Some texts put demands on the caller: message 10 needs both limits in text2
// as one phrase, such as "1 and 99", message 15 prints text1 as the probable cause, and 29 and 31
// do not print text1 but choose their wording by it.
constexpr std::array<Row, kStandardMessageCount> kRows = {{
    /* 1 */ {{"Invalid File", "Error: ({e}) accessing {1}.  Press OK to end this application."}, NONE, {}, E, OK, OK,
             HALT, "Invalid File!"},
    /* 2 */ {{"Invalid Key", "{1} key file is invalid.  Do you want to rebuild the key?"}, NONE, {}, Q, YES | NO, YES,
             AfterBox::HaltOnNo, "Invalid Key!"},
    /* 3 */ {{"Key Rebuild Error", "Error: ({e}) repairing key for {1}.  Press OK to end this application."}, NONE, {},
             E, OK, OK, HALT, "Error Rebuilding Key!"},
    /* 4 */ {{"File Creation Error", "Error: ({e}) creating {1}.  Press OK to end this application."}, NONE, {}, E, OK,
             OK, HALT, "File Creation Error!"},
    /* 5 */ {{"File Creation Error", "Error: ({e}) opening created file:{1}.  Press OK to end this application."}, NONE,
             {}, E, OK, OK, HALT, "File Creation Error!"},
    /* 6 */ {{"Procedure not defined", "The Procedure {1} has not been defined."}, NONE, {}, E, OK, OK, RET, {}},
    /* 7 */ {{"", "Unable to read keyed record.  Error: {e}.  Insert Aborted"}, NONE, {}, E, OK, OK, RET, {}},
    /* 8 */ {{"Range Error", "The value of {1} must be lower than {2}."}, NONE, {}, E, OK, OK, RET, {}},
    /* 9 */ {{"Range Error", "The value of {1} must be higher than {2}."}, NONE, {}, E, OK, OK, RET, {}},
    /* 10 */ {{"Range Error", "The value of {1} must be between {2}."}, NONE, {}, E, OK, OK, RET, {}},
    /* 11 */ {{"Field Contents Error", "The value for {1} must be found in the {2} file."}, NONE, {}, E, OK, OK, RET, {}},
    /* 12 */ {{"Referential Integrity Update Error",
               "This record is referenced from the file {1}.  Linking field(s) have been restricted from change and "
               "have been reset to original values."},
              NONE, {}, E, OK, OK, RET, {}},
    /* 13 */ {{"Referential Integrity Delete Error",
               "This record is referenced from the file {1}.  This record cannot be deleted while these references "
               "exist."},
              NONE, {}, E, OK, OK, RET, {}},
    /* 14 */ {{"Record Insert Error", "An error was experienced during the update of record.  Error: {e}."}, NONE, {},
              E, OK, OK, RET, {}},
    /* 15 */ {{"Update Operation Error",
               "An error ({e}) was experienced when attempting to update a record from the file.  Probable Cause: "
               "{1}."},
              Variant::ErrorZeroOr89, {"Update Operation Error", "This record was changed by another station."}, E, OK,
              OK, RET, {}},
    /* 16 */ {{"Record Update Error",
               "An error was experienced changing this record.  Do you want to try to save again?"},
              NONE, {}, E, YES | NO | CANCEL, CANCEL, RET, {}},
    /* 17 */ {{"Delete Operation Error",
               "An error ({e}) was experienced when attempting to delete a record from the file {1}."},
              NONE, {}, E, OK, OK, RET, {}},
    /* 18 */ {{"Record Update Error",
               "An error was experienced deleting this record.  Do you want to try to save again?"},
              NONE, {}, E, YES | NO | CANCEL, CANCEL, RET, {}},
    /* 19 */ {{"Invalid Request",
               "This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
               "Press OK to return to the calling procedure"},
              NONE, {}, E, OK, OK, RET, {}},
    /* 20 */ {{"Invalid Request",
               "This procedure was called to change a record, however changes are not allowed for this procedure.  "
               "Press OK to return to the calling procedure"},
              NONE, {}, E, OK, OK, RET, {}},
    /* 21 */ {{"Invalid Request",
               "This procedure was called to delete a record, however deletions are not allowed for this procedure.  "
               "Press OK to return to the calling procedure"},
              NONE, {}, E, OK, OK, RET, {}},
    /* 22 */ {{"File Creation Not Allowed",
               "The File {1}was not found, and creation of the file is not allowed.  Press OK to end this "
               "application."},
              NONE, {}, E, OK, OK, HALT, "File Creation Error!"},
    /* 23 */ {{"Update Cancelled", "Are you sure you want to cancel?"}, NONE, {}, Q, YES | NO, NO, RET, {}},
    /* 24 */ {{"Duplicate Key Error", "Adding this record creates a duplicate entry for the key:{1}"}, NONE, {}, E, OK,
              OK, RET, {}},
    /* 25 */ {{"Auto Increment Error", "Attempts to automatically number this record have failed.  Error: {e}."},
              NONE, {}, E, RETRY | CANCEL, CANCEL, RET, {}},
    /* 26 */ {{"File Load Error", "{1} File Load Error.  Error: {e}."}, NONE, {}, E, OK, OK, RET, {}},
    /* 27 */ {{"Cancel Request", "Are you certain you want to stop loading {1}?"}, NONE, {}, Q, OK | CANCEL, CANCEL,
              RET, {}},
    /* 28 */ {{"File Load Error", "{1} File Load Error.  The file you've requested contains no text."}, NONE, {}, E,
              OK, OK, RET, {}},
    /* 29 */ {{"Beginning of File Error",
               "The beginning of the viewed file was encountered.  Do you want to start again from the end of the "
               "file?"},
              Variant::Text1Down,
              {"End of File Error",
               "The end of the viewed file was encountered.  Do you want to start again from the beginning?"},
              Q, YES | NO, YES, RET, {}},
    /* 30 */ {{"File Access Error", "File ({1}) could not be opened.  Error: {e}."}, NONE, {}, E, OK, OK, RET, {}},
    /* 31 */ {{"Process DELETE Error", "An error was experienced when deleting a record from the {2} file.  Error: {e}"},
              Variant::Text1Put,
              {"Process PUT Error", "An error was experienced when making changes to the {2} file.  Error: {e}"}, E, OK,
              OK, RET, {}},
    /* 32 */ {{"Confirm Delete",
               "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record."},
              NONE, {}, Q, OK | CANCEL, CANCEL, RET, {}},
    /* 33 */ {{"Update Cancelled", "Do you want to save the changes to this record?"}, NONE, {}, Q, YES | NO | CANCEL,
              NO, RET, {}},
    /* 34 */ {{"Transaction Framing Error",
               "Error: ({e}) attempting to frame the {1l} transaction on {2}.  {1} transaction cancelled."},
              NONE, {}, E, OK, OK, RET, {}},
    /* 35 */ {{"Record Retrieval Error",
               "Error: ({e}) attempting to access a record from the {1} file.  Returning to previous window."},
              NONE, {}, E, OK, OK, RET, {}},
    /* 36 */ {{"View Open Error",
               "Error: ({e}) attempting to open the current VIEW. Filter and Range Limits ignored."},
              NONE, {}, E, OK, OK, RET, {}},
    /* 37 */ {{"Record Added", "This record has been added to the file. Do you want to add another record?"}, NONE, {},
              Q, YES | NO, YES, RET, {}},
    /* 38 */ {{"Record Was Not Updated",
               "This record was changed by another station. Those changes will now be displayed. Use the Ditto Button "
               "or Ctrl+' to recall your changes."},
              NONE, {}, E, OK, OK, RET, {}},
}};

struct Inserts {
  std::string_view text1, text2, error;
};

// Copies the pattern piece by piece and swaps each placeholder for its text. With text1 "Update"
// and text2 "Termine", message 34 reads "the update transaction on Termine" and then "Update
// transaction cancelled".
std::string Expand(std::string_view pattern, const Inserts& in) {
  std::string out;
  while (!pattern.empty()) {
    const std::size_t open = pattern.find('{');
    // With no brace left, open is npos and substr takes the whole rest, so the tail is copied
    // before the loop ends.
    out += pattern.substr(0, open);
    if (open == std::string_view::npos) break;
    pattern.remove_prefix(open);
    const std::size_t close = pattern.find('}');
    // The pattern now begins at the brace: for {1l} close is 3, the name is the 2 characters from
    // index 1, and 4 characters are removed below. Each { in a template needs its }, or the loop
    // makes no progress. A name not listed here inserts nothing.
    const std::string_view name = pattern.substr(1, close - 1);
    if (name == "1") out += in.text1;
    else if (name == "2") out += in.text2;
    else if (name == "1l") out += Lower(in.text1);
    else if (name == "e") out += in.error;
    pattern.remove_prefix(close + 1);
  }
  return out;
}

// Compares text1 exactly: "Down" matches and "down" does not. The caller passes it already
// trimmed, so trailing blanks do not matter.
bool Holds(Variant v, std::string_view text1, std::int32_t errorCode) {
  switch (v) {
    case Variant::None: return false;
    // Having no error code counts as a change by another station too, so message 15 does not
    // report an error that is not there.
    case Variant::ErrorZeroOr89: return errorCode == store::kOk || errorCode == store::kChangedByAnotherStation;
    case Variant::Text1Down: return text1 == "Down";
    case Variant::Text1Put: return text1 == "Put";
  }
  // A Variant without its own case ends here and keeps the normal wording.
  return false;
}

}  // namespace

std::optional<StandardMessage> BuildStandardMessage(std::int32_t number, std::string_view text1,
                                                    std::string_view text2, const MessageError& error) {
  // Guards the table index below: 0, 39 and negative numbers build nothing.
  if (number < 1 || number > kStandardMessageCount) return std::nullopt;
  const Row& row = kRows[static_cast<std::size_t>(number - 1)];
  // Trimmed once here, so that blank-padded texts fit into the sentence and still match in Holds.
  const Inserts in{text::TrimRight(text1), text::TrimRight(text2), error.description};
  const Wording& w = Holds(row.variant, in.text1, error.code) ? row.variantWording : row.wording;
  // The caption is expanded like the text, though no caption in the table has a placeholder.
  return StandardMessage{Expand(w.caption, in), Expand(w.text, in), row.icon, row.buttons, row.defaultButton,
                         row.after, std::string(row.haltText)};
}

}  // namespace lrd
