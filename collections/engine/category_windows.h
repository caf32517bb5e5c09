#pragma once
// A collection's category windows: the select list the browse's category button opens,
// and the form that adds, renames or deletes one category (renaming carries the new
// text into every item filed under the old one; deleting blanks their category).
#include "collections/engine/collection.h"

namespace lrd::collections {

// RequestCode 4 with the category to open on in the category buffer; ResponseCode 1
// after Select, else 2; the highlighted category stays in the buffer either way.
void RunCategorySelect(const Collection& c);

// RequestCode 1 (the buffer cleared, or holding a proposed text), 2 or 3 (deleted at
// once, without a window); ResponseCode 1 when the category was written or deleted.
void RunCategoryForm(const Collection& c);

}  // namespace lrd::collections
