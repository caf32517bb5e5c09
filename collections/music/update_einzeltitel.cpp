/*
 * Edits one track of a carrier by handing a fixed form description to the general form procedure.
 * The controls are bound directly to the record buffer EINTIT, so the caller's prepared buffer is
 * what the window shows and changes. The description names the window builder, the titles and the
 * integrity functions of the track table, and is kept for later calls.
 */
#include "collections/music/music.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/integrity.h"
#include "core/store/music_files.h"

namespace lrd {
namespace {

using ui::ControlType;

// Labels the row at height y. A label spans 10 to 60 and the entries start at 64; rows are 13
// apart (22, 35, 48, 61, 74), so a further row would go to 87.
ui::ControlDef Prompt(const char* caption, int y) {
  return {.type = ControlType::Prompt, .caption = caption, .at = {10, y, 50, 10}};
}

// The album number is shown on grey and ties the track to its carrier; typing starts at the track
// number instead. The bindings refer to the global buffer, not to a copy.
ui::WindowDef Window() {
  return FormWindow({.label = "UPDATEEINZELTITEL$QUICKWINDOW",
                     .caption = "Einzeltitel",
                     .width = 300,
                     .height = 112,
                     .tabs = {{.type = ControlType::Tab,
                               .use = "?Tab:1",
                               .caption = "Allgemein",
                               .children = {
                                   Prompt("Album Nr:", 22),
                                   {.type = ControlType::Entry, .use = "?EINTIT:ALBUMNR", .at = {64, 22, 50, 10},
                                    .picture = "@n-13", .background = 0xC0C0C0, .bound = ui::Bind(EINTIT.ALBUMNR)},
                                   Prompt("Nr:", 35),
                                   {.type = ControlType::Entry, .use = "?EINTIT:TRACKNR", .at = {64, 35, 24, 10},
                                    .picture = "@n3", .bound = ui::Bind(EINTIT.TRACKNR)},
                                   Prompt("Titel:", 48),
                                   {.type = ControlType::Entry, .use = "?EINTIT:TITEL", .at = {64, 48, 220, 10},
                                    .picture = "@s50", .bound = ui::Bind(EINTIT.TITEL)},
                                   Prompt("Spieldauer:", 61),
                                   {.type = ControlType::Entry, .use = "?EINTIT:SPIELDAUER", .at = {64, 61, 40, 10},
                                    .picture = "@N_6.2B", .bound = ui::Bind(EINTIT.SPIELDAUER)},
                                   Prompt("Komponist:", 74),
                                   {.type = ControlType::Entry, .use = "?EINTIT:KOMPONIST", .at = {64, 74, 110, 10},
                                    .picture = "@s20", .bound = ui::Bind(EINTIT.KOMPONIST)},
                               }}}});
}

// Window is passed as a function and not called here, so the controls are made when the form runs.
// ALBUMNR is in linkFields but left out of historyFields, since it comes from the carrier and not
// from earlier typing. The snapshot, update and remove functions have to belong to the same table
// as file.
const FormSpec& Spec() {
  static const FormSpec spec{
      .procedure = "UpdateEinzeltitel",
      .file = &db::Einzeltitel,
      .files = {&db::Einzeltitel},
      .window = Window,
      .insertTitle = "Einzeltitel erfassen",
      .changeTitle = "Einzeltitel bearbeiten",
      .deleteTitle = "Einzeltitel löschen ?",
      .titleSuffix = false,
      .firstField = "?EINTIT:TRACKNR",
      .historyFields = {"?EINTIT:TRACKNR", "?EINTIT:TITEL", "?EINTIT:SPIELDAUER", "?EINTIT:KOMPONIST"},
      .linkFields = {"EINTIT:ALBUMNR"},
      .snapshot = IntegritySnapshotEinzeltitel,
      .update = IntegrityUpdateEinzeltitel,
      .remove = IntegrityDeleteEinzeltitel,
  };
  return spec;
}

}  // namespace

void UpdateEinzeltitel() { RunForm(Spec()); }

}  // namespace lrd
