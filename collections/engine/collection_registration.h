#pragma once
// Registers a collection's windows by the procedure names its table gives them (the
// browse, the item form, the category select list and form, the list report), so the
// frame, the drop lists and the driver start them by name. A table file registers its
// collection at static initialisation:
//
//   const CollectionRegistration registration{MusicCollection, {{"UpdateMusiker", UpdateMusiker}}};
#include <initializer_list>
#include <string>
#include <utility>

#include "collections/engine/collection.h"

namespace lrd::collections {

struct CollectionRegistration {
  // `otherForms`: the forms the table names that are not collection windows (a musician).
  explicit CollectionRegistration(const Collection& (*table)(),
                                  std::initializer_list<std::pair<std::string, void (*)()>> otherForms = {});
};

}  // namespace lrd::collections
