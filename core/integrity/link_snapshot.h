#pragma once
// The parent field of each relation parent as the form loaded it, one slot per parent
// and per thread, so an update can tell whether the link value changed.
#include <array>

#include "platform/store/declaration.h"
#include "platform/text/value.h"

namespace lrd::integrity {

inline constexpr int kLinkSnapshotSlots = 12;

// The thread's slots, in the order the parents first appear in the relation table.
inline thread_local std::array<text::Value, kLinkSnapshotSlots> LinkSnapshot;

// The slot of a parent file; -1 for a file that is parent of no relation.
int LinkSnapshotSlot(const store::Declaration& file);

// Copies the parent field from the thread's record buffer into its slot.
void TakeLinkSnapshot(const store::Declaration& file);

}  // namespace lrd::integrity
