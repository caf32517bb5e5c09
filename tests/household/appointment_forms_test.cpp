// The appointment, event and task forms, called from the appointment window's lists as a
// person uses them: insert, change, delete, the contact from the address book, and the
// input the forms refuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "appointment_store.h"
#include "cash_store.h"
#include "household/calendar/termine.h"
#include "platform/testing/driver.h"
#include "platform/text/day.h"

namespace lrd::testing {
namespace {

using Rows = std::vector<std::string>;

// The driver knows a window by its title alone, so these two texts decide whether a test stands on
// the appointment window or on the address list opened over a form. They must match the windows'
// titles letter for letter.
constexpr const char* kTermine = "Termine und Ereignisse";
constexpr const char* kSelect = "Auswahl / Übersicht Adressen";

class AppointmentFormsTest : public ::testing::Test {
 protected:
  // copy_file throws when the target already exists, so a test needs a working directory without a
  // DATETIME file from an earlier one.
  void SetUp() override { std::filesystem::copy_file(LARIDO_DATETIME_FILE, "DATETIME"); }
  // The driver acts on the newest window: the appointment window, or the form over it.
  void Open() { driver.Start(Termine, "Termine"); }
  // The contact cell and subject of each appointment row.
  Rows Appointments() const {
    // Picks three cells by position: 0 is the date, 20 the contact's name, 25 the subject. A
    // column added to or taken from the list before these shifts the numbers, and a row with fewer
    // than 26 cells would be read past its end.
    Rows out;
    for (const std::string& row : driver.Rows("?List")) {
      const Rows c = Cells(row);
      out.push_back(c[0] + "|" + c[20] + "|" + c[25]);
    }
    return out;
  }
  Driver driver;
};

TEST_F(AppointmentFormsTest, NewAppointmentWithAnExistingContactIsListedOnItsDay) {
  StoreContact(5, "Berg");
  Open();
  driver.Press("?Insert");
  EXPECT_EQ(driver.Title(), "Termin erfassen  (New)");
  EXPECT_EQ(driver.Text("?TER:Datum"), "1.01.2025");
  EXPECT_EQ(driver.Text("?TER:Priorität"), "1");
  driver.Type("?TER:Von", "10:00");
  // Typing a stored number fills the name beside it at once and leaves the form in front. The
  // tests below show the other two outcomes: an unknown number and an empty field both bring up
  // the address list.
  driver.Type("?TER:MitWem", "5");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Berg") << "an existing address needs no list";
  driver.Type("?TER:Betreff", "Zahnarzt");
  driver.Press("?OK");
  EXPECT_EQ(driver.Title(), kTermine);
  // Read as number 1, status 1 (appointment), its day, no end date, subject, priority 1, not done,
  // contact 5.
  EXPECT_EQ(StoredEntries(), (Rows{"1|1|1.01.2025|-|Zahnarzt|1|0|5"}));
  EXPECT_EQ(Appointments(), (Rows{"1.01.2025|Berg|Zahnarzt"}));
  // Change depends on the list having a row; after the last one is deleted it is disabled again.
  EXPECT_TRUE(driver.Enabled("?Change"));
  // The list's own right-click menu calls the forms too.
  driver.Key("?List", "MouseRight");
  driver.ChoosePopup("&Bearbeiten");
  EXPECT_EQ(driver.Title(), "Termin bearbeiten  (Zahnarzt)");
  driver.Press("?Cancel");
  EXPECT_EQ(driver.Popups().back(), "&Erfassen|&Bearbeiten|&Löschen|-|&Hilfe!");
}

// The unknown number is met twice: leaving the field offers the list, and when that is closed
// without a choice, OK refuses the save.
TEST_F(AppointmentFormsTest, AnUnknownContactOpensTheAddressListAndIsRefusedAtOk) {
  StoreContact(5, "Berg");
  Open();
  driver.Press("?Insert");
  driver.Type("?TER:MitWem", "9");
  EXPECT_EQ(driver.Title(), kSelect) << "no address 9";
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?TER:MitWem"), "9") << "the typed number stays";
  EXPECT_EQ(driver.Text("?ADR:Name"), "");
  driver.Press("?OK");
  EXPECT_EQ(BoxText(driver), "The value for TER:MitWem must be found in the Adressen file.");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Title(), "Termin erfassen  (New)") << "nothing saved";
  // Insert stores a row before anything is saved, to hold the number. It still has status 0 and
  // contact 0, so neither the typed 9 nor the appointment's status has reached the store.
  EXPECT_EQ(StoredEntries(), (Rows{"1|0|1.01.2025|-||1|0|0"})) << "only the reserved row";
  // The list picks the contact: the select button takes the highlighted address.
  driver.Press("?CallLookup");
  EXPECT_EQ(driver.Title(), kSelect);
  // Berg is the one address stored, so the highlighted row is known without choosing it first.
  driver.Press("?Select");
  EXPECT_EQ(driver.Text("?TER:MitWem"), "5");
  EXPECT_EQ(driver.Text("?ADR:Name"), "Berg");
  driver.Press("?OK");
  // The same reserved row 1 is filled in by OK: its status turns from 0 to 1 and the contact
  // becomes 5, with no second row added.
  EXPECT_EQ(StoredEntries(), (Rows{"1|1|1.01.2025|-||1|0|5"}));
}

TEST_F(AppointmentFormsTest, FocusOnAnEmptyContactOpensTheListAndCancellingLeavesNobody) {
  Open();
  driver.Press("?Insert");
  // Posts the event that the field receives with the focus; with no contact entered yet, that
  // alone opens the list, without any typing.
  driver.Post("Selected", "?TER:MitWem");
  EXPECT_EQ(driver.Title(), kSelect);
  driver.Press("?Close");
  EXPECT_EQ(driver.Text("?TER:MitWem"), "0");
  driver.Type("?TER:Betreff", "Allein");
  driver.Press("?OK");
  // OK lets 0 pass although no address has that number, whereas 9 in the test above is refused. An
  // appointment without a contact depends on this exception.
  EXPECT_EQ(StoredEntries(), (Rows{"1|1|1.01.2025|-|Allein|1|0|0"})) << "0 is nobody";
}

// The close box cancels, also after the address list answered with an address.
TEST_F(AppointmentFormsTest, AnInsertClosedByItsCloseBoxLeavesNothing) {
  StoreContact(5, "Berg");
  Open();
  driver.Press("?Insert");
  driver.Press("?CallLookup");
  driver.Press("?Select");
  EXPECT_EQ(driver.Text("?TER:MitWem"), "5");
  driver.CloseWindow();
  EXPECT_EQ(driver.Title(), kTermine);
  // Insert had already stored a reserved row, so the close box has to delete it as Cancel does. A
  // form that merely closed would leave a blank entry here.
  EXPECT_TRUE(StoredEntries().empty());
  EXPECT_TRUE(driver.Rows("?List").empty());
}

// One refused entry. The message also steers the loop: when it is not empty, a box must be
// answered before the form can go on.
struct BadInput {
  const char* control;
  const char* typed;
  const char* message;  // "" when the entry only beeps
};

// Each refusal keeps the form open with nothing saved; Cancel then leaves no row.
TEST_F(AppointmentFormsTest, InputOutOfRangeIsRefused) {
  // The dates fail for different reasons: January has no 32nd, and 2025 is no leap year, so it has
  // no 29 February. The priorities 0 and 4 lie directly outside the range 1 to 3 on either side.
  const BadInput cases[] = {
      {"?TER:AlarmZeit", "25:00", ""},
      {"?TER:Von", "12:61", ""},
      {"?TER:Datum", "32.01.2025", ""},
      {"?TER:Datum", "29.02.2025", ""},
      {"?TER:MitWem", "zwei", ""},
      {"?TER:Priorität", "4", "The value of TER:Priorität must be between 1 and 3."},
      {"?TER:Priorität", "0", "The value of TER:Priorität must be between 1 and 3."},
  };
  Open();
  for (const BadInput& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " " + c.typed);
    driver.Press("?Insert");
    // Taken from the fresh form, so the table need not repeat what a new appointment starts with,
    // such as priority 1.
    const std::string before = driver.Text(c.control);
    const int beeps = driver.Beeps();
    driver.Type(c.control, c.typed);
    EXPECT_EQ(BoxText(driver), *c.message ? c.message : "<none>");
    if (*c.message) driver.AnswerMessage("OK");
    // Both kinds of refusal beep exactly once, the one with a message box too.
    EXPECT_EQ(driver.Beeps(), beeps + 1);
    EXPECT_EQ(driver.Text(c.control), before) << "the stored value shown again";
    driver.Press("?Cancel");
    EXPECT_EQ(driver.Title(), kTermine);
    // Also the precondition of the next round: with the reserved row gone, each case starts from
    // an empty store.
    EXPECT_TRUE(StoredEntries().empty());
  }
}

