/*
 * Builds and runs the window shared by the plain family lists. RunFamilyList takes the caller's
 * layout and settings, lets ListWindow turn the layout into controls and PlainList fill in the
 * common settings, then runs the procedure. Control names link the two: the sheet and Close button
 * created in ListWindow are named again in PlainList.
 */
#include "household/family/family_list.h"

#include <utility>

#include "core/browse/browse_buttons.h"
#include "core/browse/list_procedure.h"
#include "platform/ui/keys.h"

namespace lrd::family {
namespace {

// The list starts at y 36 and is 230 - 58 = 172 high, so it ends at 208; the Close button starts
// at 212, leaving a gap of 4.
constexpr int kHeight = 230;

ui::WindowDef ListWindow(const FamilyListLayout& layout, const std::string& caption) {
  const int w = layout.width;
  ui::WindowDef def{.label = layout.label,
                    .kind = ui::WindowKind::MdiChild,
                    .caption = caption,
                    .icon = layout.icon,
                    .at = {0, 0, w, kHeight},
                    .resizable = true,
                    .controls = {{.type = ui::ControlType::List, .use = "?Browse:1", .at = {4, 36, w - 8, kHeight - 58},
                                  .format = layout.format}}};
  // The last button of the row takes the delete tip, so this relies on Delete being last.
  std::vector<ui::ControlDef> buttons = BrowseButtonRow({.y = 4});
  buttons.back().tip = layout.deleteTip;
  def.controls.insert(def.controls.end(), buttons.begin(), buttons.end());
  def.controls.push_back(
      {.type = ui::ControlType::Sheet, .use = "?CurrentTab", .at = {4, 20, w - 8, 14}, .value = 1, .children = layout.tabs});
  def.controls.push_back({.type = ui::ControlType::Button, .use = "?Close", .at = {w - 28, kHeight - 18, 24, 14},
                          .tip = "Fenster schließen", .icon = "EXIT.ICO"});
  return def;
}

}  // namespace

ListSettings PlainList(ListSettings list) {
  list.sheet = "?CurrentTab";
  list.insertButton = "?Insert";
  list.changeButton = "?Change";
  list.deleteButton = "?Delete";
  list.closeButton = "?Close";
  list.alertKeys = {ui::key::MouseLeft2, ui::key::Insert, ui::key::Delete, ui::key::CtrlEnter};
  list.titleRule = TitleRule::Whole;
  list.focusListOnTabPick = false;
  return list;
}

void RunFamilyList(const FamilyListLayout& layout, ListSettings list) {
  // At least one order is required, as front() on an empty vector is undefined. The title is
  // copied before the settings are moved away.
  const std::string caption = list.orders.front().title;
  ListProcedure p({.procedure = layout.procedure,
                   .window = ListWindow(layout, caption),
                   .files = layout.files,
                   .tipExclusions = {"?Browse:1"}},
                  PlainList(std::move(list)));
  p.Run();
}

}  // namespace lrd::family
