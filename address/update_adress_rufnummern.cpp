/*
 * Describes the form for one further number of an address and hands it to RunForm. Window binds
 * the four fields to the ADR2 buffer, and Spec adds titles, starting values and the integrity
 * functions. The form relies on two buffers of its caller: ADR2 holds the entry itself, and ADR
 * holds the address it belongs to, whose name appears in the title.
 */
#include "address/update_adress_rufnummern.h"

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/address_files.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using ui::ControlType;

// The controls write straight into ADR2, so the caller's buffer changes as the fields are
// accepted. The three radios share the one field KommTyp through their option. The prompt
// "Komm.Typ:" follows the option in the list but stands to its left on screen, as the coordinates
// and not the order decide the place.
ui::WindowDef Window() {
  return FormWindow({.label = "UPDATEADRESSRUFNUMMERN$QUICKWINDOW",
                     .caption = "Update the AdressRufnummern File",
                     .width = 200,
                     .height = 112,
                     .tabs = {{.type = ControlType::Tab,
                               .use = "?Tab:1",
                               .caption = "Allgemein",
                               .children = {
                                   {.type = ControlType::Prompt, .caption = "Adress Nr:", .at = {10, 22, 50, 10}},
                                   {.type = ControlType::Entry,
                                    .use = "?ADR2:AdressNr",
                                    .at = {64, 22, 56, 10},
                                    .picture = "@n-13",
                                    .bound = ui::Bind(ADR2.AdressNr)},
                                   {.type = ControlType::Option,
                                    .use = "?ADR2:KommTyp",
                                    .at = {64, 34, 124, 14},
                                    .bound = ui::Bind(ADR2.KommTyp),
                                    .children = {{.type = ControlType::Radio,
                                                  .use = "?ADR2:KommTyp:Radio1",
                                                  .caption = "Telefon",
                                                  .at = {66, 36, 40, 10}},
                                                 {.type = ControlType::Radio,
                                                  .use = "?ADR2:KommTyp:Radio2",
                                                  .caption = "Fax",
                                                  .at = {108, 36, 30, 10}},
                                                 {.type = ControlType::Radio,
                                                  .use = "?ADR2:KommTyp:Radio3",
                                                  .caption = "eMail",
                                                  .at = {140, 36, 40, 10}}}},
                                   {.type = ControlType::Prompt, .caption = "Komm.Typ:", .at = {10, 36, 50, 10}},
                                   {.type = ControlType::Prompt, .caption = "Bezeichnung:", .at = {10, 52, 50, 10}},
                                   {.type = ControlType::Entry,
                                    .use = "?ADR2:Bezeichnung",
                                    .at = {64, 52, 64, 10},
                                    .picture = "@s15",
                                    .bound = ui::Bind(ADR2.Bezeichnung)},
                                   {.type = ControlType::Prompt, .caption = "Nummer:", .at = {10, 66, 50, 10}},
                                   {.type = ControlType::Entry,
                                    .use = "?ADR2:Nummer",
                                    .at = {64, 66, 124, 10},
                                    .picture = "@s30",
                                    .bound = ui::Bind(ADR2.Nummer)},
                               }}}});
}

// The spec names AdressNr as the link field, the one that ties the entry to its address. Unlike
// the category form it names no unique key, since an address may have several entries.
const FormSpec& Spec() {
  // Window, titleText and prime are stored as functions, so they read the buffers when they are
  // called and not when this shared object is first built. titleText takes ADR.Name, yet Adressen
  // is not among the files listed here: the caller must already have the right address in its
  // buffer. prime sets KommTyp to 1, because a caller that inserts hands over a cleared buffer
  // with just the address number filled in.
  static const FormSpec spec{
      .procedure = "UpdateAdressRufnummern",
      .file = &db::AdressRufnummern,
      .files = {&db::AdressRufnummern},
      .window = Window,
      .insertTitle = "Rufnummer erfassen",
      .changeTitle = "Rufnummer bearbeiten",
      .deleteTitle = "Rufnummer löschen ?",
      .titleText = [] { return ADR.Name.str(); },
      .prime = [] { ADR2.KommTyp = 1; },
      .firstField = "?ADR2:AdressNr",
      .historyFields = {"?ADR2:AdressNr", "?ADR2:KommTyp", "?ADR2:Bezeichnung", "?ADR2:Nummer"},
      .linkFields = {"ADR2:AdressNr"},
      .snapshot = IntegritySnapshotAdressRufnummern,
      .update = IntegrityUpdateAdressRufnummern,
      .remove = IntegrityDeleteAdressRufnummern,
  };
  return spec;
}

// Makes the form reachable by name; the numbers list of the address form passes the function
// itself instead.
const runtime::ProcedureRegistration registration{"UpdateAdressRufnummern", UpdateAdressRufnummern};

}  // namespace

void UpdateAdressRufnummern() { RunForm(Spec()); }

}  // namespace lrd