TEST_F(AppointmentFormsTest, ChangeOnlyTheNotesIsWrittenAndDeleteAsksWithTheSubject) {
  StoreEntry({.number = 3, .date = text::MakeDate(1, 1, 2025), .subject = "Friseur"});
  Open();
  driver.Press("?Change");
  EXPECT_EQ(driver.Title(), "Termin bearbeiten  (Friseur)");
  driver.ChooseTab("Notizen");
  driver.Type("?TER:Notizen", "kurz");
  driver.Press("?OK");
  // After OK the form is closed and the same control name now means the notes field of the
  // appointment window, so this reads what was saved and not what was typed.
  EXPECT_EQ(driver.Text("?TER:Notizen"), "kurz") << "the window shows the selected record's notes";
  driver.Press("?Delete");
  EXPECT_EQ(driver.Title(), "Termin löschen ?  (Friseur)");
  EXPECT_FALSE(driver.Hidden("?TRASH"));
  // In the delete form OK is the confirmation; until then the record is still stored.
  driver.Press("?OK");
  EXPECT_TRUE(StoredEntries().empty());
  EXPECT_TRUE(driver.Rows("?List").empty());
  EXPECT_FALSE(driver.Enabled("?Change"));
}

TEST_F(AppointmentFormsTest, AnEventAcrossTheYearEndIsSavedWithBothYears) {
  Open();
  driver.ChooseTab("?TabEreigniss");
  // The window's three lists have buttons of their own: no suffix for appointments, \":2\" for
  // events and \":3\" for tasks.
  driver.Press("?Insert:2");
  EXPECT_EQ(driver.Title(), "Ereignissdaten erfassen  (New)");
  // A new event starts without a date, unlike a new appointment, which starts on 1.01.2025.
  EXPECT_EQ(driver.Text("?ERE:Datum"), "");
  driver.Type("?ERE:Datum", "30.12.2024");
  driver.Type("?ERE:DatumBis", "2.01.2025");
  driver.Type("?ERE:Betreff", "Ferien");
  driver.Type("?ERE:Priorität", "5");
  EXPECT_EQ(BoxText(driver), "The value of ERE:Priorität must be between 1 and 3.");
  driver.AnswerMessage("OK");
  driver.Check("?ERE:FixDatum");
  driver.Press("?OK");
  EXPECT_EQ(StoredEntries(), (Rows{"1|0|30.12.2024|2.01.2025|Ferien|1|0|0"}));
  // The event runs from 30.12.2024 to 2.01.2025, so 1 January lies inside it although neither
  // stored date is that day.
  EXPECT_EQ(driver.Rows("?List:2").size(), 1u) << "listed on 1 January";
  driver.Press("?Change:2");
  EXPECT_EQ(driver.Title(), "Ereignissdaten bearbeiten  (Ferien)");
  driver.Type("?ERE:DatumBis", "");
  driver.Press("?OK");
  // With the end emptied the event lasts one day, 30.12.2024, and so drops out of the list for 1
  // January.
  EXPECT_EQ(StoredEntries(), (Rows{"1|0|30.12.2024|30.12.2024|Ferien|1|0|0"})) << "a cleared end is the start";
  EXPECT_TRUE(driver.Rows("?List:2").empty()) << "no longer on 1 January";
}

