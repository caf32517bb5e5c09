/*
 * Fills a form's drop list from a lookup file and checks a typed value against the rows in the
 * window, not against the file. When no row matches, AcceptDropField calls the lookup file's form;
 * after answer 1 it fills the list again and posts Accepted, so that a second pass finds the new
 * row and takes over its spelling.
 */
#include "core/form/drop_lookup.h"

#include <algorithm>
#include <vector>

#include "core/form/control_field.h"
#include "core/messages/standard_message.h"
#include "core/window/window_procedure.h"
#include "platform/runtime/procedures.h"
#include "platform/store/error.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/store/view.h"
#include "platform/text/text.h"
#include "platform/ui/events.h"
#include "platform/ui/window.h"

namespace lrd {
namespace {

std::string RecordText(const store::Declaration& record, const DropLookup& lookup) {
  return std::string(text::TrimRight(text::ToText(store::GetField(record, FieldOfControl(lookup.control)))));
}

// Compares without regard to case and sets `row` to the 1-based place of the first match, or to 0
// without one: a match in rows[2] gives 3.
const std::vector<std::string>* RowOf(const ui::Control& c, std::string_view value, int* row) {
  for (std::size_t i = 0; i < c.rows.size(); ++i)
    if (!c.rows[i].empty() && text::CompareNoCase(c.rows[i][0], value) == 0) {
      *row = static_cast<int>(i) + 1;
      return &c.rows[i];
    }
  *row = 0;
  return nullptr;
}

}  // namespace

bool FillDropList(ui::Window& window, const store::Declaration& record, const DropLookup& lookup) {
  ui::Control* c = window.Find(lookup.control);
  if (!c) return true;
  c->rows.clear();
  c->value = 0;
  store::View view(*lookup.file);
  view.SetOrder(lookup.file->key(lookup.key));
  if (!view.SetFilter(lookup.filter) || !view.Open()) {
    // A filter or view that fails leaves an empty list but still answers true; only a broken read
    // answers false, on which the callers close the window.
    ShowStandardMessage(36);
  } else {
    while (view.Next()) c->rows.push_back({std::string(text::TrimRight(text::ToText(store::GetField(*lookup.file, lookup.field))))});
    if (store::ErrorCode() != store::kEndOfFile) {
      ShowStandardMessage(35, lookup.file->label());
      return false;
    }
  }
  // The sort ignores case; being stable, it leaves entries that differ only in case in key order,
  // and RowOf then finds the first of them.
  std::stable_sort(c->rows.begin(), c->rows.end(),
                   [](const auto& a, const auto& b) { return text::CompareNoCase(a[0], b[0]) < 0; });
  window.Display(c->number);
  const std::string value = RecordText(record, lookup);
  if (!value.empty()) RowOf(*c, value, &c->value);
  return true;
}

void AcceptDropField(ui::Window& window, const store::Declaration& record, const DropLookup& lookup,
                     std::string_view opened) {
  ui::Control* c = window.Find(lookup.control);
  if (!c) return;
  const std::string typed = RecordText(record, lookup);
  if (typed.empty()) return;
  int row = 0;
  if (const auto* entry = RowOf(*c, typed, &row)) {
    store::SetField(record, FieldOfControl(lookup.control), (*entry)[0]);
    window.Display(c->number);
    return;
  }
  // A stored value its lookup file no longer holds is shown and kept while the user
  // works; OK passes it through the lookup like a typed one, so no record is saved
  // with a value its lookup file lacks.
  if (!window.AcceptingAll() && typed == text::TrimRight(opened)) return;
  // Cleared first, so that the called form starts with the typed value and what primeForm sets,
  // not with remains of the last row read.
  store::Clear(*lookup.file);
  store::SetField(*lookup.file, lookup.field, typed);
  if (lookup.primeForm) lookup.primeForm();
  const int number = c->number;
  const runtime::Procedure form = runtime::FindProcedure(lookup.form);
  if (!form || CallWindow(1, form) != 1) {
    window.Select(number);
  } else if (FillDropList(window, record, lookup)) {
    window.Post(ui::ev::Accepted, number);
  } else {
    window.Post(ui::ev::CloseWindow);
  }
}

}  // namespace lrd
