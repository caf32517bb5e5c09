#pragma once
// The relations between the tables as data: which parent field a child's link field
// holds, the child key that finds the children, and what a change or a delete of the
// parent does to them.
#include <string_view>
#include <vector>

#include "platform/store/declaration.h"

namespace lrd::integrity {

enum class OnUpdate { None, Cascade };
enum class OnDelete { None, Clear, DeleteChildren, Restrict };

struct Relation {
  int number;
  const store::Declaration* parent;
  const store::FieldDef* parentField;
  const store::Declaration* child;
  const store::FieldDef* linkField;
  const store::KeyDef* childKey;
  OnUpdate onUpdate;
  OnDelete onDelete;
};

// Every relation, in the order the rules of one parent are applied.
const std::vector<Relation>& Relations();

// The relations whose parent is `file`, in table order.
std::vector<const Relation*> RelationsOf(const store::Declaration& file);

}  // namespace lrd::integrity