TEST_F(AppointmentFormsTest, TasksFollowTheHighestNumberOfEveryKind) {
  // The event takes number 4, so the task below must get 5. Numbers are shared by all three kinds;
  // counting tasks alone would give 1.
  StoreEntry({.number = 4, .status = 0, .date = text::MakeDate(1, 1, 2025), .subject = "Neujahr"});
  Open();
  driver.ChooseTab("?Tab11");
  driver.Press("?Insert:3");
  EXPECT_EQ(driver.Title(), "Aufgabe-Daten (ToDo) erfassen  (New)");
  driver.Type("?AUF:Betreff", "Steuer");
  driver.Press("?OK");
  // The task has status 2 and no dates. The event was stored without an end, and StoreEntry filled
  // it in from the start date.
  EXPECT_EQ(StoredEntries(), (Rows{"4|0|1.01.2025|1.01.2025|Neujahr|1|0|0", "5|2|-|-|Steuer|1|0|0"}));
  EXPECT_EQ(driver.Rows("?List:3"), (Rows{"Steuer | 0 | 1"}));
  driver.Press("?Change:3");
  driver.Check("?AUF:OK");
  driver.Press("?OK");
  EXPECT_EQ(driver.Rows("?List:3"), (Rows{"Steuer | 1 | 1"})) << "the done mark's icon";
  driver.Press("?Delete:3");
  EXPECT_EQ(driver.Title(), "Aufgabe-Daten (ToDo) löschen  (Steuer)");
  driver.Press("?Cancel");
  EXPECT_EQ(StoredEntries().size(), 2u);
}

