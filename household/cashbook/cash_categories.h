#pragma once
// The cash book's categories: the select list the cash book picks its category filter
// from, and the form that adds, renames, retypes or deletes one category. Renaming a
// category carries the new text into every booking filed under the old one.
namespace lrd {

// Called with RequestCode 4; answers 1 after Select, 2 otherwise, and leaves the
// highlighted category in KAS1 either way.
void SelectKassenKategorie();

// RequestCode 1 (KAS1 cleared or holding a proposed text and type), 2 or 3 (KAS1 holding
// the category); answers 1 when the category was written, else 2.
void UpdateKassenKategorie();

}  // namespace lrd
