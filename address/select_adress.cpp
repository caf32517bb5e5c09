/*
 * Shows the addresses in a resizable child window with one tab per sort order, from which a row
 * can be selected, edited or dialled. SelectWindow lays out the controls; SelectList ties columns,
 * sort orders, buttons and the UpdateAdressen form to them by their "?" names, so the two have to
 * be changed together. AddressSelect hands both descriptions to ListProcedure and adds the dial
 * button, the category picker and the default button on top of it. The registration makes
 * SelectAdress reachable under its name as well as by a direct call.
 */
#include "address/select_adress.h"

#include "address/dialling.h"
#include "address/select_adress_kategorie.h"
#include "address/update_adressen.h"
#include "core/browse/list_procedure.h"
#include "core/store/address_files.h"
#include "core/store/family_files.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

// Counted from zero in the columns of SelectList: AdressNr is 0, Kategorie 1 and so on up to Tel
// at 6. A column put in before Tel shifts this number, and the dial button would then be judged by
// another field.
constexpr int kTelColumn = 6;  // ADR:Tel in a list row

// The list format describes nine columns in the same order and with the same pictures as the
// columns of SelectList. A column added to one has to be added to the other at the same place.
ui::WindowDef SelectWindow() {
  auto tab = [](const char* use, const char* caption) {
    return ui::ControlDef{.type = ControlType::Tab, .use = use, .caption = caption};
  };
  // Built apart from its sibling tabs because it alone holds a child: the filter button belongs to
  // the category tab and not to the whole sheet.
  ui::ControlDef category = tab("?Tab:3", "Kategorie");
  category.children = {{.type = ControlType::Button, .use = "?SelectAdressKategorie", .caption = "Kategorie-Filter",
                        .at = {8, 17, 64, 12}}};
  return {.label = "SELECTADRESS$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Auswahl / Übersicht Adressen",
          .icon = "CHECK2.ICO",
          .at = {0, 0, 420, 210},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 36, 412, 150},
               .format = "43R(2)|M~Adr.Nr.~C(0)@n-13@53L(2)|M~Kategorie~@s20@30L(2)|M~Anrede~@s5@"
                         "80L(2)|M~Name~@s20@49L(2)|M~Vorname~@s20@80L(2)|M~Firma~@s30@80L(2)|M~Tel~@s20@"
                         "80L(2)|M~Strasse~@s30@24L(2)|M~PLZ~@s5@"},
              {.type = ControlType::Button, .use = "?Select", .caption = "&Selektieren", .at = {4, 192, 56, 14},
               .tip = "Adresse übernehmen", .icon = "CHECK2.ICO"},
              {.type = ControlType::Button, .use = "?Insert", .caption = "Erfassen", .at = {64, 192, 50, 14},
               .tip = "Daten erfassen", .icon = "INSERT.ICO"},
              {.type = ControlType::Button, .use = "?Change", .caption = "&Bearbeiten", .at = {118, 192, 50, 14},
               .tip = "Daten bearbeiten", .icon = "EDIT.ICO"},
              {.type = ControlType::Button, .use = "?Delete", .caption = "&Löschen", .at = {172, 192, 50, 14},
               .tip = "Daten löschen", .icon = "DELETE.ICO"},
              {.type = ControlType::Sheet,
               .use = "?CurrentTab",
               .at = {4, 2, 412, 32},
               .value = 1,
               .children = {tab("?Tab:2", "AdressNr"), category, tab("?Tab:4", "Name"), tab("?Tab:5", "Vorname"),
                            tab("?Tab:6", "Firma")}},
              {.type = ControlType::Button, .use = "?Close", .at = {392, 192, 24, 14},
               .tip = "Auswahl abbrechen und Fenster schließen", .icon = "EXIT.ICO"},
              {.type = ControlType::Button, .use = "?ButtonTAPI", .at = {240, 192, 24, 14},
               .tip = "Aktuelle Adresse anrufen", .icon = "PHONE6.ICO"},
          }};
}

// Builds a sort order without a filter. The tab is the position in the sheet counted from 1, not
// the number in the tab's name: tab 1 is "?Tab:2" (AdressNr) and tab 5 is "?Tab:6" (Firma).
SortOrderSetting Order(const char* key, StopsKind stops, int length, int tab) {
  return {.key = key, .locator = LocatorKind::FirstLetter, .stops = stops, .stopsLength = length, .tab = tab};
}

