#pragma once
// The parents a record's links name, checked inside the save's transaction: a child of a
// parent, or a lending to an address, that another station deleted is never written, so
// a later record that takes the freed number does not inherit it.
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::integrity {

// The files whose records the file's numbered links name (address, album, family).
std::vector<const store::Declaration*> ParentFiles(const store::Declaration& file);

// kDone when every parent the record in the file's buffer links to is stored; else
// message 35 names the missing parent's file, and the answer is kParentGone for the
// record's owner, kAddressGone for a record it only names (a borrower). The buffers of
// the parents stay as they were.
int ParentsStored(const store::Declaration& file);

}  // namespace lrd::integrity
