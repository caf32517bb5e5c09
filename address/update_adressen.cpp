/*
 * Describes and runs the form for one address: general fields, notes and a child list of further
 * numbers on three tabs. GeneralTab and Window build the controls on the ADR buffer, NumbersList
 * describes the child list, and Spec gathers them with the numbering, the category lookup and the
 * integrity functions. AddressForm runs that spec through Form and adds the dial button for the
 * child list. The link between the address and its numbers is ADR.AdressNr, which the list reads
 * from the buffer while the form is open.
 */
#include "address/update_adressen.h"

#include <memory>
#include <string>

#include "address/dialling.h"
#include "address/update_adress_rufnummern.h"
#include "core/form/form.h"
#include "core/integrity/integrity.h"
#include "core/store/address_files.h"
#include "core/store/appointment_files.h"
#include "core/store/family_files.h"
#include "platform/runtime/procedures.h"
#include "platform/ui/events.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

// Shared by the child list, the tip exclusions and the event handling. Window spells the same name
// out for its list control, so a change has to be made there too.
constexpr const char* kNumbersList = "?Browse:2";

// Background of the address number, which is set by automatic numbering and so looks different
// from the fields below it.
constexpr std::int32_t kGrey = 0xC0C0C0;

// One row of the plain text fields that GeneralTab adds in its loop. The width differs by field;
// the height and the left edge are the same for these rows.
struct AddressField {
  const char* prompt;
  const char* use;
  const char* picture;
  int width;
  std::shared_ptr<ui::Binding> bound;
};

// Distance between two rows. Row n starts at kFirstRow + n * kRow, so row 3 (Name) is at 22 + 3 *
// 14 = 64 and row 10 (Ort) at 162, which still ends inside the sheet.
constexpr int kRow = 14;
constexpr int kFirstRow = 22;

ui::ControlDef Prompt(const char* caption, int row) {
  return {.type = ControlType::Prompt, .caption = caption, .at = {10, kFirstRow + row * kRow, 50, 10}};
}

// The fields of the "Allgemein" tab: the number, its prompt, then prompt and field by
// field, so the fields keep their control numbers 3, 6, 8, 10 ... 24.
std::vector<ui::ControlDef> GeneralTab() {
  // The number entry stands before its own prompt, unlike the later pairs. Counting the sheet as 1
  // and the tab as 2 makes it control 3; swapping the two would turn it into 4.
  std::vector<ui::ControlDef> c = {
      {.type = ControlType::Entry, .use = "?ADR:AdressNr", .at = {64, kFirstRow, 50, 10}, .picture = "@n-13",
       .background = kGrey, .bound = ui::Bind(ADR.AdressNr)},
      Prompt("Adress Nr:", 0),
      Prompt("Kategorie:", 1),
      {.type = ControlType::Combo, .use = "?ADR:Kategorie", .at = {64, kFirstRow + kRow, 90, 10}, .picture = "@s20",
       .format = "80L~Kategorie~@s20@", .bound = ui::Bind(ADR.Kategorie)},
      Prompt("Anrede:", 2),
      {.type = ControlType::DropList, .use = "?ADR:Anrede", .at = {64, kFirstRow + 2 * kRow, 50, 10},
       .picture = "@s5", .from = "Herr|Frau|Firma|", .bound = ui::Bind(ADR.Anrede)},
  };
  // The order here fixes both the row on screen and the control number: Name becomes 10, Vorname
  // 12 and Ort 24. A new field in the middle moves the ones after it.
  const AddressField fields[] = {
      {"Name:", "?ADR:Name", "@s20", 90, ui::Bind(ADR.Name)},
      {"Vorname:", "?ADR:Vorname", "@s20", 90, ui::Bind(ADR.Vorname)},
      {"Firma:", "?ADR:Firma", "@s30", 130, ui::Bind(ADR.Firma)},
      {"Tel:", "?ADR:Tel", "@s20", 90, ui::Bind(ADR.Tel)},
      {"Fax:", "?ADR:Fax", "@s20", 90, ui::Bind(ADR.Fax)},
      {"Strasse:", "?ADR:Strasse", "@s30", 130, ui::Bind(ADR.Strasse)},
      {"PLZ:", "?ADR:PLZ", "@s5", 30, ui::Bind(ADR.PLZ)},
      {"Ort:", "?ADR:Ort", "@s30", 130, ui::Bind(ADR.Ort)},
  };
  // Rows 0 to 2 are taken by the number, the category and the salutation above.
  int row = 3;
  for (const AddressField& f : fields) {
    c.push_back(Prompt(f.prompt, row));
    c.push_back({.type = ControlType::Entry, .use = f.use, .at = {64, kFirstRow + row * kRow, f.width, 10},
                 .picture = f.picture, .bound = f.bound});
    ++row;
  }
  return c;
}

