#include "collections/engine/category_windows.h"

#include <map>
#include <mutex>

#include "collections/engine/field_binding.h"
#include "core/browse/list_procedure.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "platform/text/text.h"
#include "platform/ui/keys.h"

namespace lrd::collections {
namespace {

using ui::ControlType;

ui::WindowDef SelectWindow(const CollectionCategory& k) {
  const int w = k.selectWidth, h = k.selectHeight;
  ui::ControlDef list{.type = ControlType::List, .use = "?Browse:1", .at = {4, 4, w - 8, h - 28}, .format = k.selectFormat};
  if (!k.selectTab.empty()) {
    list.at = {8, 20, w - 16, h - 44};
    list = {.type = ControlType::Sheet, .use = "?CurrentTab", .at = {4, 2, w - 8, h - 24},
            .value = 1,
            .children = {{.type = ControlType::Tab, .use = "?Tab:2", .caption = k.selectTab, .children = {list}}}};
  }
  return {.label = text::Upper(k.selectProcedure) + "$QUICKWINDOW",
          .kind = ui::WindowKind::MdiChild,
          .caption = k.selectCaption,
          .at = {0, 0, w, h},
          .resizable = true,
          .controls = {
              std::move(list),
              {.type = ControlType::Button, .use = "?Select", .caption = "&Selektieren", .at = {4, h - 18, 60, 14},
               .tip = "Kategorie wählen", .icon = "SELECT.ICO"},
              {.type = ControlType::Button, .use = "?Close", .at = {w - 28, h - 18, 24, 14}, .tip = "Aktion abbrechen",
               .icon = "EXIT.ICO"},
          }};
}

ListSettings SelectList(const CollectionCategory& k) {
  return {.file = k.file,
          .fileLabel = k.fileLabel,
          .columns = {{.field = k.field, .picture = "@s" + std::to_string(k.length)}},
          .orders = {{.key = k.key, .locator = LocatorKind::FirstLetter, .stops = StopsKind::Text, .stopsLength = k.length}},
          .selectButton = "?Select",
          .closeButton = "?Close",
          .hideSelectOutsideSelectMode = true,
          .alertKeys = {ui::key::MouseLeft2}};
}

ui::WindowDef CategoryFormWindow(const CollectionCategory& k) {
  const std::string picture = "@s" + std::to_string(k.length);
  const int width = std::max(60, k.length * 5 + 10);
  ui::WindowDef w = FormWindow(
      {.label = text::Upper(k.formProcedure) + "$QUICKWINDOW",
       .caption = k.formInsertTitle,
       .width = width + 70,
       .height = 72,
       .tabs = {{.type = ControlType::Tab,
                 .use = "?Tab:1",
                 .caption = "Allgemein",
                 .children = {{.type = ControlType::Prompt, .caption = "Kategorie:", .at = {10, 22, 40, 10}},
                              {.type = ControlType::Entry, .use = "?" + k.field, .at = {54, 22, width, 10},
                               .picture = picture, .bound = BindField(*k.file, k.field)}}}},
       .trash = false});
  for (ui::ControlDef& c : w.controls)
    if (c.use == "?Cancel" && !k.formCancelCaption.empty()) c.caption = k.formCancelCaption;
  return w;
}

FormSpec CategoryFormSpec(const CollectionCategory& k) {
  return {.procedure = k.formProcedure,
          .file = k.file,
          .files = {k.file},
          .window = [&k] { return CategoryFormWindow(k); },
          .insertTitle = k.formInsertTitle,
          .changeTitle = k.formChangeTitle,
          .titleSuffix = false,
          .uniqueKey = k.key,
          .uniqueKeyLabel = k.formKeyLabel,
          .deleteAtOpen = true,
          .firstField = "?" + k.field,
          .historyFields = {"?" + k.field},
          // A blank category could never be listed, changed or deleted.
          .requiredFields = {"?" + k.field},
          .snapshot = k.snapshot,
          .update = k.update,
          .remove = k.remove};
}

// The form machinery keeps a reference to its settings for the form's whole run.
const FormSpec& SpecOf(const CollectionCategory& k) {
  static std::mutex lock;
  static std::map<const CollectionCategory*, FormSpec> specs;
  const std::lock_guard<std::mutex> hold(lock);
  auto it = specs.find(&k);
  if (it == specs.end()) it = specs.emplace(&k, CategoryFormSpec(k)).first;
  return it->second;
}

}  // namespace

void RunCategorySelect(const Collection& c) {
  const CollectionCategory& k = c.category;
  ListProcedure p({.procedure = k.selectProcedure,
                   .window = SelectWindow(k),
                   .files = {k.file},
                   .tipExclusions = {"?Browse:1"},
                   .resizer = k.selectResizer ? ResizerMode::ByKind : ResizerMode::Off},
                  SelectList(k));
  p.Run();
}

void RunCategoryForm(const Collection& c) { RunForm(SpecOf(c.category)); }

}  // namespace lrd::collections
