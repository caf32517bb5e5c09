/*
 * Fills and reads the store for the integrity tests through the record buffers of the file
 * declarations. CreateStore comes first, as the other functions work on open files, and CloseStore
 * ends the test on the same thread. Adding and reading share a file's buffer, so each call
 * overwrites what the last one left there.
 */
#include "tests/core/integrity/store_fixture.h"

#include <set>

#include "core/store/files.h"
#include "platform/store/field_access.h"
#include "platform/store/file.h"

namespace lrd::integrity_test {

void CreateStore() {
  std::set<std::string> created;
  for (const store::Declaration* d : db::AllFiles()) {
    // Several declarations can name one table: it is created once, yet each declaration is opened.
    if (created.insert(d->table()).second) store::Create(*d);
    store::Open(*d);
  }
}

void CloseStore() {
  for (const store::Declaration* d : db::AllFiles())
    if (store::IsOpen(*d)) store::Close(*d);
}

bool AddRow(const store::Declaration& d, const Fields& fields) {
  store::Clear(d);
  // Fields not named keep their cleared values.
  for (const auto& [name, value] : fields)
    if (!store::SetField(d, name, value)) return false;
  return store::Add(d);
}

std::vector<std::string> Column(const store::Declaration& d, std::string_view field) {
  std::vector<std::string> out;
  // Restarts the reading at the first record.
  store::SetRecordOrder(d);
  while (store::Next(d)) out.push_back(text::ToText(store::GetField(d, field)));
  return out;
}

std::string DumpStore() {
  std::string out;
  std::set<std::string> dumped;
  for (const store::Declaration* d : db::AllFiles()) {
    if (!dumped.insert(d->table()).second) continue;
    out += d->table() + ":\n";
    store::SetRecordOrder(*d);
    while (store::Next(*d)) {
      for (const store::FieldDef& f : d->fields()) out += f.name + "=" + text::ToText(store::GetField(*d, f.name)) + ";";
      out += "\n";
    }
  }
  return out;
}

}  // namespace lrd::integrity_test