// Called to build a definition instead of being kept as a constant, so the bindings are made to
// the buffers at the time of the call. The notes are bound with kAdressenNotizenChars as their
// length. The trash image starts hidden.
ui::WindowDef Window() {
  return ui::WindowDef{
      .label = "UPDATEADRESSEN$QUICKWINDOW",
      .caption = "Adresse",
      .at = {0, 0, 236, 200},
      .resizable = true,
      .controls = {
          {.type = ControlType::Sheet,
           .use = "?CurrentTab",
           .at = {4, 4, 228, 170},
           .value = 1,
           .children =
               {{.type = ControlType::Tab,
                 .use = "?Tab:1",
                 .caption = "Allgemein",
                 .children = GeneralTab()},
                {.type = ControlType::Tab,
                 .use = "?Tab:2",
                 .caption = "Notizen",
                 .tip = "Notizen, Ansprechpartner etc..",
                 .children = {{.type = ControlType::Image, .use = "?Image2", .at = {10, 22, 24, 24}, .icon = "NOTES.ICO"},
                              {.type = ControlType::Text, .use = "?ADR:Notizen", .at = {40, 22, 184, 144},
                               .bound = ui::Bind(ADR.Notizen, kAdressenNotizenChars)}}},
                {.type = ControlType::Tab,
                 .use = "?Tab:3",
                 .caption = "Weitere Rufnummern",
                 .children = {
                     {.type = ControlType::List, .use = "?Browse:2", .at = {10, 22, 190, 144},
                      .format = "52L(2)|M~Bezeichnung~@s15@80L(2)|M*~Nummer~@s30@"},
                     {.type = ControlType::Button, .use = "?Insert:3", .at = {206, 22, 18, 16}, .tip = "Daten erfassen",
                      .icon = "INSERT.ICO"},
                     {.type = ControlType::Button, .use = "?Change:3", .at = {206, 42, 18, 16},
                      .tip = "Daten bearbeiten", .icon = "EDIT.ICO"},
                     {.type = ControlType::Button, .use = "?Delete:3", .at = {206, 62, 18, 16}, .tip = "Daten löschen",
                      .icon = "DELETE.ICO"},
                     {.type = ControlType::Button, .use = "?ButtonTAPI", .at = {206, 90, 18, 16}, .icon = "PHONE6.ICO"},
                 }}}},
          {.type = ControlType::Button, .use = "?OK", .at = {148, 180, 40, 16}, .tip = "Daten speichern",
           .icon = "OK.ICO", .isDefault = true},
          {.type = ControlType::Button, .use = "?Cancel", .at = {192, 180, 40, 16}, .tip = "Aktion abbrechen",
           .icon = "CANCEL.ICO"},
          {.type = ControlType::Image, .use = "?Trash", .at = {4, 180, 16, 16}, .icon = "TRASH1A.ICO", .hidden = true},
      }};
}

