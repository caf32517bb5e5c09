#pragma once
// The files whose forms change and delete records through the integrity rules, and what
// each call frames and opens, derived from the relation table.
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::integrity {

enum class Operation { Update, Delete };

// The 23 files with update and snapshot routines; all but `Familie` also delete.
const std::vector<const store::Declaration*>& Members();
bool HasDelete(const store::Declaration& file);

// The tables the operation's transaction frames, each under its first declaration: the
// file's own, then (in name order) the children of every relation with a rule for the
// operation and, where that rule changes the children, what their own rules reach.
std::vector<const store::Declaration*> TransactionSet(const store::Declaration& file, Operation op);

// What the call opens for itself: the set without the file's own table, and the
// children named by a declaration other than their table's first.
std::vector<const store::Declaration*> FilesToOpen(const store::Declaration& file, Operation op);

}  // namespace lrd::integrity
