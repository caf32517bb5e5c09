/*
 * Finds the field by name and hands the thread's buffer to its get or set; only an unknown name
 * sets an error here.
 */
#include "platform/store/field_access.h"

#include "platform/store/error.h"

namespace lrd::store {

text::Value GetField(const Declaration& d, std::string_view name) {
  const FieldDef* f = d.field(name);
  if (!f) {
    SetError(kEntryNotFound);
    return {};
  }
  return f->get(d.buffer());
}

bool SetField(const Declaration& d, std::string_view name, const text::Value& value) {
  const FieldDef* f = d.field(name);
  if (!f) {
    SetError(kEntryNotFound);
    return false;
  }
  return f->set(d.buffer(), value);
}

}  // namespace lrd::store