// The further numbers of the address being edited; telephone numbers on yellow.
ListSettings NumbersList() {
  // KommTyp and AdressNr are carried as hidden fields because no column shows them: the type
  // separates telephone numbers from fax and e-mail, and the number ties the row to its address.
  // The filter keeps the rows whose AdressNr equals the live ADR:AdressNr. parentKey is a function
  // for the same reason, so that it yields the address now in the buffer and not the one present
  // when the spec was built.
  return {.file = &db::AdressRufnummern,
          .fileLabel = "AdressRufnummern",
          .columns = {{.field = "ADR2:Bezeichnung", .picture = "@s15"},
                      {.field = "ADR2:Nummer",
                       .picture = "@s30",
                       .colours = FurtherNumberColours}},
          .hiddenFields = {"ADR2:KommTyp", "ADR2:AdressNr"},
          .orders = {{.key = "ADR2:KEYADRESSNR",
                      .filter = ListFilterSetting{.expression = "ADR2:AdressNr = BRW2::Sort1:Reset:ADR:AdressNr",
                                                  .resetName = "BRW2::Sort1:Reset:ADR:AdressNr",
                                                  .keyField = "ADR2:AdressNr",
                                                  .liveFile = &db::Adressen,
                                                  .liveField = "ADR:AdressNr"},
                      .stops = StopsKind::Number}},
          .list = kNumbersList,
          .insertButton = "?Insert:3",
          .changeButton = "?Change:3",
          .deleteButton = "?Delete:3",
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .childList = ChildListSetting{.linkField = "ADR2:AdressNr", .parentKey = [] { return text::Value{ADR.AdressNr}; }},
          .form = UpdateAdressRufnummern};
}

const FormSpec& Spec() {
  // The lookup gives its form as text, which must match the name under which UpdateAdressKategorie
  // is registered. The numbering names the key and the field from which a new address gets its
  // number. The history fields follow the order of the general tab; the notes are not among them.
  static const FormSpec spec{
      .procedure = "UpdateAdressen",
      .file = &db::Adressen,
      .files = {&db::AdressKategorie, &db::AdressRufnummern, &db::Adressen, &db::Ereignisse, &db::Familie},
      .window = Window,
      .insertTitle = "Adresse erfassen",
      .changeTitle = "Adresse bearbeiten",
      .deleteTitle = "Adresse löschen ?",
      .titleText = [] { return ADR.Name.str(); },
      .numbering = AutoNumbering{.key = "ADR:KEYADRESSNR", .field = "ADR:AdressNr"},
      .uniqueKeyLabel = "AdressNr",
      .firstField = "?ADR:AdressNr",
      .historyFields = {"?ADR:AdressNr", "?ADR:Kategorie", "?ADR:Anrede", "?ADR:Name", "?ADR:Vorname", "?ADR:Firma",
                        "?ADR:Tel", "?ADR:Fax", "?ADR:Strasse", "?ADR:PLZ", "?ADR:Ort"},
      .lookups = {{.control = "?ADR:Kategorie",
                   .file = &db::AdressKategorie,
                   .key = "ADR1:KEYKATEGORIE",
                   .field = "ADR1:Kategorie",
                   .form = "UpdateAdressKategorie"}},
      .childLists = {NumbersList()},
      .tipExclusions = {kNumbersList},
      .snapshot = IntegritySnapshotAdressen,
      .update = IntegrityUpdateAdressen,
      .remove = IntegrityDeleteAdressen,
  };
  return spec;
}

// The form machinery with its child list; the dial button follows the highlighted number.
class AddressForm : public Form {
 public:
  AddressForm() : Form(Spec()) {}

 protected:
  void OnEvent(const ui::Event& e) override {
    // The base class goes first, as the list and the other controls are its business; the code
    // below adds the dial button alone.
    Form::OnEvent(e);
    if (e.code == ui::ev::NewSelection && e.control == numbers_) {
      // The test for an empty list comes first and, by short circuit, keeps CanDialFurtherNumber
      // from being asked when there is no row. An address without further numbers therefore leaves
      // the button disabled.
      Window()[dial_].enabled = !Window()[numbers_].rows.empty() && CanDialFurtherNumber();
    } else if (e.code == ui::ev::Accepted && e.control == dial_) {
      DialFurtherNumber();
    }
  }

 private:
  // Found after the Form constructor has taken the spec, because members are initialised after the
  // base.
  const int numbers_ = ControlNumber(kNumbersList);
  const int dial_ = ControlNumber("?ButtonTAPI");
};

const runtime::ProcedureRegistration registration{"UpdateAdressen", UpdateAdressen};

}  // namespace

// The form object lives for one call, so nothing kept in it carries over to the next address.
void UpdateAdressen() {
  AddressForm form;
  form.Run();
}

}  // namespace lrd