// Change and Delete act only on the record the row shows: one deleted or changed by
// another station beeps and the list is read again, no form opens for its neighbour.
TEST_F(AppointmentFormsTest, ARowDeletedElsewhereCallsNoFormAndOneChangedOpensAsStored) {
  // Three rows, so that the deleted one has a neighbour on either side that could be opened by
  // mistake.
  for (int n : {1, 2, 3}) StoreEntry({.number = n, .date = text::MakeDate(1, 1, 2025), .subject = "T" + std::to_string(n)});
  Open();
  driver.ChooseRow("?List", 2);
  DeleteElsewhere(2);
  int beeps = driver.Beeps();
  // The list still shows T2, but its record is gone. Deleting by row position would now hit T3.
  driver.Press("?Delete");
  EXPECT_EQ(driver.Title(), kTermine);
  EXPECT_EQ(driver.Beeps(), beeps + 1);
  EXPECT_EQ(Appointments(), (Rows{"1.01.2025||T1", "1.01.2025||T3"}));
  EXPECT_EQ(StoredEntries().size(), 2u) << "its neighbour is not deleted";
  // After the list was read again, row 2 is T3.
  driver.ChooseRow("?List", 2);
  ChangeSubjectElsewhere(3, "T3 neu");
  // Counted anew, since the refused delete added a beep. A changed subject adds none: the record
  // still exists and the form opens with it.
  beeps = driver.Beeps();
  driver.Press("?Change");
  EXPECT_EQ(driver.Beeps(), beeps);
  EXPECT_EQ(driver.Title(), "Termin bearbeiten  (T3 neu)") << "the record as stored now";
  driver.Press("?Cancel");
  // The form was cancelled, yet the list shows the new subject, because the row too is brought up
  // to date from the store.
  EXPECT_EQ(Appointments(), (Rows{"1.01.2025||T1", "1.01.2025||T3 neu"}));
}

}  // namespace
}  // namespace lrd::testing
