/*
 * Builds the category select list and the category form from a collection's settings table and
 * hands them to the shared list and form code. The select list's settings are put together for
 * each call, while a form's settings are built on first use and then kept. Both windows work on
 * the one category file the table names, and the form writes and deletes through the integrity
 * engine.
 */
#include "collections/engine/category_windows.h"

#include <map>
#include <mutex>

#include "collections/engine/field_binding.h"
#include "core/browse/category_select.h"
#include "core/form/form.h"
#include "core/form/form_window.h"
#include "core/integrity/engine.h"
#include "platform/text/text.h"

namespace lrd::collections {
namespace {

using ui::ControlType;

ui::WindowDef CategoryFormWindow(const CollectionCategory& k) {
  const std::string picture = "@s" + std::to_string(k.length);
  // Five units per character plus ten, but at least 60: length 10 gives 60, length 30 gives 160
  // and so a window 230 wide.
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
  // An empty caption setting leaves the Cancel button as FormWindow made it.
  for (ui::ControlDef& c : w.controls)
    if (c.use == "?Cancel" && !k.formCancelCaption.empty()) c.caption = k.formCancelCaption;
  return w;
}

// The callbacks capture k by reference and read the table when they run, so k must live as long as
// the spec, which SpecOf keeps until the program ends.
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
          .snapshot = [&k] { integrity::Snapshot(*k.file); },
          .update = [&k](std::uint8_t fromForm) { return integrity::Update(*k.file, fromForm); },
          .remove = [&k] { return integrity::Delete(*k.file); }};
}

// The form machinery keeps a reference to its settings for the form's whole run.
const FormSpec& SpecOf(const CollectionCategory& k) {
  // Browses run on threads of their own, so two may ask for a spec at once; the lock covers the
  // lookup and the insertion together.
  static std::mutex lock;
  // Inserting into a std::map never moves its existing entries, so a returned reference stays
  // valid after the lock is released and other categories are added. The key is the table's
  // address, not its content.
  static std::map<const CollectionCategory*, FormSpec> specs;
  const std::lock_guard<std::mutex> hold(lock);
  auto it = specs.find(&k);
  if (it == specs.end()) it = specs.emplace(&k, CategoryFormSpec(k)).first;
  return it->second;
}

}  // namespace

void RunCategorySelect(const Collection& c) {
  const CollectionCategory& k = c.category;
  RunCategorySelectList({.procedure = k.selectProcedure,
                         .caption = k.selectCaption,
                         .file = k.file,
                         .fileLabel = k.file->label(),
                         .field = k.field,
                         .key = k.key,
                         .length = k.length,
                         .format = k.selectFormat,
                         .listTip = k.selectListTip,
                         .listStatus = k.selectListStatus,
                         .width = k.selectWidth,
                         .height = k.selectHeight,
                         .tab = k.selectTab,
                         .hideSelectOutsideSelectMode = true,
                         .resizer = k.selectResizer});
}

void RunCategoryForm(const Collection& c) { RunForm(SpecOf(c.category)); }

}  // namespace lrd::collections
