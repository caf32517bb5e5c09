/*
 * Moves records between name and value pairs and a collection file, addressing fields by name at
 * run time, so one pair of functions serves any declaration.
 */
#include "stored_records.h"

#include "platform/store/field_access.h"
#include "platform/store/file.h"
#include "platform/testing/store_record.h"
#include "platform/text/text.h"

namespace lrd::testing {
void StoreRecords(const store::Declaration& file, const std::vector<FieldValues>& records) {
  OpenOrCreate(file);
  for (const FieldValues& record : records) {
    // Without this, a field that a record doesn't name would keep the previous record's value.
    store::Clear(file);
    for (const auto& [field, value] : record) store::SetField(file, field, value);
    store::Add(file);
  }
  store::Close(file);
}

std::vector<std::string> StoredRecords(const store::Declaration& file, const std::vector<std::string>& fields) {
  std::vector<std::string> out;
  OpenOrCreate(file);
  store::SetRecordOrder(file);
  while (store::Next(file)) {
    std::string row;
    for (const std::string& field : fields) {
      // Compares addresses rather than names, so a field listed twice still gets its bar.
      if (&field != &fields.front()) row += "|";
      row += text::TrimRight(text::ToText(store::GetField(file, field)));
    }
    out.push_back(row);
  }
  store::Close(file);
  return out;
}

}  // namespace lrd::testing
