// The tip window through the driver: the tip shown for a request, its links, buttons
// and history, how it closes, and the editor behind the permission test.
#include "tips/window/tip_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/os/program_start.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/procedures.h"
#include "platform/store/file.h"
#include "platform/testing/driver.h"
#include "platform/ui/window.h"
#include "tips/file/tip_file.h"
#include "tips/file/tip_lookup.h"
#include "tips/tip_calls.h"
#include "tips/tip_globals.h"

namespace lrd {
namespace {

constexpr const char* kFile = "Larido.tpx";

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
  const bool wasOpen = store::IsOpen(f);
  if (!wasOpen) store::Open(f);
  std::vector<std::string> out;
  store::SetRecordOrder(f);
  while (store::Next(f))
    out.push_back(TPX.PROCEDURENAME.str() + "/" + TPX.CONTROLNAME.str() + "/" + TPX.CONTROLTYPE.str() + ": " + TPX.HELPTIP);
  if (!wasOpen) store::Close(f);
  return out;
}

const std::string kSeparator = "\u00AB";

class TipWindowTest : public ::testing::Test {
 protected:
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
    store::Close(db::TipFile(kFile));
    const std::string c = control, t = type;
    driver.Start([c, t] { ShowTip(kFile, "Adressen", c, t); }, "Asker");
    driver.UseWindow(kTipWindowLabel);
  }
  testing::Driver driver;
};

TEST_F(TipWindowTest, ShowsTheTipWithItsPiecesAndFollowsLinksBackAndForth) {
  AddTip("Adressen", "?Insert", "BUTTON", "Neue Adresse anlegen\r\n<HR>\r\nSiehe <LNK Liste der Adressen> oder <https://example.org/hilfe>",
         "[LNK1]TOOLTIP;Zur Liste" + kSeparator + "[HTTP1]TOOLTIP;Zur Webseite" + kSeparator);
  AddTip("", "ListederAdressen", "", "Die Liste zeigt alle Adressen.");
  os::ProgramStartRecorder starts;
  Ask("?Insert", "BUTTON");
  EXPECT_EQ(driver.Title(), "Larido 1.0 Kontext Hilfe");
  EXPECT_EQ(driver.Text("Neue Adresse anlegen"), "Neue Adresse anlegen");
  EXPECT_TRUE(driver.Hidden("?TipBack"));  // no history yet

  driver.Press("Zur Webseite");
  EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"xdg-open", "https://example.org/hilfe"}}));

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
  driver.Key("?TipSurface", "MouseLeft");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
}

TEST_F(TipWindowTest, ButtonsStartProgramsWithoutAShellAndPostMessages) {
  AddTip("Adressen", "?Insert", "BUTTON", "Start <B1> Nachricht <B2> Hilfe <B3> Pfad <B4>",
         "[B1]CALL;EXEtouch \"eine Datei && rm -rf x\"" + kSeparator + "TOOLTIP;Programm" + kSeparator +
             "[B2]CALL;MSG1400,1" + kSeparator + "TOOLTIP;Nachricht" + kSeparator +
             "[B3]CALL;MSGzwei,1" + kSeparator + "TOOLTIP;Falsch" + kSeparator +
             "[B4]CALL;HLP../passwd,x" + kSeparator + "TOOLTIP;Pfad" + kSeparator);
  os::ProgramStartRecorder starts;
  Ask("?Insert", "BUTTON");
  driver.Press("Programm");
  EXPECT_EQ(starts.Starts(), (std::vector<std::vector<std::string>>{{"touch", "eine Datei && rm -rf x"}}));
  driver.Press("Falsch");  // not a number: nothing
  driver.Press("Pfad");    // a path: nothing
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{kTipWindowLabel});
  driver.Press("Nachricht");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
  EXPECT_EQ(starts.Starts().size(), 1u);
}

TEST_F(TipWindowTest, MissingTipSaysNoHelpAndTheWindowClosesOnLosingTheFocus) {
  Ask("?Datum", "ENTRY");
  EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
  driver.Post("LoseFocus");
  EXPECT_EQ(driver.WindowLabels(), std::vector<std::string>{});
}

TEST_F(TipWindowTest, DamagedTipFileIsLeftAloneAndShowsNoHelp) {
  { std::FILE* f = std::fopen(kFile, "wb"); std::fputs("kaputt, keine Tipdatei", f); std::fclose(f); }
  Ask("?Datum", "ENTRY");
  EXPECT_EQ(driver.Text("No Help for this Topic"), "No Help for this Topic");
  EXPECT_FALSE(driver.Halted());
}

TEST_F(TipWindowTest, EditorOnlyWithThePermission) {
  struct Case {
    std::uint8_t permission;
    const char* commandLine;
    bool editor;
  };
  for (const Case& c : {Case{0, "", true}, Case{1, "", false}, Case{1, "larido /EditTips", true}, Case{2, "/EditTips", false}}) {
    SCOPED_TRACE(std::to_string(c.permission) + c.commandLine);
    SetTipEditMode(c.permission);
    SetTipCommandLine(c.commandLine);
    Ask("?Datum", "ENTRY");
    driver.Key("?TipSurface", "Alt+E");
    EXPECT_EQ(driver.Title(), c.editor ? "Edit Help Tip..." : "Larido 1.0 Kontext Hilfe");
    driver.CloseWindow();
  }
}

TEST_F(TipWindowTest, SavingATypeTipAddsASpecificTipAndEmptyingATipDeletesIt) {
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
  driver.Type("?TPX:ControlName", "");
  driver.Type("?TPX:ControlType", "");
  driver.Press("?TipOk");
  driver.AnswerMessage("OK");
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].box.text, "Either the Control name or the Control Type must be entered.");
  EXPECT_EQ(driver.Messages()[0].box.caption, "Tiplex Tip");
  driver.Type("?TPX:ControlName", "?Datum");
  driver.Type("?TPX:ControlType", "ENTRY");
  driver.Type("?TPX:HelpTip", "");
  driver.Press("?TipOk");
  EXPECT_EQ(StoredTips(), std::vector<std::string>{"//ENTRY: Ein Eingabefeld."});
}

}  // namespace
}  // namespace lrd
