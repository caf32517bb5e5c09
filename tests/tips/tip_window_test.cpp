// The tip window through the driver: the tip shown for a request, its links, buttons
// and history, how it closes, and the editor behind the permission test.
#include "tips/window/tip_window.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/os/program_start.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/store/error.h"
#include "platform/store/fault.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_lookup.h"
#include "tips/file/tip_upgrade.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"
#include "tips/window/tip_calls_of_buttons.h"
#include "tests/platform/os/desktop_without_handler.h"

namespace lrd {
namespace {

constexpr const char* kFile = "Larido.tpx";

// Opens the tip file, creating it when it cannot be opened, and leaves it open for further calls;
// Ask closes it before the window is requested. A failed ASSERT ends only this helper.
void AddTip(const char* procedure, const char* control, const char* type, const std::string& tip,
            const std::string& settings = {}) {
  const store::Declaration& f = db::TipFile(kFile);
  if (!store::IsOpen(f)) {
    ASSERT_TRUE(store::Open(f) || (store::Create(f) && store::Open(f)));
  }
  store::Clear(f);
  TPX.PROCEDURENAME = procedure;
  TPX.CONTROLNAME = control;
  TPX.CONTROLTYPE = type;
  TPX.HELPTIP = tip;
  TPX.SETTINGS = settings;
  ASSERT_TRUE(store::Add(f));
}

// The tips as stored, "procedure/control/type: text".
std::vector<std::string> StoredTips() {
  const store::Declaration& f = db::TipFile(kFile);
  // The file is left open or closed as it was found, but reading runs through TPX, so a record
  // loaded there before the call is lost.
  const bool wasOpen = store::IsOpen(f);
  if (!wasOpen) store::Open(f);
  std::vector<std::string> out;
  // Record order gives the tips in the order they were added, which the expected lists rely on.
  store::SetRecordOrder(f);
  while (store::Next(f))
    out.push_back(TPX.PROCEDURENAME.str() + "/" + TPX.CONTROLNAME.str() + "/" + TPX.CONTROLTYPE.str() + ": " + TPX.HELPTIP);
  if (!wasOpen) store::Close(f);
  return out;
}

// Ends each setting in the SETTINGS memo. The name in brackets holds until the next one: in
// "[B1]CALL;MSG402,3«TOOLTIP;Meldet sich«" both settings belong to the first button.
const std::string kSeparator = "\u00AB";

class TipWindowTest : public ::testing::Test {
 protected:
  // Title, edit mode, command line and window position are global and would otherwise carry over
  // from the test before. Mode 2 refuses the editor whatever the command line says; tests that
  // edit set another mode afterwards.
  void SetUp() override {
    runtime::RegisterProcedure(kTipWindowProcedure, TipWindow);
    SetTipWindowTitle("Larido 1.0 Kontext Hilfe");
    SetTipEditMode(2);
    SetTipCommandLine("");
    TipPosition = {};
  }
  void TearDown() override { store::Close(db::TipFile(kFile)); }
  // A window of procedure "Adressen" asks for the tip of a control.
  void Ask(const char* control, const char* type) {
    // Gives up the test's own hold on the file, so ShowTip has to open it itself.
    store::Close(db::TipFile(kFile));
    // Copied into the lambda because ShowTip goes on running after this function has returned.
    const std::string c = control, t = type;
    driver.Start([c, t] { ShowTip(kFile, "Adressen", c, t); }, "Asker");
    driver.UseWindow(kTipWindowLabel);
  }
  // Asks without making the tip window the target: it may never open.
  void AskOnly(const char* control, const char* type) {
    const std::string c = control, t = type;
    driver.Start([c, t] { ShowTip(kFile, "Adressen", c, t); }, "Asker");
  }
  testing::Driver driver;
};

TEST_F(TipWindowTest, ShowsTheTipWithItsPiecesAndFollowsLinksBackAndForth) {
  AddTip("Adressen", "?Insert", "BUTTON", "Neue Adresse anlegen\r\n<HR>\r\nSiehe <LNK Liste der Adressen> oder <https://example.org/hilfe>",
         "[LNK1]TOOLTIP;Zur Liste" + kSeparator + "[HTTP1]TOOLTIP;Zur Webseite" + kSeparator);
  // The link has no stored target, so its text without the blanks is the control name looked up:
  // "Liste der Adressen" becomes "ListederAdressen".
  AddTip("", "ListederAdressen", "", "Die Liste zeigt alle Adressen.");
  os::ProgramStartRecorder starts;
  Ask("?Insert", "BUTTON");
  EXPECT_EQ(driver.Title(), "Larido 1.0 Kontext Hilfe");
  EXPECT_EQ(driver.Text("Neue Adresse anlegen"), "Neue Adresse anlegen");
  EXPECT_TRUE(driver.Hidden("?TipBack"));  // no history yet

  // Links and buttons are addressed by their tooltips, which come from the SETTINGS memo.
  driver.Press("Zur Webseite");
  EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/hilfe"}}));

  // The target replaces the tip in the same window. Back appears now that there is a history;
  // Forward appears only after going back.
  driver.Press("Zur Liste");
  EXPECT_EQ(driver.Text("Die Liste zeigt alle Adressen."), "Die Liste zeigt alle Adressen.");
  EXPECT_FALSE(driver.Hidden("?TipBack"));
  EXPECT_TRUE(driver.Hidden("?TipForward"));
  driver.Press("Click here to go to the previous Tip.");
  EXPECT_EQ(driver.Text("Neue Adresse anlegen"), "Neue Adresse anlegen");
  EXPECT_FALSE(driver.Hidden("?TipForward"));
  driver.Press("Click here to go to the next Tip.");
  EXPECT_EQ(driver.Text("Die Liste zeigt alle Adressen."), "Die Liste zeigt alle Adressen.");
  // Without the edit permission following a link writes nothing.
  EXPECT_EQ(StoredTips().front().find("LINKTIPCTL"), std::string::npos);
  // A left click on the surface, beside the links, closes the tip.
  driver.Key("?TipSurface", "MouseLeft");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
}

TEST_F(TipWindowTest, FollowingALinkTheFirstTimeRecordsItsTargetWhereEditingIsAllowed) {
  // Mode 0 allows editing without a command line switch; following a link writes to the file only
  // where editing is allowed.
  SetTipEditMode(0);
  AddTip("Adressen", "?Insert", "BUTTON", "Siehe <LNK Liste der Adressen>");
  Ask("?Insert", "BUTTON");
  // The tooltip of a piece that has no TOOLTIP setting.
  driver.Press("Click here..");
  EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
  const store::Declaration& f = db::TipFile(kFile);
  store::Open(f);
  LookupTip(f, {"Adressen", "?Insert", "BUTTON"});
  // The target is stored although no tip exists for it yet, with the blanks already taken out.
  EXPECT_EQ(TPX.SETTINGS, "[LNK1]LINKTIPCTL;ListederAdressen" + kSeparator);
}

TEST_F(TipWindowTest, ButtonsStartProgramsWithoutAShellAndPostMessages) {
  // A CALL value starts with its kind: EXE and a command line, or MSG and a message number with a
  // thread, as in MSG1400,1.
  AddTip("Adressen", "?Insert", "BUTTON", "Start <B1> Nachricht <B2> Hilfe <B3> Pfad <B4>",
         "[B1]CALL;EXEtouch \"eine Datei && rm -rf x\"" + kSeparator + "TOOLTIP;Programm" + kSeparator +
             "[B2]CALL;MSG1400,1" + kSeparator + "TOOLTIP;Nachricht" + kSeparator +
             "[B3]CALL;MSGzwei,1" + kSeparator + "TOOLTIP;Falsch" + kSeparator +
             "[B4]CALL;HLP../passwd,x" + kSeparator + "TOOLTIP;Pfad" + kSeparator);
  os::ProgramStartRecorder starts;
  Ask("?Insert", "BUTTON");
  driver.Press("Programm");
  // The quoted part arrives as a single argument; a shell would have taken && as the start of a
  // second command.
  EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"touch", "eine Datei && rm -rf x"}}));
  driver.Press("Falsch");  // not a number: nothing
  driver.Press("Pfad");    // a path: nothing
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{kTipWindowLabel});
  driver.Press("Nachricht");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
  // Still the one start from the first button: the other three started no program.
  EXPECT_EQ(starts.Starts().size(), 1u);
}

