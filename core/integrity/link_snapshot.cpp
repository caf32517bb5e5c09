/*
 * Gives each relation parent a fixed slot and copies its link field there from the record buffer.
 */
#include "core/integrity/link_snapshot.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/integrity/relations.h"

namespace lrd::integrity {

namespace {

const std::vector<const store::Declaration*>& Parents() {
  static const std::vector<const store::Declaration*> parents = [] {
    std::vector<const store::Declaration*> out;
    for (const Relation& r : Relations())
      if (std::find(out.begin(), out.end(), r.parent) == out.end()) out.push_back(r.parent);
    // A relation with a new parent needs kLinkSnapshotSlots raised too, or the first lookup
    // throws.
    if (out.size() != kLinkSnapshotSlots) throw std::logic_error("one link snapshot slot per relation parent");
    return out;
  }();
  return parents;
}

}  // namespace

int LinkSnapshotSlot(const store::Declaration& file) {
  const auto& parents = Parents();
  // Compares addresses, so another declaration over the same table does not share the slot.
  auto it = std::find(parents.begin(), parents.end(), &file);
  return it == parents.end() ? -1 : static_cast<int>(it - parents.begin());
}

void TakeLinkSnapshot(const store::Declaration& file) {
  const int slot = LinkSnapshotSlot(file);
  if (slot < 0) return;
  // One value serves all relations of the file, taken through the first one's parent field.
  LinkSnapshot[static_cast<std::size_t>(slot)] = RelationsOf(file).front()->parentField->get(file.buffer());
}

}  // namespace lrd::integrity
