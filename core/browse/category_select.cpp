/*
 * Turns one CategorySelectSetting into a window definition and a matching set of list settings,
 * then runs both as a ListProcedure. The two halves meet only through USE names: "?Select" and
 * "?Close" are written in both, and the list control must keep "?Browse:1", the default name in
 * ListSettings. The sheet is not named to the engine, so picking its one tab is no list event.
 */
#include "core/browse/category_select.h"

#include <utility>

#include "core/browse/list_procedure.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"

namespace lrd {
namespace {

using ui::ControlType;

// With the default 140 by 150 the list sits at 4, 4 and is 132 by 122, so it ends at 126 and the
// buttons start at 132.
ui::WindowDef SelectWindow(const CategorySelectSetting& k) {
  const int w = k.width, h = k.height;
  const int selectWidth = k.selectCaption.empty() ? 24 : 60;
  const int closeWidth = k.icons ? 24 : 20;
  ui::ControlDef list{.type = ControlType::List, .use = "?Browse:1", .at = {4, 4, w - 8, h - 28}, .tip = k.listTip,
                      .format = k.format, .status = k.listStatus};
  if (!k.tab.empty()) {
    list.at = {8, 20, w - 16, h - 44};
    // The right side is built in full, with a copy of the list inside the tab, before it replaces
    // the variable, so the list's narrower position has to be set first.
    list = {.type = ControlType::Sheet, .use = "?CurrentTab", .at = {4, 2, w - 8, h - 24},
            .value = 1,
            .children = {{.type = ControlType::Tab, .use = "?Tab:2", .caption = k.tab, .children = {list}}}};
  }
  return {.label = text::Upper(k.procedure) + "$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = k.caption,
          .at = {0, 0, w, h},
          .resizable = true,
          .controls = {
              std::move(list),
              {.type = ControlType::Button, .use = "?Select", .caption = k.selectCaption,
               .at = {4, h - 18, selectWidth, 14}, .tip = "Kategorie wählen", .icon = k.icons ? "SELECT.ICO" : ""},
              {.type = ControlType::Button, .use = "?Close", .at = {w - 4 - closeWidth, h - 18, closeWidth, 14},
               .tip = "Aktion abbrechen", .icon = "EXIT.ICO"},
          }};
}

ListSettings SelectList(const CategorySelectSetting& k) {
  // The length serves twice: 20 gives the picture "@s20" and also limits the text of the thumb
  // stops. The double click must be alerted, because the engine turns it into Select only when it
  // arrives as an alert key.
  ListSettings list{.file = k.file,
                    .fileLabel = k.fileLabel,
                    .columns = {{.field = k.field, .picture = "@s" + std::to_string(k.length)}},
                    .orders = {{.key = k.key,
                                .locator = LocatorKind::FirstLetter,
                                .stops = StopsKind::Text,
                                .stopsLength = k.length}},
                    .selectButton = "?Select",
                    .closeButton = "?Close",
                    .hideSelectOutsideSelectMode = k.hideSelectOutsideSelectMode,
                    .alertKeys = {ui::key::MouseLeft2}};
  list.columns.insert(list.columns.end(), k.moreColumns.begin(), k.moreColumns.end());
  return list;
}

}  // namespace

void RunCategorySelectList(const CategorySelectSetting& setting) {
  ListProcedure p({.procedure = setting.procedure,
                   .window = SelectWindow(setting),
                   .files = {setting.file},
                   .tipExclusions = {"?Browse:1"},
                   .resizer = setting.resizer ? ResizerMode::ByKind : ResizerMode::Off},
                  SelectList(setting));
  p.Run();
}

}  // namespace lrd
