/*
 * Lists the further telephone, fax and mail entries of one address and lets the user edit or dial
 * them. The address is not passed as an argument: the list filter takes its number from the
 * thread's ADR buffer, so the caller must have the right address there. NumbersBrowse adds the
 * dial button to ListProcedure and leaves the dial rules and the call itself to the shared
 * dialling functions.
 */
#include "address/browse_rufnummern.h"

#include "address/dialling.h"
#include "address/update_adress_rufnummern.h"
#include "core/browse/browse_buttons.h"
#include "core/browse/list_procedure.h"
#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;


// The sheet holds a single tab, so its value stays 1 and matches the tab number of the one sort
// order in NumbersList.
ui::WindowDef NumbersWindow() {
  ui::WindowDef w{.label = "BROWSERUFNUMMERN$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Weitere Tel/Fax Nummern - eMail Adressen",
          .at = {0, 0, 260, 150},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {8, 20, 244, 104},
               .format = "33L(1)|M~Adr. Nr~@n-13@67L(1)|M*~Bezeichnung~@s15@120L(1)|M~Nummer~@s30@"},
              {.type = ControlType::Sheet,
               .use = "?CurrentTab",
               .at = {4, 4, 252, 124},
               .value = 1,
               .children = {{.type = ControlType::Tab, .use = "?Tab:2", .caption = "AdressNr"}}},
              {.type = ControlType::Button, .use = "?Close", .at = {232, 132, 24, 14}, .tip = "Fenster schließen",
               .icon = "EXIT.ICO"},
              {.type = ControlType::Button, .use = "?ButtonTAPI", .at = {176, 132, 24, 14},
               .tip = "Aktuelle Adresse anrufen", .icon = "PHONE6.ICO"},
          }};
  // The row shares y 132 with the close and dial buttons, so the buttons stand in one line.
  const std::vector<ui::ControlDef> buttons = BrowseButtonRow({.y = 132, .width = 48});
  // Inserted behind the list and ahead of the sheet, which relies on the list being the first
  // control.
  w.controls.insert(w.controls.begin() + 1, buttons.begin(), buttons.end());
  return w;
}

// The filter compares ADR2:AdressNr with the live ADR:AdressNr; with address 17 in the buffer, the
// list shows the entries of number 17. KommTyp has no visible column, but the yellow marking and
// the dial rule depend on it, so it is listed as a hidden field.
ListSettings NumbersList() {
  return {.file = &db::AdressRufnummern,
          .fileLabel = "AdressRufnummern",
          .columns = {{.field = "ADR2:AdressNr", .picture = "@n-13"},
                      {.field = "ADR2:Bezeichnung",
                       .picture = "@s15",
                       .colours = FurtherNumberColours},
                      {.field = "ADR2:Nummer", .picture = "@s30"}},
          .hiddenFields = {"ADR2:KommTyp"},
          .orders = {{.key = "ADR2:KEYADRESSNR",
                      .filter = ListFilterSetting{.expression = "ADR2:AdressNr = BRW1::Sort1:Reset:ADR:AdressNr",
                                                  .resetName = "BRW1::Sort1:Reset:ADR:AdressNr",
                                                  .keyField = "ADR2:AdressNr",
                                                  .liveFile = &db::Adressen,
                                                  .liveField = "ADR:AdressNr"},
                      .stops = StopsKind::Number,
                      .tab = 1}},
          .sheet = "?CurrentTab",
          .insertButton = "?Insert",
          .changeButton = "?Change",
          .deleteButton = "?Delete",
          .closeButton = "?Close",
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .form = UpdateAdressRufnummern};
}

// Adressen and Familie are listed beside the numbers file because the filter reads ADR and
// dialling reads the names from both ADR and FAM.
WindowSettings ProcedureSettings() {
  return {.procedure = "BrowseRufnummern",
          .window = NumbersWindow(),
          .files = {&db::AdressRufnummern, &db::Adressen, &db::Familie},
          .tipExclusions = {"?Browse:1"}};
}

// Keeps the dial button in step with the selected entry and dials it on request.
class NumbersBrowse : public ListProcedure {
 public:
  NumbersBrowse() : ListProcedure(ProcedureSettings(), NumbersList()) {}

 protected:
  void OnEvent(const ui::Event& e) override {
    // The base class goes first, so the selection has been dealt with before the ADR2 buffer is
    // tested below.
    ListProcedure::OnEvent(e);
    if (e.code == ui::ev::NewSelection && e.control == list_) {
      // The page is tested first: in an empty list ADR2 describes no listed entry, whatever it
      // still holds. A fax or mail entry leaves the button disabled, since its KommTyp is not 1.
      Window()[dial_].enabled = !List().Page().empty() && CanDialFurtherNumber();
    } else if (e.code == ui::ev::Accepted && e.control == dial_) {
      // DialFurtherNumber reads ADR2, so the selected row must be read into the buffer again; if
      // that fails, no call is made.
      if (List().RereadOrRebuild()) DialFurtherNumber();
    }
  }

 private:
  const int list_ = ControlNumber("?Browse:1");
  const int dial_ = ControlNumber("?ButtonTAPI");
};

const runtime::ProcedureRegistration registration{"BrowseRufnummern", BrowseRufnummern};

}  // namespace

void BrowseRufnummern() {
  NumbersBrowse browse;
  // The response is set after Run has returned, so it replaces any code left by the list or the
  // entry form.
  browse.Run();
  // The window only ever answers "cancelled".
  ResponseCode = response::kCancelled;
}

}  // namespace lrd