TEST_F(TipWindowTest, OnlyWebAddressesOpenAndANewRequestClosesTheEarlierTip) {
  // An address without a scheme still becomes a link, but pressing it brings the message box and
  // starts nothing.
  AddTip("Adressen", "?Insert", "BUTTON", "Siehe <hilfe.example.org>");
  os::ProgramStartRecorder starts;
  Ask("?Insert", "BUTTON");
  driver.Press("Click here..");
  driver.AnswerMessage("OK");
  EXPECT_EQ(driver.Messages().back().box.text, "Cannot spawn default browser...");
  EXPECT_TRUE(starts.Starts().empty());
  // The first tip is still open here, so two windows would be listed if the new request did not
  // close it.
  Ask("?Datum", "ENTRY");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{kTipWindowLabel}) << "the earlier tip closed";
}

// A web address the desktop cannot open is told as one that cannot be started.
TEST_F(TipWindowTest, AWebLinkTheDesktopCannotOpenSaysSo) {
  AddTip("Adressen", "?Insert", "BUTTON", "Siehe <https://example.org/hilfe>",
         "[HTTP1]TOOLTIP;Zur Webseite" + kSeparator);
  // No handler for the address and no opener program at all must look the same to the user.
  for (const testing::Opener opener : {testing::Opener::FindsNoHandler, testing::Opener::Missing}) {
    SCOPED_TRACE(opener == testing::Opener::Missing ? "no opener" : "no handler");
    const testing::DesktopWithoutHandler desktop(opener);
    Ask("?Insert", "BUTTON");
    driver.Press("Zur Webseite");
    driver.AnswerMessage("OK");
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().box.text, "Cannot spawn default browser...");
    EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{kTipWindowLabel}) << "the tip stays";
    // Closes the tip, so the next round does not begin with this one still open.
    driver.Key("?TipSurface", "MouseLeft");
  }
}

