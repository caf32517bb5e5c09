/*
 * Supplies the browse that the list tests drive, together with its data and a form that follows a
 * script. Tests fill the files with AddAddresses and AddCategories, set Form() and start
 * TestBrowse. The list then calls ScriptedForm for insert, change and delete, which records what
 * it was given and edits the address file. The window helpers reach the list as control 1, so it
 * has to stay the first control of the window.
 */
#include "tests/core/browse/test_browse.h"

#include "core/browse/list_procedure.h"
#include "core/store/address_files.h"
#include "platform/runtime/global_lock.h"
#include "platform/runtime/thread_globals.h"
#include "platform/store/file.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd::browse_test {

namespace {

using ui::ControlType;

// Takes the place of an update form: the request comes in through RequestCode and the result goes
// back through ResponseCode. The call is recorded even when the answer is a cancel, but the file
// is changed only for answer 1. Request 1 inserts, 2 changes, and any other value deletes.
void ScriptedForm() {
  FormScript& f = Form();
  const int request = RequestCode;
  RequestCode = 0;
  f.calls.push_back(request);
  ResponseCode = f.answer;
  if (f.answer != 1) return;
  if (request == 1) {
    // The category is noted before anything is written to the buffer, so it shows what the list
    // had put there.
    f.kategorie = ADR.Kategorie.str();
    ADR.Name = f.name;
    // The call was already counted above, so an insert on the first call gets number 101, clear of
    // the numbers from 1 that AddAddresses gives out.
    ADR.AdressNr = 100 + static_cast<int>(f.calls.size());
    store::Add(db::Adressen);
  } else if (request == 2) {
    f.strasse = ADR.Strasse.str();
    ADR.Name = f.name;
    store::Put(db::Adressen);
  } else {
    store::Delete(db::Adressen);
  }
}

// The sheet's tabs stand in the order of the tab numbers 1 to 4 in BrowseSettings, so moving one
// here means changing its number there.
ui::WindowDef BrowseWindow() {
  auto tab = [](const char* caption) { return ui::ControlDef{.type = ControlType::Tab, .caption = caption}; };
  return {.label = "TESTBROWSE$QUICKWINDOW",
          .caption = "Testliste",
          .at = {0, 0, 200, 120},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 20, 150, 50},
               .format = "80L~Name~@s20@20R~Nr~@n5@80L~Ort~@s30@"},
              {.type = ControlType::Sheet, .use = "?CurrentTab",
               .children = {tab("Name"), tab("Nummer"), tab("Ort"), tab("Kategorie")}},
              {.type = ControlType::Button, .use = "?Insert", .caption = "&Erfassen"},
              {.type = ControlType::Button, .use = "?Change", .caption = "&Bearbeiten"},
              {.type = ControlType::Button, .use = "?Delete", .caption = "&Löschen"},
              {.type = ControlType::Button, .use = "?Kat", .caption = "&Kategorie"},
              {.type = ControlType::Button, .use = "?Close", .caption = "&Schließen"},
          }};
}

// ADR:Kategorie is hidden but listed, as the filter of the fourth order compares it. ADR:Strasse
// is in neither list, and the test for the whole record depends on that. The filter's expression
// has to use exactly the name given in resetName.
ListSettings BrowseSettings() {
  return {.file = &db::Adressen,
          .fileLabel = "Adressen",
          .columns = {{.field = "ADR:Name", .picture = "@s20"},
                      {.field = "ADR:AdressNr", .picture = "@n5"},
                      {.field = "ADR:Ort", .picture = "@s30"}},
          .hiddenFields = {"ADR:Kategorie"},
          .orders = {{.key = "ADR:KEYNAME", .locator = LocatorKind::Incremental, .stops = StopsKind::Text,
                      .stopsLength = 20, .tab = 1},
                     {.key = "ADR:KEYADRESSNR", .locator = LocatorKind::Incremental, .stops = StopsKind::Number,
                      .tab = 2},
                     {.key = "ADR:KEYORT", .tab = 3},
                     {.key = "ADR:KEYKATEGORIE",
                      .filter = ListFilterSetting{.expression = "UPPER(ADR:Kategorie) = UPPER(BRW1::Sort4:Reset:ADR1:Kategorie)",
                                                  .resetName = "BRW1::Sort4:Reset:ADR1:Kategorie",
                                                  .keyField = "ADR:Kategorie",
                                                  .liveFile = &db::AdressKategorie,
                                                  .liveField = "ADR1:Kategorie"},
                      .tab = 4}},
          .sheet = "?CurrentTab",
          .insertButton = "?Insert",
          .changeButton = "?Change",
          .deleteButton = "?Delete",
          .closeButton = "?Close",
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .form = ScriptedForm};
}

