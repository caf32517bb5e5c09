#pragma once
// The item form of a collection: the form machinery (core/form) with the collection's
// fields, its automatic number, its drop lists, range checks, address lookups with the
// address book's select list, calendar buttons and child lists.
#include "collections/engine/collection.h"
#include "core/form/form_spec.h"

namespace lrd::collections {

// The form's settings as the form machinery runs them.
FormSpec ItemFormSpec(const Collection& c);

// The whole form procedure on the calling thread: RequestCode 1, 2 or 3 with the item
// buffer prepared by the browse; ResponseCode 1 when the item was written or deleted.
void RunItemForm(const Collection& c);

}  // namespace lrd::collections
