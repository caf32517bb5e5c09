#include "core/integrity/parent_check.h"

#include <algorithm>

#include "core/integrity/engine.h"
#include "core/integrity/link_values.h"
#include "core/integrity/relations.h"
#include "core/messages/saved_error.h"
#include "core/messages/standard_message.h"
#include "platform/store/error.h"
#include "platform/store/field_read.h"

namespace lrd::integrity {

namespace {

// Numbered parents are records the link names; text links (categories, musicians) are
// lookups a record may keep as typed.
bool NamesARecord(const Relation& r) { return !r.parentField->IsText(); }

// The parent's key made of its linked field alone.
const store::KeyDef* ParentKey(const Relation& r) {
  const int field = r.parent->fieldIndex(r.parentField->name);
  for (const store::KeyDef& key : r.parent->keys())
    if (key.fieldIndex.size() == 1 && static_cast<int>(key.fieldIndex[0]) == field) return &key;
  return nullptr;
}

template <class Visit>
void ForEachParentLink(const store::Declaration& file, Visit visit) {
  for (const Relation& r : Relations())
    if (r.child == &file && NamesARecord(r) && ParentKey(r)) visit(r);
}

}  // namespace

std::vector<const store::Declaration*> ParentFiles(const store::Declaration& file) {
  std::vector<const store::Declaration*> out;
  ForEachParentLink(file, [&](const Relation& r) {
    if (std::find(out.begin(), out.end(), r.parent) == out.end()) out.push_back(r.parent);
  });
  return out;
}

int ParentsStored(const store::Declaration& file) {
  int result = kDone;
  ForEachParentLink(file, [&](const Relation& r) {
    const text::Value link = r.linkField->get(file.buffer());
    if (result != kDone || LinksNothing(link)) return;
    void* parent = r.parent->buffer();
    const text::Value kept = r.parentField->get(parent);
    r.parentField->set(parent, link);
    const bool stored = store::FieldRead(*r.parent, *ParentKey(r), {}).Read();
    r.parentField->set(parent, kept);
    if (stored) return;
    SaveFileError();
    ShowStandardMessage(35, r.parent->label());
    // A cleared link is a lending the form can change; other children belong to it.
    result = r.onDelete == OnDelete::Clear ? kAddressGone : kParentGone;
  });
  return result;
}

}  // namespace lrd::integrity