TEST_F(TipWindowTest, MissingTipSaysNoHelpAndTheWindowClosesOnLosingTheFocus) {
  Ask("?Datum", "ENTRY");
  EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
  driver.Post("LoseFocus");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
}

TEST_F(TipWindowTest, DamagedTipFileIsReportedOnceLeftAloneAndShowsNoHelp) {
  // One text is plainly something else; the other begins like an SQLite file but ends before the
  // header is complete.
  for (const char* damage : {"kaputt, keine Tipdatei", "SQLite format 3"}) {
    SCOPED_TRACE(damage);
    { std::FILE* f = std::fopen(kFile, "wb"); std::fputs(damage, f); std::fclose(f); }
    // Messages collects over the whole test, so this is 0 only in the first round, the one in
    // which the report is due.
    const std::size_t before = driver.Messages().size();
    AskOnly("?Datum", "ENTRY");
    // A box is pending in the first round only; in the second the tip window opens straight away.
    if (driver.PendingModal()) driver.AnswerMessage("OK");
    driver.UseWindow(kTipWindowLabel);
    EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
    Ask("?Insert", "BUTTON");  // the next tip says nothing more
    EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
    EXPECT_FALSE(driver.Halted());
    std::FILE* f = std::fopen(kFile, "rb");
    // Filled with zeros and read up to one byte less than its size, so the content ends in a NUL
    // for the comparison.
    char read[64] = {};
    std::fread(read, 1, sizeof read - 1, f);
    std::fclose(f);
    EXPECT_STREQ(read, damage);
    if (before == 0) {
      ASSERT_EQ(driver.Messages().size(), 1u);
      EXPECT_EQ(driver.Messages()[0].box.text.rfind("Unable to access Tip file : Larido.tpx because ", 0), 0u)
          << driver.Messages()[0].box.text;
      // Some reason must follow "because "; its wording is left open.
      EXPECT_GT(driver.Messages()[0].box.text.size(), std::string("Unable to access Tip file : Larido.tpx because ").size());
    } else {
      EXPECT_EQ(driver.Messages().size(), before) << "reported once in a run";
    }
  }
}

