/*
 * Shows the stored label formats in a list, either for upkeep or for choosing one. BrowseLabel
 * reads RequestCode to tell the two uses apart, adjusts the caption and hands window and list
 * settings to a plain ListProcedure, which does the rest. Label printing calls it with request 4
 * and then reads the chosen format from the LAB buffer.
 */
#include "address/browse_label.h"

#include "core/browse/list_procedure.h"
#include "core/store/label_files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/thread_globals.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

// In the list format a group's heading follows its closing bracket. The first Breite and Höhe pair
// therefore belongs to "Seite", the second to "Etikett", and Oben and Links to "Rand".
ui::WindowDef LabelWindow() {
  return {.label = "BROWSELABEL$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = "Etiketteverwaltung",
          .icon = "LABELS.ICO",
          .at = {0, 0, 330, 150},
          .resizable = true,
          .controls = {
              {.type = ControlType::List, .use = "?Browse:1", .at = {4, 4, 322, 122},
               .format = "[64L(1)|M~Bezeichnung~C@s15@](62)|M~Etikett~[39L(12)|M~Breite~C(0)@n-7.2@48L(12)|M~Höhe~"
                         "C(0)@n-7.2@](81)|M~Seite~[40L(12)|M~Breite~C(0)@n-7.2@44L(12)|M~Höhe~C(0)@n-7.2@](79)|M~"
                         "Etikett~[40L(12)|M~Oben~C(0)@n-7.2@48L(12)|M~Links~C(0)@n-7.2@](79)|M~Rand~52L(1)|M~Size~@n3@"},
              {.type = ControlType::Button, .use = "?Select", .caption = "&Select", .at = {4, 132, 50, 14},
               .tip = "Datensatz selektieren", .icon = "SELECT.ICO"},
              {.type = ControlType::Button, .use = "?Insert", .caption = "&Erfassen", .at = {100, 132, 50, 14},
               .tip = "Daten erfassen", .icon = "INSERT.ICO"},
              {.type = ControlType::Button, .use = "?Change", .caption = "&Bearbeiten", .at = {154, 132, 50, 14},
               .tip = "Daten bearbeiten", .icon = "EDIT.ICO"},
              {.type = ControlType::Button, .use = "?Delete", .caption = "&Löschen", .at = {208, 132, 50, 14},
               .tip = "Daten löschen", .icon = "DELETE.ICO"},
              {.type = ControlType::Button, .use = "?Close", .at = {302, 132, 24, 14}, .tip = "Fenster schließen",
               .icon = "EXIT.ICO"},
          }};
}

// The columns must keep the order of the format string: name, page size, label size, margins, font
// size. Page and label sizes look alike in the list, so a swap would be easy to miss. There is no
// sheet here, so the single order carries no tab number.
ListSettings LabelList() {
  return {.file = &db::Labels,
          .fileLabel = "Labels",
          .columns = {{.field = "LAB:LABELNAME", .picture = "@s15"},
                      {.field = "LAB:SEITENBREITE", .picture = "@n-7.2"},
                      {.field = "LAB:SEITENHÖHE", .picture = "@n-7.2"},
                      {.field = "LAB:LABELBREITE", .picture = "@n-7.2"},
                      {.field = "LAB:LABELHÖHE", .picture = "@n-7.2"},
                      {.field = "LAB:OBERERRAND", .picture = "@n-7.2"},
                      {.field = "LAB:LINKERRAND", .picture = "@n-7.2"},
                      {.field = "LAB:SchriftGrad", .picture = "@n3"}},
          .orders = {{.key = "LAB:TYPE", .locator = LocatorKind::FirstLetter, .stops = StopsKind::Text,
                      .stopsLength = 20}},
          .insertButton = "?Insert",
          .changeButton = "?Change",
          .deleteButton = "?Delete",
          .selectButton = "?Select",
          .closeButton = "?Close",
          .popupHelp = false,
          .alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter},
          .form = UpdateLabels};
}

// Registers the list under its name, so it can also be started without a direct call.
const runtime::ProcedureRegistration registration{"BrowseLabel", BrowseLabel};

}  // namespace

void BrowseLabel() {
  // Read at the start, before the window is built and run, since the caption depends on it.
  // PRINTADRESSLABEL reaches this case through CallWindow(4, BrowseLabel).
  const bool select = RequestCode == 4;
  ui::WindowDef window = LabelWindow();
  if (select) window.caption = "Etikettenformat wählen";
  // The window definition is moved into the settings, so changes to it, such as the caption above,
  // have to come before this point.
  ListProcedure p({.procedure = "BrowseLabel",
                   .window = std::move(window),
                   .files = {&db::Labels},
                   .tips = false,
                   .resizer = ResizerMode::ByKind},
                  LabelList());
  p.Run();
}

}  // namespace lrd