ListSettings SelectList() {
  // Written out rather than built with Order because it carries the category filter and sets no
  // first-letter locator. Its tab 2 is "?Tab:3", the one with the filter button.
  SortOrderSetting category{
      .key = "ADR:KEYKATEGORIE",
      .filter = AddressCategoryFilter(),
      .stops = StopsKind::Text,
      .stopsLength = 20,
      .tab = 2};
  return {.file = &db::Adressen,
          .fileLabel = "Adressen",
          .columns = {{.field = "ADR:AdressNr", .picture = "@n-13"},
                      {.field = "ADR:Kategorie", .picture = "@s20"},
                      {.field = "ADR:Anrede", .picture = "@s5"},
                      {.field = "ADR:Name", .picture = "@s20"},
                      {.field = "ADR:Vorname", .picture = "@s20"},
                      {.field = "ADR:Firma", .picture = "@s30"},
                      {.field = "ADR:Tel", .picture = "@s20"},
                      {.field = "ADR:Strasse", .picture = "@s30"},
                      {.field = "ADR:PLZ", .picture = "@s5"}},
          .orders = {Order("ADR:KEYADRESSNR", StopsKind::Number, 0, 1), category,
                     Order("ADR:KEYNAME", StopsKind::Text, 20, 3), Order("ADR:KEYVORNAME", StopsKind::Text, 20, 4),
                     Order("ADR:KEYFIRMA", StopsKind::Text, 30, 5)},
          .sheet = "?CurrentTab",
          .insertButton = "?Insert",
          .changeButton = "?Change",
          .deleteButton = "?Delete",
          .selectButton = "?Select",
          .closeButton = "?Close",
          .hideSelectOutsideSelectMode = true,
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .form = UpdateAdressen};
}

WindowSettings ProcedureSettings() {
  // AdressKategorie is among the files because the filter of the category order takes its value
  // from ADR1:Kategorie.
  return {.procedure = "SelectAdress",
          .window = SelectWindow(),
          .files = {&db::AdressKategorie, &db::Adressen, &db::Familie},
          .tipExclusions = {"?Browse:1"}};
}

class AddressSelect : public ListProcedure {
 public:
  AddressSelect() : ListProcedure(ProcedureSettings(), SelectList()) {}

 protected:
  void AfterWindowOpens() override {
    ListProcedure::AfterWindowOpens();
    // Select becomes the default button just when an address is being picked for a caller. As a
    // plain overview the list hides that button, so it must not be the default there.
    Window()[ControlNumber("?Select")].isDefault = SelectMode();
  }

  void OnEvent(const ui::Event& e) override {
    // The base class handles the event first; the branches below add to its work and do not
    // replace it.
    ListProcedure::OnEvent(e);
    if (e.code == ui::ev::NewSelection && e.control == list_) {
      // Judged anew at each change of the highlighted row, from the Tel column of that row.
      Window()[dial_].enabled = CanDialSelectedRow(List(), kTelColumn);
    } else if (e.code == ui::ev::Accepted && e.control == categoryButton_) {
      // SelectAdressKategorie leaves the chosen category in ADR1, which is where
      // AddressCategoryFilter looks for its live value.
      PickFilter(SelectAdressKategorie);
    } else if (e.code == ui::ev::Accepted && e.control == dial_) {
      // Dialling goes ahead just when the row could be read again; when RereadOrRebuild returns
      // false, nothing is dialled.
      if (List().RereadOrRebuild()) DialAddress();
    }
  }

 private:
  // These lookups run after the base constructor has received the window definition, as C++
  // initialises bases before members. The names must match those in SelectWindow.
  const int list_ = ControlNumber("?Browse:1");
  const int categoryButton_ = ControlNumber("?SelectAdressKategorie");
  const int dial_ = ControlNumber("?ButtonTAPI");
};

const runtime::ProcedureRegistration registration{"SelectAdress", SelectAdress};

}  // namespace

void SelectAdress() {
  AddressSelect select;
  select.Run();
}

}  // namespace lrd