// Only a file the user owns and nobody else may write starts programs or posts
// messages, and opening it leaves its mode as the user set it.
TEST_F(TipWindowTest, ATipFileOthersMayWriteStartsNothingAndKeepsItsMode) {
  AddTip("Adressen", "?Insert", "BUTTON", "Start <B1> Nachricht <B2>",
         "[B1]CALL;EXEtouch datei" + kSeparator + "TOOLTIP;Programm" + kSeparator + "[B2]CALL;MSG1400,1" +
             kSeparator + "TOOLTIP;Nachricht" + kSeparator);
  store::Close(db::TipFile(kFile));
  struct Case {
    mode_t mode;
    bool runs;
  };
  // Only the write bits of others matter: 0644 lets everyone read and still runs, while a single
  // write bit for the group (0620) or for the rest (0606) blocks both the program and the message.
  for (const Case& c : {Case{0600, true}, Case{0644, true}, Case{0620, false}, Case{0606, false}, Case{0666, false}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_EQ(::chmod(kFile, c.mode), 0);
    os::ProgramStartRecorder starts;
    Ask("?Insert", "BUTTON");
    driver.Press("Programm");
    EXPECT_EQ(starts.Starts().size(), c.runs ? 1u : 0u);
    driver.Press("Nachricht");
    EXPECT_EQ(driver.WindowLabels().empty(), c.runs) << "the message closes the tip";
    struct stat st {};
    ASSERT_EQ(::stat(kFile, &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
    // Where nothing was allowed to run the tip is still open and has to be closed before the next
    // round.
    if (!driver.WindowLabels().empty()) driver.Post("LoseFocus");
  }
}

// A tip file of the old layout with one tip.
void MakeOldTipFile() {
  // Written under the old declaration but with the current file name, so ShowTip meets it where it
  // expects the new layout.
  const store::Declaration& old = db::OldTipFile(kFile);
  ASSERT_TRUE(store::Create(old));
  ASSERT_TRUE(store::Open(old));
  store::Clear(old);
  TPG.PROCEDURENAME = "Adressen";
  TPG.CONTROLNAME = "?Insert";
  TPG.CONTROLTYPE = "BUTTON";
  TPG.HELPTIP = "Aus der alten Datei";
  ASSERT_TRUE(store::Add(old));
  store::Close(old);
}

// A tip file held by another program: its layout cannot even be read, and an old one
// cannot be upgraded.
class HeldTipFileTest : public TipWindowTest {
 protected:
  // Uses AskOnly because no tip window opens here: the message box comes first, and once it is
  // answered the program ends. No temporary upgrade file may be left behind.
  void ExpectInUseAndTheEnd() {
    AskOnly("?Insert", "BUTTON");
    ASSERT_TRUE(driver.PendingModal());
    driver.AnswerMessage("OK");
    EXPECT_EQ(driver.Messages().back().box.text, "Unable to access Tip file : Larido.tpx because someone else is using it.");
    EXPECT_TRUE(driver.Halted());
    EXPECT_FALSE(std::filesystem::exists(TipUpgradeTemporaryName(kFile)));
  }
};

TEST_F(HeldTipFileTest, AnOldFileAnotherProgramIsUpgrading) {
  MakeOldTipFile();
  const int held = ::open(kFile, O_RDONLY | O_CLOEXEC);
  // The lock belongs to this separate open of the file, so it conflicts with the one the upgrade
  // wants although both are in one process.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  ExpectInUseAndTheEnd();
  ::close(held);
}

TEST_F(HeldTipFileTest, AFileAnotherProgramHoldsExclusively) {
  MakeOldTipFile();
  sqlite3* other = nullptr;
  // SQLite also enforces its locks between connections of the same process, so this connection can
  // play the other program. Closing it ends the open transaction and releases the file.
  ASSERT_EQ(sqlite3_open(kFile, &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  ExpectInUseAndTheEnd();
  sqlite3_close(other);
}

TEST_F(TipWindowTest, OldLayoutIsUpgradedBeforeTheTipShows) {
  MakeOldTipFile();
  Ask("?Insert", "BUTTON");
  EXPECT_EQ(driver.Text("Aus der alten Datei"), "Aus der alten Datei");
  // StoredTips opens the file under the current declaration, so this also shows that the file
  // itself was converted and not just the display.
  EXPECT_EQ(StoredTips(), std::vector<std::string>{"Adressen/?Insert/BUTTON: Aus der alten Datei"});
}

TEST_F(TipWindowTest, FailedUpgradeSaysSoEndsTheProgramAndKeepsTheOldFile) {
  MakeOldTipFile();
  // Injected after MakeOldTipFile, which adds a record of its own, so the fault strikes the
  // upgrade.
  store::InjectFault(store::Operation::Add, "Larido", 90);
  AskOnly("?Insert", "BUTTON");
  ASSERT_TRUE(driver.PendingModal());
  driver.AnswerMessage("OK");
  store::ClearFaults();
  EXPECT_EQ(driver.Messages().back().box.text.rfind("Error Upgrading file : ", 0), 0u);
  EXPECT_TRUE(driver.Halted());
  // Opening under the old declaration succeeds only if the file kept its old layout.
  const store::Declaration& old = db::OldTipFile(kFile);
  ASSERT_TRUE(store::Open(old));
  EXPECT_EQ(store::Records(old), 1);
  store::Close(old);
}

TEST_F(TipWindowTest, EditorOnlyWithThePermission) {
  struct Case {
    std::uint8_t permission;
    const char* commandLine;
    bool editor;
  };
  // 0 allows the editor, 1 asks for /EditTips on the command line, and 2 refuses it even with the
  // switch.
  for (const Case& c : {Case{0, "", true}, Case{1, "", false}, Case{1, "larido /EditTips", true}, Case{2, "/EditTips", false}}) {
    SCOPED_TRACE(std::to_string(c.permission) + c.commandLine);
    SetTipEditMode(c.permission);
    SetTipCommandLine(c.commandLine);
    Ask("?Datum", "ENTRY");
    driver.Key("?TipSurface", "Alt+E");
    // A refused Alt+E leaves the tip as it is, so the title tells which of the two is showing.
    EXPECT_EQ(driver.Title(), c.editor ? "Edit Help Tip..." : "Larido 1.0 Kontext Hilfe");
    driver.CloseWindow();
  }
}

// A control of the open tip window as the model holds it: its USE name (else its
// caption, else its tooltip) and the number of what it lies on, or "-" when there is none.
std::string TipControl(int number) {
  // The window belongs to the program running under the driver; the lock keeps its controls from
  // changing while they are read here.
  runtime::LockScope lock;
  for (ui::Window* w : ui::OpenWindows()) {
    if (w->Label() != kTipWindowLabel) continue;
    const ui::Control* c = w->Find(number);
    // A parent of 0 is the window itself, as in "?TipSheet on 0"; " unseen" is added when the
    // control exists but does not show.
    if (!c) return "-";
    return (!c->use.empty() ? c->use : !c->caption.empty() ? c->caption : c->tip) + " on " + std::to_string(c->parent) +
           (w->Visible(number) ? "" : " unseen");
  }
  return "<no tip window>";
}

TEST_F(TipWindowTest, TipViewIsTheSheetsFirstTabAndTheEditorItsSecond) {
  // The bar splits a line into pieces and the line break starts a new line, which gives three
  // pieces: "Eins", "Zwei" and the button.
  AddTip("Adressen", "?Insert", "BUTTON", "Eins|Zwei\r\n<B1>");
  SetTipEditMode(0);
  Ask("?Insert", "BUTTON");
  struct Expected {
    int number;
    const char* shown;  // in the tip view
    const char* editing;
  };
  // The sheet, its tabs and the editor's fields keep their numbers and are merely hidden. The
  // click surface (201) and the pieces of the tip (from 300) are taken away while editing, hence
  // "-". Numbers such as 18, 299 and 303 show that nothing else was made around them.
  const Expected cases[] = {
      {6, "?TipSheet on 0", "?TipSheet on 0"},
      {7, "?TipViewTab on 6", "?TipViewTab on 6 unseen"},
      {8, "?TipEditTab on 6 unseen", "?TipEditTab on 6"},
      {9, "?TPX:HelpTip on 8 unseen", "?TPX:HelpTip on 8"},
      {15, "?TPX:ControlType on 8 unseen", "?TPX:ControlType on 8"},
      {17, "?TipCancel on 8 unseen", "?TipCancel on 8"},
      {18, "-", "-"},
      {200, "-", "-"},
      {201, "?TipSurface on 7", "-"},
      {299, "-", "-"},
      {300, "Eins on 7", "-"},
      {301, "Zwei on 7", "-"},
      {302, "Click here.. on 7", "-"},
      {303, "-", "-"},
  };
  const auto check = [&](bool editing) {
    for (const Expected& c : cases)
      EXPECT_EQ(TipControl(c.number), editing ? c.editing : c.shown) << c.number << (editing ? " editing" : "");
  };
  check(false);
  driver.Key("?TipSurface", "Alt+E");
  EXPECT_EQ(driver.Title(), "Edit Help Tip...");
  check(true);
  // Cancel makes the surface and the pieces again under the same numbers as before.
  driver.Press("?TipCancel");
  check(false);
  {
    // Held only within this block, so it is free again when the driver next acts on the window.
    runtime::LockScope lock;
    for (ui::Window* w : ui::OpenWindows())
      if (w->Label() == kTipWindowLabel) {
        EXPECT_EQ((*w)[7].caption + "|" + (*w)[8].caption, "Tip Window|Edit Window");
      }
  }

  // Format mode takes the clicks on a surface of its own; the chosen piece is boxed.
  driver.Key("?TipSurface", "Alt+C");
  EXPECT_EQ(TipControl(200), "?TipSurface on 7");
  EXPECT_EQ(TipControl(201), "-");
  // Number 201, the click surface in the tip view, is now the box around the chosen piece; the
  // piece keeps its own number.
  driver.Key("Zwei", "MouseLeft");
  EXPECT_EQ(TipControl(201), "?TipSelection on 7");
  EXPECT_EQ(TipControl(301), "Zwei on 7");
  driver.Key("?TipSurface", "MouseRight");
  driver.ChoosePopup("Exit");
  check(false);
}

TEST_F(TipWindowTest, EditedTextKeepsAPiecesFontAndCancelWritesNothing) {
  // A text piece is named by S and its number padded to three places, so "[S  1]" is the first
  // one.
  AddTip("Adressen", "?Insert", "BUTTON", "Fett", "[S  1]FONT;Arial,10,0,700" + kSeparator);
  SetTipEditMode(0);
  Ask("?Insert", "BUTTON");
  driver.Key("?TipSurface", "Alt+E");
  driver.Type("?TPX:HelpTip", "Verworfen");
  driver.Press("?TipCancel");
  EXPECT_EQ(driver.Text("Fett"), "Fett") << "the tip as it was";
  EXPECT_EQ(StoredTips(), std::vector<std::string>{"Adressen/?Insert/BUTTON: Fett"});

  driver.Key("?TipSurface", "Alt+E");
  // The new first line makes "Fett" the second piece, so its font setting has to move from "[S
  // 1]" to "[S  2]".
  driver.Type("?TPX:HelpTip", "Neu\r\nFett");
  driver.Press("?TipOk");
  const store::Declaration& f = db::TipFile(kFile);
  // Opened afresh, so the check reads what was stored and not what the editor had left in TPX.
  store::Close(f);
  store::Open(f);
  LookupTip(f, {"Adressen", "?Insert", "BUTTON"});
  EXPECT_EQ(TPX.SETTINGS, "[S  2]FONT;Arial,10,0,700" + kSeparator) << "the font went with its piece";
}

TEST_F(TipWindowTest, SavingATypeTipAddsASpecificTipAndEmptyingATipDeletesIt) {
  // The only tip is the general one for the type. The lookup puts the keys of the request into the
  // record, so saving it adds a second tip and leaves this one as it was.
  AddTip("", "", "ENTRY", "Ein Eingabefeld.");
  SetTipEditMode(0);
  Ask("?Datum", "ENTRY");
  driver.Key("?TipSurface", "Alt+E");
  driver.Type("?TPX:HelpTip", "Das Datum der Buchung.");
  driver.Press("?TipOk");
  EXPECT_EQ(driver.Text("Das Datum der Buchung."), "Das Datum der Buchung.");
  EXPECT_EQ(StoredTips(), (std::vector<std::string>{"//ENTRY: Ein Eingabefeld.", "Adressen/?Datum/ENTRY: Das Datum der Buchung."}));

  driver.CloseWindow();
  Ask("?Datum", "ENTRY");
  driver.Key("?TipSurface", "Alt+E");
  // With both keys empty the tip could not be found again by control or type. Saving is refused
  // with a box, and the editor stays open so the fields can be filled in.
  driver.Type("?TPX:ControlName", "");
  driver.Type("?TPX:ControlType", "");
  driver.Press("?TipOk");
  driver.AnswerMessage("OK");
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].box.text, "Either the Control name or the Control Type must be entered.");
  EXPECT_EQ(driver.Messages()[0].box.caption, "Tiplex Tip");
  driver.Type("?TPX:ControlName", "?Datum");
  driver.Type("?TPX:ControlType", "ENTRY");
  // Saving an empty text deletes the specific tip; the general one of the type remains.
  driver.Type("?TPX:HelpTip", "");
  driver.Press("?TipOk");
  EXPECT_EQ(StoredTips(), std::vector<std::string>{"//ENTRY: Ein Eingabefeld."});
}

}  // namespace
}  // namespace lrd

namespace lrd {
namespace {

// The status text of the tip window's format mode.
std::string FormatStatus() {
  runtime::LockScope lock;
  for (ui::Window* w : ui::OpenWindows())
    if (w->Label() == kTipWindowLabel) return w->statusZones.empty() ? "<none>" : w->statusZones[0];
  return "<no tip window>";
}

class TipFormatTest : public TipWindowTest {
 protected:
  void SetUp() override {
    // Must come first: it sets the edit mode to 2 and empties the command line, and both are
    // replaced in the next steps.
    TipWindowTest::SetUp();
    SetTipEditMode(1);
    SetTipCommandLine("larido /EditTips");
    // Gives four pieces: "Knopf ", the button, " und Text" and, after the bar, the link.
    AddTip("Adressen", "?Insert", "BUTTON", "Knopf <B1> und Text|<LNK Andere Hilfe>");
    // A second tip, which the link can be pointed at.
    AddTip("", "?Ziel", "ENTRY", "Das Ziel.");
    Ask("?Insert", "BUTTON");
    driver.Key("?TipSurface", "Alt+C");
  }
  std::string StoredSettings() {
    const store::Declaration& f = db::TipFile(kFile);
    store::Close(f);
    store::Open(f);
    LookupTip(f, {"Adressen", "?Insert", "BUTTON"});
    // Copied before the file is closed, because TPX is shared by everything that reads tips.
    const std::string memo = TPX.SETTINGS;
    store::Close(f);
    return memo;
  }
};

TEST_F(TipFormatTest, StatusTextsRunOffToTheLeftAndStartOverAfterTheBlankOne) {
  // Every text shown whole, in turn: each then loses its first character per step.
  std::vector<std::string> whole;
  std::string before;
  // The limit turns a status text that stands still into a failed comparison instead of an endless
  // loop.
  for (int tick = 0; tick < 400 && whole.size() < 4; ++tick) {
    // Must not pass more than one step of the text at a time: after a skipped step the shortened
    // text would be taken for a new one.
    driver.Pass(20);
    const std::string now = FormatStatus();
    // True when the text is the previous one without its first character: "Left click" followed by
    // "eft click" is the same text moving on. An empty status is not collected, so the blank text
    // between two rounds does not appear in the list.
    const bool runningOff = !before.empty() && before.substr(1) == now;
    if (!now.empty() && !runningOff && now != before) whole.push_back(now);
    before = now;
  }
  EXPECT_EQ(whole, (std::vector<std::string>{"Left click to select!", "Right click to change properties",
                                             "Right click to Exit and Save", "Left click to select!"}));
}

TEST_F(TipFormatTest, ChosenButtonGetsItsActionAndTheLinkItsTargetSavedOnExit) {
  driver.Key("Click here..", "MouseLeft");  // the button: chosen, not pressed
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{kTipWindowLabel});
  EXPECT_FALSE(driver.Hidden("?TipSelection"));
  driver.Key("?TipSurface", "MouseRight");
  driver.ChoosePopup("Properties");
  driver.UseWindow("UPDCONTROLSETTING");
  EXPECT_TRUE(driver.Hidden("?LIN:ControlName")) << "a button has no link target";
  // A message takes a number and a thread in place of a command line: 402 and 3 are stored as
  // MSG402,3.
  driver.ChooseRadio("?CallType", "MSG-Post a Message");
  EXPECT_TRUE(driver.Hidden("?Command"));
  driver.Type("?Message", "402");
  driver.Type("?Thread", "3");
  driver.Type("?Tooltip", "Meldet sich");
  driver.Press("?Ok");

  driver.UseWindow(kTipWindowLabel);
  driver.Key("Andere Hilfe", "MouseLeft");
  driver.Key("?TipSurface", "MouseRight");
  driver.ChoosePopup("Properties");
  driver.UseWindow("UPDCONTROLSETTING");
  // One row for each of the two tips the fixture added.
  EXPECT_EQ(driver.Rows("?LIN:ControlName").size(), 2u);
  driver.ChooseEntry("?LIN:ControlName", "?Ziel");
  driver.Press("?Ok");

  driver.UseWindow(kTipWindowLabel);
  // "Ok" in the settings window changes only what the tip window holds; the file is written on
  // "Save and Exit".
  EXPECT_EQ(StoredSettings(), "") << "nothing stored before Save and Exit";
  driver.Key("?TipSurface", "MouseRight");
  driver.ChoosePopup("Save and Exit");
  EXPECT_EQ(StoredSettings(), "[B1]CALL;MSG402,3" + kSeparator + "TOOLTIP;Meldet sich" + kSeparator +
                                  "[LNK1]LINKTIPCTL;?Ziel" + kSeparator + "TOOLTIP;Click here..." + kSeparator);
  EXPECT_EQ(FormatStatus(), "<none>");
  // The settings window stored "Click here..." with three dots for the link, although no tooltip
  // was typed. A piece without a setting shows two dots, so the link now has a different name for
  // the driver.
  driver.Press("Click here...");  // the link, now to its chosen target
  EXPECT_EQ(driver.Text("Das Ziel."), "Das Ziel.");
}

TEST_F(TipFormatTest, AFailedReadOfTheLinkTargetsIsReportedAndNoSettingsWindowOpens) {
  driver.Key("Andere Hilfe", "MouseLeft");
  driver.Key("?TipSurface", "MouseRight");
  // Fails the reading of the link targets, which starts when Properties is chosen; format mode has
  // been entered and the link selected by then.
  store::InjectFault(store::Operation::Next, db::LinkTipFile(kFile).table(), store::kFileSystemError);
  driver.ChoosePopup("Properties");
  const auto pending = driver.PendingModal();
  ASSERT_TRUE(pending);
  // The error box comes in place of UPDCONTROLSETTING.
  const auto& box = std::get<ui::MessageBoxRequest>(pending->request);
  EXPECT_EQ(box.caption, "Record Retrieval Error");
  EXPECT_NE(box.text.find("LinkTip"), std::string::npos) << box.text;
  driver.AnswerMessage("OK");
  store::ClearFaults();
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{kTipWindowLabel});
}

TEST_F(TipFormatTest, TextPieceTakesTheFontOfTheFontDialogAndExitWithoutSavingKeepsTheFile) {
  // The leading blank belongs to the piece, which is everything between the button and the bar.
  driver.Key(" und Text", "MouseLeft");
  driver.Key("?TipSurface", "MouseRight");
  driver.ChoosePopup("Properties");
  driver.UseWindow("UPDCONTROLSETTING");
  // Four parts separated by commas, all empty because the piece has no font of its own yet.
  EXPECT_EQ(driver.Text("?Font"), ",,,");
  driver.Press("?ChooseFont");
  driver.AnswerDialog(1);
  EXPECT_EQ(driver.Text("?Font"), "MS Sans Serif,8,0,400");
  driver.Press("?Ok");
  driver.UseWindow(kTipWindowLabel);
  driver.Key("?TipSurface", "MouseRight");
  // Unlike "Save and Exit", this drops the font even though it was confirmed with "Ok" in the
  // settings window.
  driver.ChoosePopup("Exit");
  EXPECT_EQ(StoredSettings(), "");
}

TEST(HelpAnchor, TopicsBecomeTheAnchorsOfTheirSections) {
  // Runs of blanks and punctuation become one hyphen, with none at either end, so "#?!" leaves
  // nothing. ASCII letters are put in lower case; the "Ü" stays a capital.
  for (const auto& [topic, anchor] :
       {std::pair{"Contents", "contents"}, {"Help Tip Text Editing", "help-tip-text-editing"},
        {"  Control  Formatting ", "control-formatting"}, {"Hilfe benutzen", "hilfe-benutzen"},
        {"Über/Hilfe?", "Über-hilfe"}, {"Disk 2", "disk-2"}, {"", ""}, {"#?!", ""}})
    EXPECT_EQ(HelpAnchor(topic), anchor) << topic;
}

}  // namespace
}  // namespace lrd
