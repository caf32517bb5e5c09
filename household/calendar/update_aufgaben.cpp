/*
 * Describes the task form to the shared form runner, which does the actual work. The specification
 * names the file, the window builder, the integrity functions and the hooks that prime a new row
 * and complete it before saving. Controls and hooks work directly on the global AUF buffer, so the
 * caller must have filled or cleared it before the form starts.
 */
#include "household/calendar/update_aufgaben.h"

#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/appointment_files.h"
#include "household/calendar/appointment_rows.h"
#include "household/calendar/entry_form_parts.h"
#include "platform/runtime/procedures.h"

namespace lrd {
namespace {

using ui::ControlDef;
using ui::ControlType;

ui::WindowDef Window() {
  std::vector<ControlDef> c = FieldRow("Betreff:", {.type = ControlType::Entry, .use = "?AUF:Betreff", .picture = "@s30",
                                                    .bound = ui::Bind(AUF.Betreff)}, 22, 150);
  c.push_back({.type = ControlType::Prompt, .caption = "Priorität:", .at = {10, 22 + kFormRow, 50, 10}});
  c.push_back(PrioritySpin("?AUF:Priorität", ui::Bind(AUF.Priorität), kFormFieldX, 22 + kFormRow));
  // The notes box ends at 72 + 2 * kFormRow and the check box below starts at 76 + 2 * kFormRow, a
  // gap of 4. A change to the box height of 50 has to be repeated in the check box position.
  c.push_back({.type = ControlType::Text, .use = "?AUF:Notizen", .at = {10, 22 + 2 * kFormRow, 204, 50},
               .bound = ui::Bind(AUF.Notizen)});
  c.push_back({.type = ControlType::Check, .use = "?AUF:OK", .caption = "Aufgabe erledigt",
               .at = {10, 26 + 2 * kFormRow + 50, 80, 10}, .bound = ui::Bind(AUF.OK)});
  return FormWindow({.label = "UPDATEAUFGABEN$QUICKWINDOW",
                     .caption = "Update the Aufgaben File",
                     .width = 230,
                     .height = 150,
                     .tabs = {{.type = ControlType::Tab, .use = "?Tab:1", .caption = "Allgemein", .children = c}}});
}

// Built on the first call and shared by later ones, so it must hold nothing that belongs to a
// single run. The hooks read AUF when they are called, not when the specification is built. The
// field names listed here have to match the use names given in Window.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpDateAufgaben",
      .file = &db::Aufgaben,
      .files = {&db::Aufgaben},
      .window = Window,
      .insertTitle = "Aufgabe-Daten (ToDo) erfassen",
      .changeTitle = "Aufgabe-Daten (ToDo) bearbeiten",
      .deleteTitle = "Aufgabe-Daten (ToDo) löschen",
      .titleText = [] { return AUF.Betreff.str(); },
      .numbering = AppointmentNumbering("AUF"),
      .prime = [] { PrimeRow(AUF, kTaskStatus); },
      .uniqueKeyLabel = "TerminNr",
      .firstField = "?AUF:Betreff",
      .historyFields = {"?AUF:Betreff", "?AUF:Priorität", "?AUF:Notizen", "?AUF:OK"},
      .rangeMessages = {"?AUF:Priorität"},
      .beforeSave = [] { CompleteRow(AUF, kTaskStatus); },
      .snapshot = IntegritySnapshotAufgaben,
      .update = IntegrityUpdateAufgaben,
      .remove = IntegrityDeleteAufgaben,
  };
  return spec;
}

const runtime::ProcedureRegistration registration{"UpDateAufgaben", UpDateAufgaben};

}  // namespace

void UpDateAufgaben() { RunForm(Spec()); }

}  // namespace lrd
