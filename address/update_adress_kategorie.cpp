/*
 * Describes the entry form for one address category, a single text field, and leaves its running
 * to RunForm. Window supplies the layout, while Spec joins it with the file, its unique key and
 * the integrity functions for snapshot, update and removal.
 */
#include "address/update_adress_kategorie.h"

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/address_files.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using ui::ControlType;

ui::WindowDef Window() {
  // The entry is bound to the record buffer itself, so what is typed lands in ADR1.Kategorie. The
  // trash image is left out, since a delete request opens no window that could show it.
  return FormWindow({.label = "UPDATEADRESSKATEGORIE$QUICKWINDOW",
                     .caption = "Update the AdressKategorie File",
                     .width = 180,
                     .height = 72,
                     .tabs = {{.type = ControlType::Tab,
                               .use = "?Tab:1",
                               .caption = "Allgemein",
                               .children =
                                   {
                                       {.type = ControlType::Prompt, .caption = "Kategorie:", .at = {10, 24, 40, 10}},
                                       {.type = ControlType::Entry,
                                        .use = "?ADR1:Kategorie",
                                        .at = {54, 24, 110, 10},
                                        .picture = "@s20",
                                        .bound = ui::Bind(ADR1.Kategorie)},
                                   }}},
                     .trash = false});
}

const FormSpec& Spec() {
  // Built at the first call and shared by later ones. No deleteTitle is set because deleteAtOpen
  // removes the record before a title could appear. KEYKATEGORIE is named as the unique key, so a
  // category is meant to exist once.
  static const FormSpec spec{
      .procedure = "UpdateAdressKategorie",
      .file = &db::AdressKategorie,
      .files = {&db::AdressKategorie},
      .window = Window,
      .insertTitle = "Kategorie erfassen",
      .changeTitle = "Kategorie bearbeiten",
      .titleText = [] { return std::string("Adresskategorie"); },
      .uniqueKey = "ADR1:KEYKATEGORIE",
      .uniqueKeyLabel = "Kategorie",
      .deleteAtOpen = true,
      .firstField = "?ADR1:Kategorie",
      .historyFields = {"?ADR1:Kategorie"},
      // A blank category could never be listed, changed or deleted.
      .requiredFields = {"?ADR1:Kategorie"},
      .snapshot = IntegritySnapshotAdressKategorie,
      .update = IntegrityUpdateAdressKategorie,
      .remove = IntegrityDeleteAdressKategorie,
  };
  return spec;
}

// The address form names this procedure as text in its category lookup, so the registered name and
// that text must stay the same.
const runtime::ProcedureRegistration registration{"UpdateAdressKategorie", UpdateAdressKategorie};

}  // namespace

void UpdateAdressKategorie() { RunForm(Spec()); }

}  // namespace lrd
