/*
 * Builds the form for one insurance contract and runs it. The controls of GeneralTab and the notes
 * tab are bound to the record buffer VER, and Spec combines the window with the table, the
 * automatic contract number and the integrity routines. UpdateVersicherungen hands the finished
 * spec to RunForm; the contract list names this same function as its form.
 */
#include <algorithm>

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/family_files.h"
#include "household/family/browse_versicherungen.h"
#include "household/family/family_controls.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using family::Entry;
using family::Prompt;
using ui::ControlType;

// Passed to ui::Bind as the length of the notes.
constexpr int kNotesChars = 200;

// A radio button gets no binding of its own; the option group around it holds the one for
// VER.Abrechnung.
ui::ControlDef Radio(const char* use, const char* caption, ui::Rect at) {
  return {.type = ControlType::Radio, .use = use, .caption = caption, .at = at};
}

std::vector<ui::ControlDef> GeneralTab() {
  // The four payment intervals are children of one option and share its field. They are listed
  // column by column: the two at x 16 first, then the two at x 84. The group spans y 94 to 130, so
  // the Ablauf row at 136 clears it.
  return {
      Prompt("Versicherungsart:", {10, 22, 64, 10}),
      Entry("?VER:Versicherungsart", {78, 22, 130, 10}, "@s30", ui::Bind(VER.Versicherungsart)),
      Prompt("Gesellschaft:", {10, 36, 64, 10}),
      Entry("?VER:Gesellschaft", {78, 36, 96, 10}, "@s20", ui::Bind(VER.Gesellschaft)),
      Prompt("Vertrags Nr:", {10, 50, 64, 10}),
      Entry("?VER:VertragsNr", {78, 50, 96, 10}, "@s20", ui::Bind(VER.VertragsNr)),
      Prompt("Vertragshöhe:", {10, 64, 64, 10}),
      Entry("?VER:VertragsHöhe", {78, 64, 60, 10}, "@n-13B", ui::Bind(VER.VertragsHöhe)),
      Prompt("Beitrag:", {10, 78, 64, 10}),
      Entry("?VER:Beitrag", {78, 78, 60, 10}, "@n-10.`2B", ui::Bind(VER.Beitrag)),
      {.type = ControlType::Option,
       .use = "?VER:Abrechnung",
       .caption = "Abrechnung",
       .at = {10, 94, 150, 36},
       .bound = ui::Bind(VER.Abrechnung),
       .children = {Radio("?VER:Abrechnung:Radio1", "Monatlich", {16, 104, 60, 10}),
                    Radio("?VER:Abrechnung:Radio2", "Quartal", {16, 116, 60, 10}),
                    Radio("?VER:Abrechnung:Radio3", "Halbjährlich", {84, 104, 70, 10}),
                    Radio("?VER:Abrechnung:Radio4", "Jährlich", {84, 116, 70, 10})}},
      Prompt("Ablauf:", {10, 136, 64, 10}),
      Entry("?VER:Ablauf", {78, 136, 54, 10}, "@D06.B", ui::Bind(VER.Ablauf)),
  };
}

ui::WindowDef Window() {
  // FormWindow returns the sheet at index 0 and the trash picture at index 1. The rotation below
  // moves index 1 to the end and closes the gap, turning sheet, trash, OK, Cancel into sheet, OK,
  // Cancel, trash. Only the sequence changes, as each control keeps its own position. It depends
  // on the trash picture being present.
  ui::WindowDef w = FormWindow(
      {.label = "UPDATEVERSICHERUNGEN$QUICKWINDOW",
       .caption = "Versicherung",
       .width = 230,
       .height = 180,
       .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = GeneralTab()},
                {.type = ControlType::Tab,
                 .use = "?Tab:2",
                 .caption = "Notizen",
                 .children = {{.type = ControlType::Text, .use = "?VER:Notizen", .at = {30, 22, 186, 126},
                               .bound = ui::Bind(VER.Notizen, kNotesChars)},
                              {.type = ControlType::Image, .use = "?Image1", .at = {10, 22, 16, 16},
                               .icon = "MEMO.ICO"}}}}});
  // The contract form's buttons follow its sheet: OK, Cancel, then the trash picture.
  std::rotate(w.controls.begin() + 1, w.controls.begin() + 2, w.controls.end());
  return w;
}

const FormSpec& Spec() {
  // The prime function sets Abrechnung to 1, a starting value the other two forms do not need.
  // VersicherungNr is numbered automatically and has no control, so the history fields leave it
  // out. They are listed by hand and need an entry for each field added to the form.
  static const FormSpec spec{
      .procedure = "UpdateVersicherungen",
      .file = &db::Versicherungen,
      .files = {&db::Versicherungen},
      .window = Window,
      .insertTitle = "Versicherungsdaten erfassen",
      .changeTitle = "Versicherungsdaten bearbeiten",
      .deleteTitle = "Versicherungsdaten löschen ?",
      .titleSuffix = false,
      .numbering = AutoNumbering{.key = "VER:KEYVERSICHERUNGNR", .field = "VER:VersicherungNr"},
      .prime = [] { VER.Abrechnung = 1; },
      .uniqueKeyLabel = "VersicherungNr",
      .firstField = "?VER:Versicherungsart",
      .historyFields = {"?VER:Versicherungsart", "?VER:Gesellschaft", "?VER:VertragsNr", "?VER:VertragsHöhe",
                        "?VER:Beitrag", "?VER:Abrechnung", "?VER:Ablauf", "?VER:Notizen"},
      .snapshot = IntegritySnapshotVersicherungen,
      .update = IntegrityUpdateVersicherungen,
      .remove = IntegrityDeleteVersicherungen,
  };
  return spec;
}

const runtime::ProcedureRegistration registration{"UpdateVersicherungen", UpdateVersicherungen};

}  // namespace

// The spec is a static object, so the reference passed on stays valid for the whole run.
void UpdateVersicherungen() { RunForm(Spec()); }

}  // namespace lrd