class Browse : public ListProcedure {
 public:
  Browse()
      : ListProcedure({.procedure = "TestBrowse",
                       .window = BrowseWindow(),
                       .files = {&db::Adressen, &db::AdressKategorie},
                       .tipExclusions = {"?Browse:1"}},
                      BrowseSettings()) {}

 protected:
  // The base class handles the event first; only a press of ?Kat goes further. ADR1:Kategorie is
  // the filter's live field, so the pick must be in it before RunRefresh.
  void OnEvent(const ui::Event& e) override {
    ListProcedure::OnEvent(e);
    if (e.code != ui::ev::Accepted || e.control != ControlNumber("?Kat")) return;
    // Stands for the category select list: it leaves its category in ADR1.
    List().RereadSelected();
    ADR1.Kategorie = Form().pick;
    RunRefresh();
  }
};

}  // namespace

FormScript& Form() {
  static FormScript f;
  return f;
}

void AddCategories(const std::vector<std::string>& names) {
  store::Create(db::AdressKategorie);
  store::Open(db::AdressKategorie);
  for (const auto& n : names) {
    store::Clear(db::AdressKategorie);
    ADR1.Kategorie = n;
    store::Add(db::AdressKategorie);
  }
  store::Close(db::AdressKategorie);
}

void AddAddresses(const std::vector<std::string>& names, const std::vector<std::string>& categories) {
  store::Create(db::Adressen);
  store::Open(db::Adressen);
  for (std::size_t i = 0; i < names.size(); ++i) {
    store::Clear(db::Adressen);
    ADR.AdressNr = static_cast<int>(i) + 1;
    ADR.Name = names[i];
    ADR.Strasse = "Weg " + names[i];
    // Even indexes are the odd numbers: Adam (1) gets "OrtAdam" and Berg (2) none. Clear has
    // emptied the buffer, so a skipped town stays blank and does not repeat the one before.
    if (i % 2 == 0) ADR.Ort = "Ort" + names[i];
    if (i < categories.size()) ADR.Kategorie = categories[i];
    store::Add(db::Adressen);
  }
  store::Close(db::Adressen);
}

void TestBrowse() {
  Browse b;
  b.Run();
}

// At least one window must be open, as back() on an empty list is undefined. The lock is held for
// the whole of act.
void WithWindow(const std::function<void(ui::Window&)>& act) {
  runtime::LockScope lock;
  act(*ui::OpenWindows().back());
}

void RightClick(lrd::testing::Driver& driver) {
  WithWindow([](ui::Window& w) { w.Post(ui::ev::NewSelection, 1, ui::key::MouseRight); });
  // The wait comes after WithWindow has returned, so the lock is no longer held during it.
  driver.WaitIdle();
}

int Thumb() {
  int t = 0;
  WithWindow([&](ui::Window& w) { t = w[1].thumb; });
  return t;
}

bool ScrollBar() {
  bool b = false;
  WithWindow([&](ui::Window& w) { b = w[1].scrollBar; });
  return b;
}

}  // namespace lrd::browse_test
